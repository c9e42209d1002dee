/*
 * Draws the cabinet's message panel from a style chosen by the machine's number. Each message
 * clears the panel and builds new labels and sprites, so no text or blinking action outlives the
 * message it belongs to. The style's optional run layout decides the form: with it the plaque is
 * wide and a win is drawn as a row of symbols, without it the plaque is narrow and a win is text
 * only. addText and addSymbol do the drawing for all messages and fit the text to the plaque.
 */
#include "cabinet/LabelWinManager.h"

#include "cabinet/PodshetWin.h"
#include "cabinet/SlotsGame.h"
#include "foundation/KorobkaSettings.h"

namespace slots {
namespace {

constexpr float kOfferSeconds = 0.5f;
constexpr float kKeyBlinkSeconds = 0.3f;
constexpr float kPrizeStart = -55;
/// The room for text on the two sizes of plaque.
constexpr float kWideRoom = 404;
constexpr float kNarrowRoom = 184;

/// The machines whose second bonus game needs the panel empty.
constexpr int kChestMachine = 11;
constexpr int kExpeditionMachine = 15;

} // namespace

// style_ is a reference, so the style has to outlive the panel, while the symbol frames are kept
// in a member of their own.
LabelWinManager::LabelWinManager(int machine, const Dictionary& settings)
    : machine_(machine), style_(messagePanelStyle(machine)), symbolFrames_(settings.dictionary("symbol")) {
    setPosition(fromMiddle(style_.place.x, style_.place.y));
    setScale(uiScale());
}

void LabelWinManager::notGame() {
    removeChildren();
    addText(style_.run ? "PLAY 1 TO 9 LINES" : "PLAY 1 TO\n9 LINES", {}, {style_.idleScale});
}

void LabelWinManager::spinsGame() {
    removeChildren();
    const std::vector<Hint>& hints = style_.hints;
    // The list must hold at least one hint, since front() on an empty one is undefined. A single
    // hint is taken without drawing a random number.
    const Hint& hint = hints.size() > 1 ? hints[rng().arc4random() % hints.size()] : hints.front();

    const bool wild = hint.symbol == symbol::kWild;
    // The column 3, 4, 5 gives the numbers of symbols that trigger a game, so a wild symbol goes
    // without it and has a layout of its own.
    if (!wild) {
        const TriggerCounts& counts = style_.triggerCounts;
        addText("3", {counts.x, counts.lineSpacing}, counts.text);
        addText("4", {counts.x, 0}, counts.text);
        addText("5", {counts.x, -counts.lineSpacing}, counts.text);
    }
    const HintLayout& layout = wild ? style_.wildHint : style_.triggerHint;
    addSymbol(hint.symbol, layout.symbol);
    addText(hint.caption, layout.caption.at, {layout.caption.scale});
}

void LabelWinManager::winLine(int line, Coins prize, int length, int symbol) {
    removeChildren();
    // Without a run layout the length and the symbol are not used.
    if (!style_.run) {
        addText("PRIZE LINE " + std::to_string(line) + "\n" + prize.text(), {}, style_.prize);
        return;
    }

    const RunLayout& layout = *style_.run;
    const TextStyle text{layout.caption.scale};
    addText("LINE " + std::to_string(line) + ":", layout.caption.at, text);
    Spot spot = layout.firstSymbol;
    for (int i = 0; i < length; ++i, spot.at.x += layout.symbolSpacing)
        addSymbol(symbol, spot);
    // The amount starts behind the last symbol. With a spacing of 30 and three symbols, x is -55 +
    // 90 = 35, which leaves 404 / 2 - 35 = 167 up to the plaque's right edge.
    const float prizeX = kPrizeStart + layout.prizeSpacing * static_cast<float>(length);
    Label& amount = addText("= " + prize.text(), {prizeX, layout.caption.at.y}, text);
    // Anchored at the left, so that the text begins at prizeX and shrinking it moves only its
    // right end.
    amount.setAnchor({0, 0.5f});
    amount.shrinkToFit(kWideRoom / 2 - prizeX);
}

void LabelWinManager::takeOrRisk() {
    removeChildren();
    Label& offer = addText("TAKE OR RISK", {}, style_.offer);
    // The two loops last one second each and are half a second apart: the offer shows from 0 to
    // 0.5 s, the win from 0.5 to 1 s. The win starts hidden, or both would overlap in the first
    // half second.
    offer.run(forever(show(), delay(kOfferSeconds), hide(), delay(kOfferSeconds)));

    Label& win = addText(style_.winCaption + SM::returnPodshet()->get_win().text(), {}, style_.win);
    win.setVisible(false);
    win.run(forever(delay(kOfferSeconds), show(), delay(kOfferSeconds), hide()));
}

void LabelWinManager::visibleDouble() {
    removeChildren();
}

// On other machines the present message stays.
void LabelWinManager::bonusSpecial() {
    if (machine_ == kKeyMachine)
        showKeyProgress();
    else if (machine_ == kChestMachine || machine_ == kExpeditionMachine)
        removeChildren();
}

// The label belongs to the panel, so the returned reference holds only until the next
// removeChildren().
Label& LabelWinManager::addText(std::string text, Vec2 at, TextStyle style) {
    auto& label =
        add<Label>({.at = at, .scale = style.scale, .color = style.color}, std::move(text), font::kText, Align::Centre);
    label.shrinkToFit(style_.run ? kWideRoom : kNarrowRoom);
    return label;
}

void LabelWinManager::addSymbol(int symbol, Spot spot) {
    add<Sprite>({.at = spot.at, .scale = spot.scale}, symbolFrames_.text(std::to_string(symbol)));
}

void LabelWinManager::showKeyProgress() {
    removeChildren();
    // The reels count this spin's key only after the presentation.
    const int newKey = SM::returnSlots()->keyCount() + 1;
    const bool complete = newKey >= kMostKeys;

    add<Sprite>({.at = {-36, 2}, .z = 3}, "Torvelle_bonus_SUPER_KEYS.png");
    add<Sprite>({.at = {64, 1}}, "Torvelle_bonus_kluch.png");
    for (int key = 1; key <= kMostKeys; ++key) {
        // Places are 14 apart: key 1 is at x -87, key 2 at -73.
        const Vec2 place{14 * key - 101, 2};
        // With two keys counted, newKey is 3: keys 1 and 2 stay lit, key 3 blinks and later ones
        // stay dark. When the set is complete, all of them blink.
        const bool blinks = complete || key == newKey;
        add<Sprite>({.at = place, .z = 1}, "Torvelle_bonus_strelka_white_black.png");
        auto& lit =
            add<Sprite>({.at = place, .z = 2, .visible = !blinks && key < newKey}, "Torvelle_bonus_strelka_yellow.png");
        if (blinks)
            lit.run(forever(delay(kKeyBlinkSeconds), show(), delay(kKeyBlinkSeconds), hide()));
    }
}

} // namespace slots
