/*
 * Shows the risk game's table in the look that its style describes: the offer, the result and the
 * character's reaction. The messages replace each other inside textHolder_, while a bubble hangs
 * on the table itself. The amounts and results come from the caller; nothing is decided here.
 */
#include "cabinet/RiskTable.h"

namespace slots {
namespace {

/// Every table's plaque has room for this amount; a longer one is set smaller.
constexpr Coins kWidestOffer = 1'000'000;

} // namespace

RiskTable::RiskTable(const RiskTableStyle& style) : Sprite("Double_BG.png"), style_(style) {
    setPosition(fromMiddle(0, style.layout.tableY));
    setScale(uiScale());
    createLabels();
}

void RiskTable::showStep(int number) {
    // A style without a step number has no label to fill.
    if (stepLabel_)
        stepLabel_->setText(std::to_string(number));
}

void RiskTable::takeOrRisk(Coins amount) {
    // The bubble is not a child of textHolder_, so clearing the holder would leave it standing.
    if (bubble_)
        bubble_->remove();
    textHolder_->removeChildren();
    const RiskTableStyle::Offer& offer = style_.offer;
    // The offer names what a win would bring: 500 at stake reads as 1000.
    const Coins doubled = risk::amountAfter(risk::Result::Win, amount);
    const auto wording = [&offer](Coins sum) { return offer.words + sum.text() + " ?"; };
    textHolder_->add<Label>({.scale = offer.scale, .color = offer.color}, wording(doubled), font::kText, Align::Centre)
        .shrinkToFit(Label(wording(kWidestOffer), font::kText).size().x * offer.scale);
    react(style_.reactions.offer);
}

void RiskTable::winPlayer() {
    show(style_.results.win);
    react(style_.reactions.win);
}

void RiskTable::losePlayer() {
    show(style_.results.loss);
    react(style_.reactions.loss);
}

void RiskTable::twoChance() {
    // Unlike a win or a loss, a tie sets off no reaction.
    show(style_.results.tie);
}

void RiskTable::createLabels() {
    textHolder_ = add({.at = size() * style_.messageAt, .scale = style_.messageScale, .z = 1});
    if (style_.stepTitle)
        addCaption("RISK STEP", *style_.stepTitle);
    if (style_.stepNumber)
        stepLabel_ = addCaption(" ", *style_.stepNumber);
    addFigures(*this, style_.figures);
}

Label& RiskTable::addCaption(std::string text, const RiskTableStyle::Caption& caption) {
    return add<Label>({.at = size() * caption.at, .scale = caption.scale, .z = 1, .color = caption.color},
                      std::move(text), font::kText);
}

void RiskTable::show(const Announcement& announcement) {
    // The type held in the announcement chooses the display() overload, so a new kind needs an
    // overload of its own.
    std::visit([this](const auto& form) { display(form); }, announcement);
}

void RiskTable::display(const announce::Text& text) {
    textHolder_->removeChildren();
    textHolder_->add<Label>({.color = text.color}, text.text, font::kText);
}

void RiskTable::display(const announce::Picture& picture) {
    textHolder_->removeChildren();
    textHolder_->add<Sprite>({}, picture.frame);
}

void RiskTable::display(const announce::Bubble& bubble) {
    bubble_ = add({.at = size() * bubble.at, .z = 1});
    bubble_->add<Sprite>({}, "Zandrel_DUBLE_oblako3.png");
    bubble_->add<Sprite>({.at = {22, 20}}, "Zandrel_DUBLE_oblako2.png");
    auto& cloud = bubble_->add<Sprite>({.at = {70, 60}}, "Zandrel_DUBLE_oblako1.png");
    cloud.add<Sprite>({.at = cloud.pointAt(0.5f, 0.5f)}, bubble.words);
}

void RiskTable::react(const Behaviour& reaction) {
    // An empty reaction is skipped. Any other needs a child sprite tagged kCharacter, because the
    // lookup's result is used unchecked.
    if (reaction)
        reaction(*childWithTag<Sprite>(role::kCharacter));
}

} // namespace slots
