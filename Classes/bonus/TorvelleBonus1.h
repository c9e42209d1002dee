// Machine 3's box game. Each of five boxes holds a prize and a tool, or a policeman who ends the game. Three of the
// tools are collected across games, and a collection pays at its fifth find.
#pragma once

#include "bonus/ToolCollections.h"
#include "bonus/TorvelleScenery.h"

#include <array>

namespace slots {

class TorvelleBonus1 final : public TorvelleScenery {
public:
    TorvelleBonus1();

private:
    static constexpr int kBoxCount = 5;

    struct Box {
        Handle<Sprite> sprite;
        Handle<Sprite> number;
        bool picked = false;
    };
    /// Shows one collection.
    struct Gauge {
        std::array<Handle<Sprite>, kFindsPerCollection> indicators;
        Handle<Label> value;
    };

    void startGame(int symbolCount) override;
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void viborSymbol(int index) override;

    /// Builds the gauges, which stay for as long as the cabinet lives.
    void initBonusGame();
    void buildBoxes();
    /// Lights the boxes' numbers one after another.
    void animationElements();
    void showCollections();

    // The steps of a won pick: the box swells, bursts in dust ("dim") and shows its tool and its prize.
    void animElementUpBox();
    void animElementDim();
    void animElementCreateInstrument();
    void animElementCreateLabelWin();
    void animElementLose();
    /// Pays the collection that the pick has completed, if any.
    void endCollect();
    void endStade();

    [[nodiscard]] Sprite& chosen() const { return *boxes_.at(selected_).sprite; }

    PickOdds odds_;
    std::array<Box, kBoxCount> boxes_;
    std::array<Gauge, kCollectedTools> gauges_;
    ToolCollections collections_;
    int picksMade_ = 0;
    int selected_ = -1;
    int tool_ = 0;
    bool won_ = false;
};

} // namespace slots
