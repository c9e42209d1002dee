// Machine 16's bonus game. A frog crosses a pond by five rows of jugs on lily pads, one jug in each row, and a column
// pays the same in every row. In the super game a searchlight finds his sweetheart or the alligator.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class Quessaly2 final : public PickBonus {
public:
    Quessaly2();

private:
    void buildObjects() override;
    void buildCharacter() override;
    /// A column of the current row, or a half of the screen in the super game.
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    /// The jug in this column of the row that is played at `rowStage`.
    [[nodiscard]] Sprite& jug(int rowStage, int column) const;
    /// The frog lands on the chosen jug.
    Action leap();
    void animMoppleGem();
    void animMoppleLose();
    void animCreateLabel();
    /// The frog swims to and fro under the next row.
    void MoppleStade();
    void animChestWin();
    void animChestLose();
    void addFound(std::string_view frame, Vec2 place, bool mirrored);

    Handle<Sprite> frog_;
    Handle<Sprite> searchlight_;
};

} // namespace slots
