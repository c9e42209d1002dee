// The rules of the ten pick games. The player picks among a row of hidden multipliers until a pick is lost or all are
// won; then a super game offers two objects. A member of the family holds only its layout, its hit areas and its
// choreography, and ends every pick's show with `endStade`.
#pragma once

#include "bonus/BonusLayer.h"

#include <array>

namespace slots {

class PickBonus : public BonusLayer {
protected:
    /// What sets a member's rules apart.
    struct Variant {
        int picks = PickOdds::kMostPicks;
        bool superGame = true;
        /// A high bet then survives one lost pick of the main game.
        bool lifeItem = false;
    };
    enum class Outcome { Won, Saved, Lost };

    explicit PickBonus(Variant variant);

    /// Adds the objects of the main game with `offer`. The multipliers are shuffled next, and then comes the character.
    virtual void buildObjects() = 0;
    virtual void buildCharacter() = 0;
    /// The pick of object `selected` is drawn and its prize is in the total.
    virtual void showPick(Outcome outcome) = 0;
    /// The main game's content and the layer's actions are gone. Adds the two objects with `offer`.
    virtual void buildSuperGame() {}
    virtual void showSuperPick(bool /*won*/) {}

    /// By default the first unpicked object that `covers` the point.
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    /// The hit area of an object: by default its bounding box.
    [[nodiscard]] virtual bool covers(int index, Vec2 point) const;
    [[nodiscard]] virtual bool winsPick(int chance) const { return winsDraw(chance); }

    /// Ends the stage ("stade"): the game goes on with the next pick or the super game, or is saved. Whatever follows
    /// it in a sequence is dropped when the super game begins.
    Action endStade();

    /// Makes a node the next object that can be picked.
    template <std::derived_from<Node> T>
    T& offer(T& object) {
        objects_.emplace_back(object);
        return object;
    }
    template <std::derived_from<Node> T = Sprite>
    [[nodiscard]] T& object(int index) const {
        return dynamic_cast<T&>(*objects_.at(index));
    }
    template <std::derived_from<Node> T = Sprite>
    [[nodiscard]] T& chosen() const {
        return object<T>(selected);
    }
    [[nodiscard]] bool isPicked(int index) const { return picked_.at(index); }
    [[nodiscard]] bool inSuperGame() const { return stage == variant_.picks; }
    /// Whether the pick being shown is the main game's last.
    [[nodiscard]] bool isLastPick() const { return stage == variant_.picks - 1; }

    /// The multiplier of the chosen object, as short-lived content.
    Label& addMultiplierLabel(const Placement& placement);
    /// The super multiplier in gold, fading in. `parent` is the layer or something within its content.
    void addSuperLabel(Node& parent, const Placement& placement) const;
    /// The super multiplier in plain type, leaping out of the chosen object.
    void popSuperLabel();
    /// The scene of a super game, which covers the main game's.
    Sprite& addSuperScene(std::string_view frame);

    /// The picks finished so far.
    int stage = 0;
    int selected = -1;
    bool extraLife = false;

private:
    void startGame(int symbolCount) final;
    void viborSymbol(int index) final;
    void viborSuperSymbol();
    void startSuperGame();

    Variant variant_;
    PickOdds odds_;
    std::vector<Handle<Node>> objects_;
    std::array<bool, PickOdds::kMostPicks> picked_{};
    bool goesOn_ = false;
};

} // namespace slots
