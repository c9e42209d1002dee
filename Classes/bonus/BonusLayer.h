// The base of all bonus games. A game is built hidden with its cabinet and reused for each trigger:
//
//   openBonusGame -> startGame -> restartVibor -> (a touch) -> viborSymbol -> restartVibor ...
//                 -> saveWin -> (credited and saved) -> otvetParseBonus -> endGame
#pragma once

#include "bonus/PickOdds.h"
#include "bonus/Stagecraft.h"

#include <optional>
#include <span>

namespace slots {

/// Marks a game's short-lived content, which goes when the game ends.
inline constexpr int kContentTag = 65;

class BonusLayer : public Layer {
public:
    BonusLayer();

    /// Opens the game that this many symbols have triggered.
    void openBonusGame(int symbolCount);
    /// The reply ("otvet") to the save of the game's total: the game ends a moment later.
    void otvetParseBonus();
    [[nodiscard]] bool awaitsPick() const { return pickEnabled; }

protected:
    /// Builds a fresh game. The layer is visible, the total is 0 and picks are off.
    virtual void startGame(int symbolCount) = 0;
    /// Awaits the next pick ("vibor": a choice). A game that prompts for it adds its prompt.
    virtual void restartVibor() { pickEnabled = true; }
    /// What a touch picks while a pick is awaited, by the game's own numbering.
    [[nodiscard]] virtual std::optional<int> objectAt(Vec2 /*point*/) const { return std::nullopt; }
    /// Draws and shows the pick of this object. Picks are off until the next `restartVibor`.
    virtual void viborSymbol(int /*index*/) {}
    /// Clears what the content tag does not cover. By default that is the music.
    virtual void cleanUp();
    /// From the save to the end of the game.
    [[nodiscard]] virtual float closingSeconds() const { return 0.5f; }

    /// The machine's parameters for 3, 4 or 5 symbols, and none for any other count. A list with fewer than `needed`
    /// values gives way to the first-run list, with a log line.
    [[nodiscard]] static std::vector<int> parameters(int symbolCount, std::size_t needed);
    static void readOdds(PickOdds& odds, int symbolCount, const PickOdds::Layout& layout);
    /// For a list that its game has to refuse; this writes the log line.
    [[nodiscard]] static std::vector<int> firstRunParameters(int symbolCount);
    [[nodiscard]] static Coins totalBet();
    /// What `award` pays for this multiplier.
    [[nodiscard]] static Coins prizeFor(Coins multiplier);
    /// A draw that wins `chance` + 1 times in 100.
    [[nodiscard]] static bool winsDraw(int chance);

    /// Adds a multiple of the total bet to the game's total.
    void award(Coins multiplier);
    /// Play is over: the total is credited and saved, once.
    void saveWin();

    /// Short-lived content, at the screen's scale unless the placement gives another.
    template <std::derived_from<Node> T = Sprite, typename... Arguments>
    T& addContent(Placement placement, Arguments&&... arguments) {
        placement.scale = placement.scale.value_or(uiScale());
        placement.tag = kContentTag;
        return add<T>(placement, std::forward<Arguments>(arguments)...);
    }
    /// A number in plain type, as such content.
    Label& addNumber(const Placement& placement, Coins number);
    /// Hides the cabinet, whose bottom panel would show beside the picture on a wide window.
    void hideCabinet();
    /// A picture that stands on the middle of the bottom edge for as long as the cabinet lives.
    Sprite& addBackground(std::string_view frame, int z);

    Coins bonusTotal;

private:
    bool touchBegan(Vec2 point) final;
    void endGame();

    bool pickEnabled = false;
    bool saved_ = false;
};

/// The first index below `count` for which `holds`.
template <typename Predicate>
[[nodiscard]] std::optional<int> firstIndex(int count, const Predicate& holds) {
    for (int index = 0; index < count; ++index) {
        if (holds(index))
            return index;
    }
    return std::nullopt;
}

/// A super game's multiplier in gold, fading in. `parent` is the layer or something within its content.
void addGoldNumber(Node& parent, Placement placement, int multiplier);

/// Shuffles by three exchanges per value, each between two places drawn with `arc4random`.
void shuffleBonusValues(std::span<int> values);

} // namespace slots
