/*
 * Runs a pick game in which up to five boxes are opened one by one, until a draw is lost or no box
 * is left. startGame loads the odds, boxes and stored collections before it asks for the first
 * pick. objectAt turns a touch into a box index and viborSymbol settles the draw at once; the
 * animation steps only show the result, and they read it from won_, selected_ and tool_. Both
 * outcomes meet in endStade, which either asks for another pick or stores the collections and
 * saves the win. The collections outlive a game through the user settings, while the gauges are
 * built once by the constructor.
 */
#include "bonus/TorvelleBonus1.h"

#include "foundation/StartSettingsGame.h"
#include "foundation/UserSettings.h"

#include <algorithm>

namespace slots {
namespace {

// The dust, tool and prize square of an opened box are layered by their offsets from this depth.
constexpr int kBoxZ = -7;

/// The collected tools come first.
constexpr std::array kToolFrames{
    "Torvelle_bonus1_kluch.png",   "Torvelle_bonus1_kuvalda.png",     "Torvelle_bonus1_pila.png",
    "Torvelle_bonus1_molotok.png", "Torvelle_bonus1_shesterenka.png", "Torvelle_bonus1_svetilnik.png",
};
// Degrees for the gauge icons, in the order of the first three entries of kToolFrames.
constexpr std::array<float, kCollectedTools> kIconRotations{80, -100, 70};

std::string numberFrame(int index, const char* colour) {
    return "Torvelle_bonus_" + std::to_string(index + 1) + "_" + colour + ".png";
}

// Text that the parser refuses is logged and replaced by the first-run value. If that is refused
// too, the player starts with three empty collections, so the caller has something valid to show.
ToolCollections storedCollections() {
    if (const auto stored = parseToolCollections(storedValue(key::kToolCollections)))
        return *stored;
    logRefusal(RefusedSetting(key::kToolCollections));
    return parseToolCollections(firstRunValue(key::kToolCollections)).value_or(ToolCollections{});
}

} // namespace

TorvelleBonus1::TorvelleBonus1() : TorvelleScenery("Torvelle_bonus_fon_1.png", "BONUS GAME\nBOX") {
    initBonusGame();
}

void TorvelleBonus1::initBonusGame() {
    for (int tool = 0; tool < kCollectedTools; ++tool) {
        // The three columns stand at -0.185, 0.005 and 0.195 window heights from the middle.
        const float across = -0.185f + 0.19f * tool;
        Gauge& gauge = gauges_[tool];
        add<Sprite>({.at = fromMiddle(across, 0.41f), .scale = 0.8f * uiScale(), .z = -7}, kToolFrames[tool])
            .setRotation(kIconRotations[tool]);
        for (int find = 0; find < kFindsPerCollection; ++find) {
            const Vec2 place = fromMiddle(across, 0.483f + 0.04f * find);
            gauge.indicators[find] =
                add<Sprite>({.at = place, .scale = uiScale(), .z = -9}, "Torvelle_bonus_red_knopka.png");
        }
        gauge.value = add<Label>({.at = fromMiddle(across, 0.69f), .scale = uiScale(), .z = -8}, "0", font::kText);
    }
}

void TorvelleBonus1::startGame(int symbolCount) {
    // The odds must be read before the shuffle, which mixes the multipliers that were read. From
    // then on a multiplier's index is its box's index.
    readOdds(odds_, symbolCount, {});
    buildBoxes();
    shuffleBonusValues(odds_.multipliers);
    collections_ = storedCollections();
    showCollections();
    animationElements();
    picksMade_ = 0;
    // No box is chosen yet. chosen() looks this up with at(), so calling it before a pick throws
    // instead of reading outside the array.
    selected_ = -1;
    // The last number lights after 0.2 + 0.1 * 4 = 0.6 seconds, so the wait lets the whole row
    // light up before picking starts.
    run(after(1.2f, [this] { restartVibor(); }));
}

void TorvelleBonus1::buildBoxes() {
    for (int index = 0; index < kBoxCount; ++index) {
        auto& box = addContent({.at = fromMiddle(-0.4f + 0.2f * index, 0.25f), .z = kBoxZ},
                               "Torvelle_bonus1_yashik_zakritii.png");
        auto& number = box.add<Sprite>({.at = box.pointAt(0.27f, 0.42f), .z = 1}, numberFrame(index, "zelenii"));
        // Assigning a whole Box also clears the picked flag that the previous game left.
        boxes_[index] = {.sprite = box, .number = number};
    }
}

void TorvelleBonus1::animationElements() {
    for (int index = 0; index < kBoxCount; ++index)
        boxes_[index].number->run(sequence(delay(0.2f + 0.1f * index), showFrame(numberFrame(index, "orangevii"))));
}

void TorvelleBonus1::showCollections() {
    constexpr float kRoomForValue = 116;
    for (int tool = 0; tool < kCollectedTools; ++tool) {
        for (int find = 0; find < kFindsPerCollection; ++find)
            gauges_[tool].indicators[find]->setVisible(find < collections_[tool].count);
        Label& value = *gauges_[tool].value;
        value.setText(collections_[tool].value.text());
        // A value that is too wide shrinks to fit, and a narrow one is never enlarged: a width of
        // 145 gives 116 / 145 = 0.8, a width of 100 gives 1.
        value.setScale(uiScale() * std::min(1.0f, kRoomForValue / value.size().x));
    }
}

// An opened box is passed over, so it can't be picked twice.
std::optional<int> TorvelleBonus1::objectAt(Vec2 point) const {
    return firstIndex(kBoxCount,
                      [&](int index) { return !boxes_[index].picked && boxes_[index].sprite->box().contains(point); });
}

void TorvelleBonus1::viborSymbol(int index) {
    // picksMade_ goes up only in endStade, so here it still counts the picks before this one: 0
    // for the first.
    won_ = winsDraw(odds_.chanceAfter(picksMade_));
    boxes_[index].picked = true;
    selected_ = index;
    playSound("Torvelle_bonus_box_open.wav");
    if (!won_) {
        animElementLose();
        return;
    }
    award(odds_.multipliers[index]);
    // All six tools are equally likely to be indexed here, but only 0 to 2 belong to a collection.
    // 3 to 5 are just shown.
    tool_ = randomBelow(kToolFrames.size());
    // Each wait starts when the step before it is done, so the steps fall at about 0.1, 0.2, 0.5,
    // 0.8 and 2.8 seconds after the pick.
    run(sequence(after(0.1f, [this] { animElementUpBox(); }), after(0.1f, [this] { animElementDim(); }),
                 after(0.3f, [this] { animElementCreateInstrument(); }),
                 after(0.3f, [this] { animElementCreateLabelWin(); }), after(2, [this] { endCollect(); })));
}

void TorvelleBonus1::animElementUpBox() {
    chosen().setFrame("Torvelle_bonus1_yashik_raspux.png");
}

void TorvelleBonus1::animElementDim() {
    addContent({.at = chosen().position(), .anchor = {0.5f, 0.2f}, .z = kBoxZ + 2}, "Torvelle_bonus1_dim_1.png")
        .run(sequence(animate("Torvelle_bonus1_dim"), delay(0.1f), removeSelf()));
}

void TorvelleBonus1::animElementCreateInstrument() {
    chosen().setFrame("Torvelle_bonus1_yashik_otkritii.png");
    addContent({.at = chosen().box().at(0.56f, 0.76f), .anchor = {0.5f, 0.4f}, .z = kBoxZ + 1}, kToolFrames.at(tool_));
    animationBoxWin();
}

void TorvelleBonus1::animElementCreateLabelWin() {
    addMultiplierSquare(chosen().box().at(0.12f, 0.88f), kBoxZ + 3, odds_.multipliers.at(selected_));
    // A tool beyond the first three has no entry in collections_ and must not reach addFind.
    if (tool_ < kCollectedTools) {
        // The find is counted before the gauges are redrawn, so a fifth find lights the last
        // indicator for two seconds before endCollect empties the gauge.
        addFind(collections_, tool_, totalBet());
        showCollections();
    }
}

void TorvelleBonus1::animElementLose() {
    addContent({.at = chosen().position(), .anchor = {0.45f, -0.08f}, .z = kBoxZ + 2}, "Torvelle_bonus1_Gaishnik_1.png")
        .run(sequence(animate("Torvelle_bonus1_Gaishnik_start"), delay(0.15f),
                      forever(animate("Torvelle_bonus1_Gaishnik"))));
    playSound("torvelle_bonus_box_fail.wav");
    run(after(2, [this] { endStade(); }));
}

void TorvelleBonus1::endCollect() {
    // The tool is tested first because collections_ has no element for tools 3 to 5.
    if (tool_ >= kCollectedTools || collections_[tool_].count < kFindsPerCollection) {
        endStade();
        return;
    }
    // The collection's value is already in coins, so it is added straight to the total and not
    // passed to award as a multiplier.
    bonusTotal += collections_[tool_].value;
    collections_[tool_] = {};
    showCollections();
    run(after(1, [this] { endStade(); }));
}

void TorvelleBonus1::endStade() {
    // A lost pick is counted as well, but won_ then ends the game whatever the count. After five
    // wins the count equals kBoxCount and the game ends too.
    ++picksMade_;
    if (won_ && picksMade_ < kBoxCount) {
        restartVibor();
        return;
    }
    // Before the save, so that a collection's coins and its reset reach the file together.
    UserSettings::shared().setStringForKey(key::kToolCollections, toolCollectionsText(collections_));
    saveWin();
}

} // namespace slots
