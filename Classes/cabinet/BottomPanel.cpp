/*
 * Builds a control bar whose widths are worked out from the window: the max-lines button is set
 * from the left edge, the risk button from the main button's place on the right, and two pairs of
 * step buttons split what is left between them. The readouts come last, centred on boxes and
 * centres that the buttons have yielded. Every button of the bar itself passes through
 * addBareButton, which silences it when it has no callback and files it in buttons_ for
 * setEnabled. The risk game's form runs the same layout with empty callbacks and adds its take
 * button outside that list.
 */
#include "cabinet/BottomPanel.h"

#include "foundation/ModalLayer.h"

#include <algorithm>

namespace slots {
namespace {

// Fractions of the window.
constexpr float kEdgeGap = 0.005f;
constexpr float kButtonsY = 0.015f;

// Design units.
constexpr float kReadoutY = 86;
constexpr float kReadoutPadding = 9;
// The left part of a plate, taken up by its caption. The number is centred in what remains.
constexpr float kShortCaptionWidth = 58;
constexpr float kLongCaptionWidth = 70;
constexpr float kMinusWidth = 150;
constexpr float kPlusWidth = 130;
constexpr float kStepButtonHeight = 54;
// Taken off each pair's room before the pair is sized, so that neighbouring pairs do not touch.
constexpr float kStepPairMargin = 16;
constexpr Vec2 kStepButtonInsets{20, 20};

constexpr float kValueScale = 0.7f;

// The readout plates share the depth of the buttons, and their numbers lie above both.
constexpr int kDividerZ = 0;
constexpr int kButtonZ = 1;
constexpr int kValueZ = 2;

constexpr std::string_view kMainButton = "Btn_spin_1.png";

} // namespace

BottomPanel::BottomPanel(Actions actions) {
    auto& background = add<Sprite>({.anchor = {0, 0}, .scale = uiScale()}, "Down_Panel.png");
    // Only the width is stretched to the window; the height keeps the interface scale. The floor
    // of 1 avoids a division by zero if the picture has no width.
    background.setScaleX(winWidth() / std::max(background.size().x, 1.f));

    const float gap = kEdgeGap * winWidth();
    const float buttonsY = kButtonsY * winHeight();
    // The picture is only measured here, not added. The gap must stay the same as in
    // mainButtonPlace().
    const float mainButtonLeft = winWidth() - gap - Sprite(kMainButton).size().x * uiScale();

    const Rect maxLines = addPanelButton({.at = {gap, buttonsY}, .anchor = {0, 0}, .scale = uiScale(), .z = kButtonZ},
                                         std::move(actions.maxLines),
                                         {.normal = "BTN_MaxLines_bg_1.png",
                                          .pressed = "BTN_MaxLines_bg_2.png",
                                          .caption = "BTN_MaxLine_Txt_1.png",
                                          .pressedCaption = "BTN_MaxLine_Txt_2.png"})
                              .box();
    const Rect risk = addRiskButton({mainButtonLeft - gap, buttonsY}, std::move(actions.risk)).box();

    // The two pairs of step buttons share whatever width is left.
    const float left = maxLines.right() + gap;
    // With left at 300 and the space ending at 900, each pair gets 300, the centres fall at 450
    // and 750, and the dividers stand at 300, 600 and 900.
    const float room = (risk.left() - gap - left) / 2;
    const float linesCentre = left + room / 2;
    const float betCentre = linesCentre + room;
    addStepButtons(linesCentre, room, std::move(actions.fewerLines), std::move(actions.moreLines));
    addStepButtons(betCentre, room, std::move(actions.lowerBet), std::move(actions.higherBet));
    for (const float x : {left, left + room, left + 2 * room})
        add<Sprite>({.at = {x, 0}, .anchor = {0.5f, 0}, .scale = uiScale(), .z = kDividerZ},
                    "Down_Panel_line_line.png");

    totalBet_ = addReadout("Down_panel_line_TB.png", kShortCaptionWidth, maxLines.centre().x);
    lines_ = addReadout("Down_Panel_line_lines.png", kLongCaptionWidth, linesCentre);
    bet_ = addReadout("Down_Panel_line_bet.png", kLongCaptionWidth, betCentre);
    win_ = addReadout("Down_Panel_line_win.png", kShortCaptionWidth, risk.centre().x);
}

// The take button does not go through addBareButton, so setEnabled does not reach it. It answers
// only while no modal layer is open.
BottomPanel::BottomPanel(Callback onTake) : BottomPanel(Actions{}) {
    addButton(*this, mainButtonPlace(),
              {.normal = kMainButton, .pressed = "Btn_spin_2.png", .caption = "take win2.png"}, std::move(onTake),
              touch_priority::kWindowButtons)
        .answerOnlyIf([] { return ModalLayer::topmost() == nullptr; });
}

Placement BottomPanel::mainButtonPlace() {
    return {.at = onScreen(1 - kEdgeGap, kButtonsY), .anchor = {1, 0}, .scale = uiScale(), .z = kButtonZ};
}

Button& BottomPanel::addPanelButton(const Placement& placement, Callback onTap, const ButtonArt& art) {
    Button& button = addBareButton(placement, std::move(onTap));
    setButtonArt(button, art);
    return button;
}

Button& BottomPanel::addBareButton(const Placement& placement, Callback onTap) {
    // Tested before the callback is moved away, since a moved-from callback no longer tells.
    const bool inert = !onTap;
    auto& button = add<Button>(placement, std::move(onTap));
    if (inert)
        button.stopListening();
    buttons_.emplace_back(button);
    return button;
}

Button& BottomPanel::addRiskButton(Vec2 corner, Callback onTap) {
    // Read before the move for the same reason. Only a live button carries the extra picture.
    const bool live = static_cast<bool>(onTap);
    Button& button =
        addPanelButton({.at = corner, .anchor = {1, 0}, .scale = uiScale(), .z = kButtonZ}, std::move(onTap),
                       {.normal = "Duble_panel_btn_normal.png",
                        .pressed = "Duble_panel_btn_active.png",
                        .caption = "Duble_txt_normal.png",
                        .pressedCaption = "Duble_txt_active.png"});
    if (live)
        button.add<Sprite>({.at = button.pointAt(0.5f, 0.5f), .z = 1}, "Duble_btn_anim_1.png");
    return button;
}

// Minus is 20 units wider than plus, so the joint lies right of the centre to keep the pair as a
// whole centred. At scale 1 and 156 units of room, squeeze is (156 - 16) / 280 = 0.5: the buttons
// become 75 and 65 wide and the joint moves 5 to the right. From 296 units up they have full
// width; at 16 or less they have none.
void BottomPanel::addStepButtons(float centre, float room, Callback onMinus, Callback onPlus) {
    constexpr float kPairWidth = kMinusWidth + kPlusWidth;
    const float squeeze = std::clamp((room / uiScale() - kStepPairMargin) / kPairWidth, 0.f, 1.f);
    const Vec2 joint{centre + (kMinusWidth - kPairWidth / 2) * squeeze * uiScale(), kButtonsY * winHeight()};
    addStepButton({.at = joint, .anchor = {1, 0}, .scale = uiScale(), .z = kButtonZ}, kMinusWidth * squeeze,
                  "Btn_sm_Txt_1.png", std::move(onMinus));
    addStepButton({.at = joint, .anchor = {0, 0}, .scale = uiScale(), .z = kButtonZ}, kPlusWidth * squeeze,
                  "Btn_sp_Txt_1.png", std::move(onPlus));
}

void BottomPanel::addStepButton(const Placement& placement, float width, std::string_view sign, Callback onTap) {
    const Vec2 size{width, kStepButtonHeight};
    Button& button = addBareButton(placement, std::move(onTap));
    button.setFace<NineSlice>(Button::State::Normal, "Btn_s_bg_1.png", size, kStepButtonInsets);
    button.setFace<NineSlice>(Button::State::Pressed, "Btn_s_bg_2.png", size, kStepButtonInsets);
    button.add<Sprite>({.at = button.pointAt(0.5f, 0.5f), .z = 1}, sign);
}

BottomPanel::Readout BottomPanel::addReadout(std::string_view frame, float captionWidth, float centre) {
    const Rect plate =
        add<Sprite>({.at = {centre, kReadoutY * uiScale()}, .scale = uiScale(), .z = kButtonZ}, frame).box();
    // At scale 1, a plate 200 wide with a caption of 58 leaves 142: the number's middle lies 129
    // from the plate's left edge, and padding on both sides cuts its room to 124.
    const float left = plate.left() + captionWidth * uiScale();
    const Vec2 middle{(left + plate.right()) / 2, plate.centre().y};
    Readout readout{.label = add<Label>({.at = middle, .z = kValueZ}, "", font::kPanel),
                    .room = plate.right() - left - 2 * kReadoutPadding * uiScale()};
    readout.show(0);
    return readout;
}

void BottomPanel::Readout::show(Coins value) const {
    label->setText(value.text());
    // Full scale is restored before fitting, so that a short number regains its size after a long
    // one.
    label->setScale(kValueScale * uiScale());
    label->shrinkToFit(room);
}

void BottomPanel::showLines(int lines) {
    lines_.show(lines);
}

void BottomPanel::showBet(Coins bet) {
    bet_.show(bet);
}

void BottomPanel::showTotalBet(Coins totalBet) {
    totalBet_.show(totalBet);
}

void BottomPanel::showWin(Coins win) {
    win_.show(win);
}

void BottomPanel::setEnabled(bool enabled) {
    for (const Handle<Button>& button : buttons_)
        button->setEnabled(enabled);
}

} // namespace slots
