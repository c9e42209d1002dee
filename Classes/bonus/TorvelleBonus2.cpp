/*
 * Runs a climb past five locks, lowest first, with one pick of a lid or the super key at each.
 * stage_ ties the parts together: it selects the chance, the multiplier, the lock sprite and the
 * height of the lids. A won lid and the super key both lead through openLock to endAnimZamok,
 * which alone advances stage_ and then starts the next pick or opens the door. A cobweb leads to
 * saveWin instead. The steps are chained by animation callbacks, so each one relies on the sprites
 * that the step before it left in place.
 */
#include "bonus/TorvelleBonus2.h"

#include "cabinet/SlotsGame.h"
#include "foundation/AudioManager.h"

namespace slots {
namespace {

// The door halves have a tag of their own, so that startOpenDoor can clear the other content and
// leave them standing.
constexpr int kDoorTag = 63;
// Marks the arrows and the hint, which viborSymbol takes away as soon as a pick is made.
constexpr int kPromptTag = 64;
constexpr int kLockZ = -7;
constexpr int kKeysForSuperKey = 9;
/// The box game's parameters come first in the machine's lists.
constexpr int kFirstParameter = 7;
/// From one lock to the next, in window heights.
constexpr float kLockSpacing = 0.09f;
/// The left and the right of a pair; the right one is mirrored.
constexpr std::array kSides{-1.0f, 1.0f};
/// Among the things that can be picked, the super key comes after the lids.
constexpr int kSuperKeyIndex = kSides.size();

/// Lettering that reads the right way round on either lid.
void addSign(Sprite& lid, Vec2 place, std::string_view frame) {
    // The right lid is mirrored by a negative scale, which its children inherit. Flipping the sign
    // once more makes it readable.
    lid.add<Sprite>({.at = lid.size() * place, .z = 1}, frame).setFlipped(lid.scale().x < 0, false);
}

/// Something in the recess behind a lid.
Sprite& addBehind(Sprite& lid, std::string_view frame) {
    return lid.add<Sprite>({.at = lid.pointAt(0.74f, 0.42f), .z = -1}, frame);
}

} // namespace

TorvelleBonus2::TorvelleBonus2() : TorvelleScenery("Torvelle_bonus_fon_2.png", "BONUS GAME\nLOCK") {}

void TorvelleBonus2::startGame(int symbolCount) {
    readOdds(odds_, symbolCount, {.start = kFirstParameter, .superMultiplier = true});
    buildLocksAndDoor();
    // The multipliers are mixed over the locks, not over the lids: entry 0 belongs to the lowest
    // lock.
    shuffleBonusValues(odds_.multipliers);
    stage_ = 0;
    // This must come after stage_ is reset and before restartVibor, so that the key is there when
    // the first pick opens.
    grantSuperKey();
    restartVibor();
}

void TorvelleBonus2::buildLocksAndDoor() {
    for (std::size_t index = 0; index < kSides.size(); ++index) {
        const float side = kSides[index];
        // No position is given here, because restartVibor places the lids for every lock.
        lids_[index] = addContent({.z = kLockZ}, "Torvelle_bonus_anim_krishka_1.png");
        lids_[index]->setScaleX(-side * uiScale());
        const Vec2 hinge = fromMiddle(0.53f * side, 0.475f);
        // The index doubles as the horizontal anchor: 0 holds the left half by its left edge, 1
        // the right half by its right edge.
        doorHalves_[index] =
            add<Sprite>({.at = hinge, .anchor = {index, 0.5f}, .scale = uiScale(), .z = -17, .tag = kDoorTag},
                        "Torvelle_bonus_vorota_1.png");
        doorHalves_[index]->setFlipped(side > 0, false);
    }
    for (int index = 0; index < kLockCount; ++index) {
        // The locks rise from 0.29 to 0.29 + 4 * 0.09 = 0.65 window heights.
        locks_[index] = addContent({.at = fromMiddle(0, 0.29f + kLockSpacing * index), .z = kLockZ},
                                   "Torvelle_bonus_anim_zamok_1.png");
    }
}

void TorvelleBonus2::grantSuperKey() {
    SlotsGame& reels = *SM::returnSlots();
    if (reels.keyCount() < kKeysForSuperKey)
        return;
    // The counter is emptied when the super key is handed over, not when it is used. A count above
    // nine still brings a single key.
    reels.setKeyCount(0);
    superKey_ = addContent({.at = fromMiddle(0.37f, 0.62f), .z = -8}, "Torvelle_BONUS_SUPER_KLUCH.png");
}

void TorvelleBonus2::restartVibor() {
    const float rise = kLockSpacing * stage_;
    for (std::size_t index = 0; index < kSides.size(); ++index) {
        const float side = kSides[index];
        Sprite& lid = *lids_[index];
        // The lids are reused for all locks. Their old animation, recess, key and signs have to go
        // before the closed frame is set, or they would show at the next lock.
        lid.stopActions();
        lid.removeChildren();
        lid.setFrame("Torvelle_bonus_anim_krishka_1.png");
        // At stage 2 the rise is 0.18, which puts the lids at 0.49 window heights.
        lid.setPosition(fromMiddle(0.24f * side, 0.31f + rise));
        addSign(lid, {0.74f, 0.82f}, "Torvelle_bonus_anim_krishka_BOX_FOR_KEYS.png");

        const std::string blinking = "Torvelle_bonus_strelka_" + std::to_string(index + 1);
        auto& arrow = add<Sprite>(
            {.at = fromMiddle(0.06f * side, 0.315f + rise), .scale = uiScale(), .z = kLockZ, .tag = kPromptTag},
            blinking + ".png");
        arrow.setFlipped(side > 0, false);
        arrow.run(forever(animate(blinking)));
    }
    add<Sprite>({.at = fromMiddle(0, 0.25f + rise), .scale = 0.6f * uiScale(), .z = kLockZ, .tag = kPromptTag},
                "Torvelle_bonus_find_a_key.png");
    SM::returnAudio()->playSound("Torvelle_bonus_key_miganie.wav", true);
    TorvelleScenery::restartVibor();
}

std::optional<int> TorvelleBonus2::objectAt(Vec2 point) const {
    // The order has to match viborSymbol: the lids are 0 and 1, and the super key is
    // kSuperKeyIndex. An empty handle is skipped.
    const std::array objects{lids_[0], lids_[1], superKey_};
    return firstIndex(objects.size(),
                      [&](int index) { return objects[index] && objects[index]->box().contains(point); });
}

void TorvelleBonus2::viborSymbol(int index) {
    SM::returnAudio()->stopEffect();
    removeChildByTagAll(kPromptTag);
    if (index == kSuperKeyIndex)
        usedSuperKey();
    else
        liftLid(*lids_.at(index));
}

void TorvelleBonus2::liftLid(Sprite& lid) {
    // stage_ counts every lock opened so far, so one that the super key opened also moves the
    // chance on. The side that was picked plays no part in the draw.
    const bool won = winsDraw(odds_.chanceAfter(stage_));
    addBehind(lid, "Torvelle_bonus_dno.png");
    if (won) {
        award(odds_.multipliers.at(stage_));
        Sprite& key = addBehind(lid, "Torvelle_bonus_anim_kluch_1.png");
        lid.run(sequence(animate("Torvelle_bonus_anim_krishka"), call(key, [this, &key] { endAnimDverca(key); })));
    } else {
        addBehind(lid, "Torvelle_bonus_dno_pautina.png");
        lid.run(sequence(animate("Torvelle_bonus_anim_krishka"), call([this, &lid] { endAnimDvercaLose(lid); })));
    }
}

// Takes no draw and awards no multiplier for this lock. The square left in its place shows a key
// instead of a number.
void TorvelleBonus2::usedSuperKey() {
    superKey_->remove();
    openLock(OpenedBy::SuperKey);
}

void TorvelleBonus2::endAnimDverca(Sprite& key) {
    const auto endAnimKey = [this] { openLock(OpenedBy::Key); };
    // The key started at -1, behind the lid. Now it passes in front of the lid and of its sign,
    // which is at 1.
    key.setZ(2);
    key.run(sequence(animate("Torvelle_bonus_anim_kluch"), call(endAnimKey), removeSelf()));

    auto& sparkle =
        key.add<Sprite>({.at = key.pointAt(0.5f, 0.5f), .z = -1, .opacity = 0}, "Torvelle_bonus_anim_kluch_blesk.png");
    sparkle.run(forever(rotateBy(4, 360)));
    // Runs alongside the rotation. The sparkle lasts 1.5 seconds, so it makes 1.5 / 4 of a turn,
    // or 135 degrees, before it is removed.
    sparkle.run(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.5f), removeSelf()));
    animationBoxWin();
}

void TorvelleBonus2::endAnimDvercaLose(Sprite& lid) {
    addSign(lid, {0.28f, 0.52f}, "Torvelle_bonus_anim_dverca_NO_REY.png");
    run(after(1, [this] { saveWin(); }));
}

// The opened lock is hidden and not removed, because endAnimZamok still measures the square's
// place from it.
void TorvelleBonus2::openLock(OpenedBy opener) {
    locks_.at(stage_)->run(
        sequence(animate("Torvelle_bonus_anim_zamok"), hide(), call([this, opener] { endAnimZamok(opener); })));
}

void TorvelleBonus2::endAnimZamok(OpenedBy opener) {
    constexpr int kSquareZ = -3;
    // The place and the multiplier must be read before stage_ is advanced below, or they would be
    // those of the next lock.
    const Vec2 place = beside(*locks_.at(stage_), 0, -0.018f);
    if (opener == OpenedBy::SuperKey) {
        Sprite& square = addPrizeSquare(place, kSquareZ);
        square.add<Sprite>({.at = square.pointAt(0.5f, 0.5f), .z = 1}, "Torvelle_bonus_kluchuk.png");
    } else {
        addMultiplierSquare(place, kSquareZ, odds_.multipliers.at(stage_));
    }

    if (++stage_ < kLockCount) {
        restartVibor();
        return;
    }
    // Paid on top of the locks' own multipliers, whichever way the fifth lock was opened.
    award(odds_.superMultiplier);
    run(after(1, [this] { startOpenDoor(); }));
}

void TorvelleBonus2::startOpenDoor() {
    removeChildByTagAll(kContentTag);
    // At -18 the number lies just behind the door halves, which are at -17, so the opening door
    // uncovers it.
    addNumber({.at = fromMiddle(0.17f, 0.32f), .anchor = {0.9f, 0.5f}, .z = -18}, odds_.superMultiplier);
    playSound("torvelle_bonus_key_open_door.wav");
    doorHalves_[0]->run(animate("Torvelle_bonus_vorota"));
    // Both halves run the same animation, but only this one reports its end, so endOpenDoor runs
    // once.
    doorHalves_[1]->run(sequence(animate("Torvelle_bonus_vorota"), call([this] { endOpenDoor(); })));
}

void TorvelleBonus2::endOpenDoor() {
    removeChildByTagAll(kDoorTag);
    run(after(5, [this] { saveWin(); }));
}

void TorvelleBonus2::cleanUp() {
    // A game lost before the fifth lock never reaches endOpenDoor, so its door halves are still
    // here.
    removeChildByTagAll(kDoorTag);
    TorvelleScenery::cleanUp();
}

} // namespace slots
