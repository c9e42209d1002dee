// The lobby's carousel: six pages of three machine icons, turned by the arrows or a swipe. A tap opens a machine.
#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <vector>

namespace slots {

class MainMenuLayer;
class SymbolBox;

class MenuMoveAndBtnManager : public Layer {
public:
    /// `lobby` is the carousel's parent, and also takes its background.
    explicit MenuMoveAndBtnManager(MainMenuLayer& lobby);

    /// Greys the locked machines and goes to the saved page.
    void OpenMenu();
    /// Labels every icon with its machine's state.
    void setLabelBox();
    /// Switching off also drops a touch in progress.
    void setEnabled(bool enabled);

protected:
    bool touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled() override;

private:
    struct Slot {
        Handle<SymbolBox> icon;
        Handle<Label> label;
        int requiredLevel;
    };

    /// A touch that may still become a swipe or a tap.
    struct Gesture {
        float startX;
        std::optional<std::size_t> pressedSlot;
    };

    void initMenuManager();
    [[nodiscard]] std::optional<std::size_t> slotAt(Vec2 point) const;
    [[nodiscard]] Vec2 iconPosition(std::size_t slot) const;

    /// Ends the gesture and turns `step` pages on; false if there is no such page.
    bool turnPage(int step);
    void pressArrow(Sprite& arrow, int step);
    void moveMenu();
    /// Moves the background ("fon") to its place for the page.
    void moveFon(bool immediate);
    void endMoveMenu();

    /// Begins the gesture, and zooms the icon under it.
    void touchB(Vec2 point);
    /// Ends the gesture, and undoes the zoom.
    void touchE();
    void tapSlot(std::size_t index);

    MainMenuLayer& lobby_;
    Handle<Sprite> background_;
    Handle<Sprite> leftArrow_;
    Handle<Sprite> rightArrow_;
    std::vector<Slot> slots_;
    std::optional<Gesture> gesture_;
    int page_ = 1;
    bool enabled_ = true;
    bool moving_ = false;
};

} // namespace slots
