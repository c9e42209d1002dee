/*
 * Builds the panel's pieces once, in the constructor, and afterwards only changes label texts, the
 * bar's anchor and the buttons' enabled state. The pieces are placed first, because the fillers,
 * the buy button, the bar and the labels take their positions from the boxes that come back.
 * Progress is shown by shifting the bar's anchor behind the covering pieces: fillBar and emptyBar
 * set it outright, while moveBar steps towards it under a tag that the other two use to stop it.
 * The experience label is set separately from the bar.
 */
#include "lobby/TopPanel.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace slots {
namespace {

struct Layout {
    const char* balancePanel;
    float balanceAcross;
    float balanceTextScale;
    float levelAcross;
    float levelAnchorUp;
    float buyAnchorAcross;
};

constexpr Layout kLobbyLayout{"Top_panel_money.png", 0.18f, 0.8f, 0.467f, 0.99f, 0.25f};
constexpr Layout kCabinetLayout{"Top_panel_ingame_money.png", 0.23f, 0.7f, 0.474f, 0.995f, 0.45f};

constexpr float kButtonsUp = 0.95f;

// The bar slides between the backing and the pieces that hide its overhang.
enum PanelZ { kBackingZ, kBarZ, kFillerZ, kExperiencePanelZ, kBalancePanelZ, kLevelPanelZ, kButtonZ, kLabelZ };

constexpr int kBarMoveTag = 1;
constexpr float kBarMoveDelay = 0.03f;
constexpr int kBarMoveFrames = 20;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kEmptyBarAnchor = 0.5f;

/// The bar's left half is full and its right half empty, so its anchor says how much of the full half shows.
float barAnchor(Coins experience, Coins requirement) {
    // The whole range of the anchor, from 0.5 down to 0, spread over 100 percent.
    constexpr float kAnchorPerPercent = 0.005f;
    // At least 1, because a requirement below 100 would otherwise give a divisor of zero. With a
    // requirement of 2000 and an experience of 500, one percent is 20, the percentage 25 and the
    // anchor 0.5 - 0.125 = 0.375.
    const std::int64_t onePercent = std::max<std::int64_t>(requirement.value() / 100, 1);
    const double percent = static_cast<double>(experience.value()) / static_cast<double>(onePercent);
    // Experience can exceed the requirement until the next spin; the bar must not slide out of its opening.
    return std::clamp(static_cast<float>(kEmptyBarAnchor - percent * kAnchorPerPercent), 0.0f, kEmptyBarAnchor);
}

} // namespace

TopPanel::TopPanel(Form form, Callback onBuy) : form_(form) {
    const Layout& layout = form == Form::Lobby ? kLobbyLayout : kCabinetLayout;
    const float s = uiScale();
    const auto addPiece = [&](const char* frame, float across, float anchorUp, int z) {
        return add<Sprite>({.at = onScreen(across, 1), .anchor = {0.5f, anchorUp}, .scale = s, .z = z}, frame).box();
    };
    const auto addText = [&](Vec2 at, Vec2 anchor, float scale) -> Label& {
        return add<Label>({.at = at, .anchor = anchor, .scale = scale * s, .z = kLabelZ}, "0", font::kPanel);
    };

    const Rect experiencePanel = addPiece("Top_panel_exp.png", 0.69f, 1, kExperiencePanelZ);
    const Rect levelPanel = addPiece("Top_panel_Gold.png", layout.levelAcross, layout.levelAnchorUp, kLevelPanelZ);
    const Rect balancePanel = addPiece(layout.balancePanel, layout.balanceAcross, 1, kBalancePanelZ);

    // These strips lie below the bar and form its background where the panels are; the three that
    // follow lie above it and cover whatever sticks out beyond the panels.
    for (const Rect& piece : {balancePanel, experiencePanel})
        addFiller(piece.left(), piece.right(), kBackingZ);
    // Each covering strip reaches one unit under the neighbouring panel, so that rounding leaves
    // no gap between them.
    addFiller(0, balancePanel.left() + 1, kFillerZ);
    addFiller(balancePanel.right() - 1, experiencePanel.left() + 1, kFillerZ);
    addFiller(experiencePanel.right() - 1, winWidth(), kFillerZ);

    // Kept in the same list as the added buttons, so that setEnabled reaches it too.
    buttons_.emplace_back(addButton(*this,
                                    {.at = {balancePanel.right(), kButtonsUp * winHeight()},
                                     .anchor = {layout.buyAnchorAcross, 0.5f},
                                     .scale = s,
                                     .z = kButtonZ},
                                    {.normal = "BTN_Buy_bg_1.png", .pressed = "BTN_Buy_bg_2.png"}, std::move(onBuy)));

    const Vec2 barAt = experiencePanel.at(0.01f, 0.55f);
    bar_ = add<Sprite>({.at = barAt, .scale = s, .z = kBarZ}, "Bar_exp.png");

    balance_ = addText(balancePanel.at(0.2f, 0.48f), {0, 0.5f}, layout.balanceTextScale);
    // The visible opening begins at barAt and is half as wide as the bar, so a quarter of the
    // bar's width is its middle.
    experience_ = addText({barAt.x + 0.25f * bar_->box().width, barAt.y}, {0.5f, 0.6f}, 0.75f);
    level_ = addText({levelPanel.centre().x, barAt.y}, {0.5f, 0.6f}, 0.7f);
}

void TopPanel::addFiller(float from, float to, int z) {
    auto& strip =
        add<Sprite>({.at = {from, winHeight()}, .anchor = {0, 1}, .scale = uiScale(), .z = z}, "Top_panel_bg_1px.png");
    // The distance itself serves as the scale, which suits a picture one unit wide. Where two
    // pieces overlap, the end lies before the start, and the limit of 0 keeps the strip from being
    // drawn mirrored.
    strip.setScaleX(std::max(to - from, 0.0f));
}

Button& TopPanel::addBarButton(float across, const ButtonArt& art, Callback onTap) {
    const Vec2 scale{SM::returnWinSize_o_size_x(), uiScale()};
    Button& button = addButton(*this, {.at = onScreen(across, kButtonsUp), .z = kButtonZ}, art, std::move(onTap));
    button.setScale(scale);
    // The lobby's caption keeps its proportions; a cabinet's widens with its button.
    for (const auto state : {Button::State::Normal, Button::State::Pressed}) {
        // The caption inherits the button's scale, so this ratio cancels the widening: with 1.5
        // across and 1.2 up it becomes 0.8, and 1.5 * 0.8 is 1.2 again. A face without a caption
        // is passed over.
        if (Node* caption = button.face(state)->childWithTag(kCaptionTag); caption && form_ == Form::Lobby)
            caption->setScaleX(scale.y / scale.x);
    }
    buttons_.emplace_back(button);
    return button;
}

Button& TopPanel::addSettingsButton(Callback onTap) {
    return addBarButton(0.962f,
                        {.normal = "BTN_Sett_bg_1.png",
                         .pressed = "BTN_Sett_bg_2.png",
                         .caption = "BTN_Setting_Txt_1.png",
                         .pressedCaption = form_ == Form::Cabinet ? "BTN_Setting_Txt_2.png" : ""},
                        std::move(onTap));
}

void TopPanel::setEnabled(bool enabled) {
    for (const auto& button : buttons_)
        button->setEnabled(enabled);
}

void TopPanel::showBalance(Coins balance) {
    balance_->setText(balance.text());
}

void TopPanel::showLevel(int level) {
    level_->setText(std::to_string(level));
}

void TopPanel::showExperience(Coins experience, Coins requirement) {
    // Converted before dividing, since whole numbers would lose the fraction: 1 of 8 gives 0.125
    // and reads "12.50 %". Unlike the bar, the label is not capped, so 150 of 100 reads "150.00
    // %".
    const double share = static_cast<double>(experience.value()) / static_cast<double>(requirement.value());
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f %%", share * 100);
    experience_->setText(text.data());
}

void TopPanel::showExperienceCount(Coins experience, Coins requirement) {
    experience_->setText(experience.text() + '/' + requirement.text());
}

void TopPanel::fillBar(Coins experience, Coins requirement) {
    // A slide that is still running would go on subtracting its step from the anchor set here.
    stopAction(kBarMoveTag);
    setBarAnchor(barAnchor(experience, requirement));
}

void TopPanel::emptyBar() {
    stopAction(kBarMoveTag);
    setBarAnchor(kEmptyBarAnchor);
}

void TopPanel::moveBar(Coins experience, Coins requirement) {
    // The step is fixed at the start, from wherever the bar stands now, so a move that replaces
    // another continues without a jump. Going from 0.5 to 0.3 takes 20 steps of 0.01; a bar that
    // has to empty gets a negative step.
    const float step = (bar_->anchor().x - barAnchor(experience, requirement)) / kBarMoveFrames;
    restart(
        schedule(kBarMoveDelay, kFrameSeconds, kBarMoveFrames, [this, step] { setBarAnchor(bar_->anchor().x - step); }),
        kBarMoveTag);
}

void TopPanel::setBarAnchor(float across) {
    bar_->setAnchor({across, 0.5f});
}

} // namespace slots
