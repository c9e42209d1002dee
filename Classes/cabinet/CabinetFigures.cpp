/*
 * Turns a machine's row in the cast table into live sprites and passes game events to its poses.
 * animationBox builds the figures and finds the character and prop by their role tags; until then
 * events strike nothing. highBet_ remembers which decoration is showing, while each pose is told
 * the bet as it stands at that moment.
 */
#include "cabinet/CabinetFigures.h"

#include "cabinet/AnimationBoxTrash.h"
#include "cabinet/BetRules.h"
#include "cabinet/GoldManager.h"
#include "cabinet/SlotsGame.h"

namespace slots {
namespace {

bool betIsHigh() {
    return SM::returnGoldM()->get_stavka() >= kBetForExtraLife;
}

} // namespace

CabinetFigures::CabinetFigures(int machine, Vec2 pictureSize) : cast_(cabinetCast(machine)) {
    setSize(pictureSize);
}

void CabinetFigures::createBetPerLine() {
    const auto addLabel = [this](Vec2 place) -> Label& {
        return add<Label>({.at = size() * place, .scale = cast_.betScale, .z = 1}, " ", font::kText);
    };
    betLabels_ = {addLabel(cast_.leftBet), addLabel(cast_.rightBet)};
}

void CabinetFigures::setBetPerLine(Coins bet) {
    // Before createBetPerLine the handles are empty and the call does nothing.
    for (const auto& label : betLabels_) {
        if (label)
            label->setText(bet.text());
    }
}

void CabinetFigures::animationBox() {
    addFigures(*this, cast_.figures);
    character_ = childWithTag<Sprite>(role::kCharacter);
    prop_ = childWithTag<Sprite>(role::kProp);
    if (cast_.highBetSign == HighBetSign::MouseWithProp)
        mouse_ = add<AnimationBoxTrash>({.z = AnimationBoxTrash::kBeforeBag}, size(), *prop_);

    // The decoration is matched to the current bet before the first idle pose.
    animationBoxCangeTotalBet();
    animationBoxNoGame();
}

void CabinetFigures::animationBoxNoGame() {
    strike(cast_.poses.idle);
}

void CabinetFigures::animationBoxStartSpins() {
    strike(cast_.poses.spinStart);
}

void CabinetFigures::animationBoxWin() {
    strike(cast_.poses.win);
}

void CabinetFigures::animationBoxBonusGame() {
    strike(cast_.poses.bonusGame);
}

void CabinetFigures::animationBoxBONUSGAMEstart() {
    strike(cast_.poses.chestGameStart);
}

void CabinetFigures::animationBoxBONUSGAMEselected() {
    strike(cast_.poses.chestPicked);
}

void CabinetFigures::animationBoxCangeTotalBet() {
    // Acts only when the bet crosses the limit, so further steps on the same side do not replay
    // the mouse's animation. The initial false fits props that start hidden.
    if (highBet_ == betIsHigh())
        return;
    highBet_ = !highBet_;

    if (cast_.highBetSign == HighBetSign::Prop)
        prop_->setVisible(highBet_);
    else if (mouse_ && highBet_)
        mouse_->animationChangeTotalBetUp();
    else if (mouse_)
        mouse_->animationChangeTotalBetDown();
}

void CabinetFigures::strike(const Pose& pose) {
    // An event with no pose, or a machine with no character, is passed over.
    if (pose && character_)
        pose({*character_, prop_.get(), betIsHigh(), [this] { animationBoxNoGameEnd(); }});
}

void CabinetFigures::animationBoxNoGameEnd() {
    // A pose may end after a new spin has begun; idling then would cut into it.
    if (const SlotsGame* reels = SM::returnSlots(); reels && !reels->busy())
        animationBoxNoGame();
}

} // namespace slots
