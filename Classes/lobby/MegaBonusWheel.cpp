/*
 * Shows the prize wheel and plays spins whose result was settled elsewhere. The constructor lays
 * out the ring, the wheel, the free spin and the offers; a tap asks for a claim or starts a
 * purchase and turns nothing by itself. The result arrives through `turn`, which runs the wheel to
 * the given sector and then hands the prize to `endRotateKoleso` for the counting. `spinning_` is
 * set through both stages and blocks further requests.
 */
#include "lobby/MegaBonusWheel.h"

#include "cabinet/EffectCollectCoinWin.h"
#include "foundation/ModalLayer.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/StatusManager.h"
#include "lobby/WheelProducts.h"
#include "lobby/WheelSpins.h"

namespace slots {
namespace {

constexpr float kRingSeconds = 0.5f;
constexpr float kSpinSeconds = 5.3f;
constexpr float kCountingSeconds = 5.1f;
constexpr std::uint8_t kCountingDimming = 120;

} // namespace

MegaBonusWheel::MegaBonusWheel(ModalLayer& window, bool canSpin) {
    const Placement hub{.at = fromMiddle(0, 0.62f), .anchor = {0.5f, 0.5f}, .scale = uiScale()};
    ring_ = add<Sprite>(hub, "circle_Out_circle.png");
    ring_->setRotation(ringAngle(SM::returnStatus()->getTimeBonus()));
    wheel_ = add<Sprite>(hub, "circle_inner_circle.png");
    add<Sprite>(hub, "circle_center.png");
    add<Sprite>(hub, "circle_Arrow.png").setAnchor({0.5f, -1});

    freeSpin_ = window.addModalButton(*this, hub,
                                      {.normal = "circle_Spin_Btn_normal.png",
                                       .pressed = "circle_Spin_Btn_active.png",
                                       .disabled = "circle_Spin_Btn_disable.png"},
                                      [this] { startRotateKoleso(); });
    freeSpin_->setEnabled(canSpin);

    // The first offer stands one step left of the hub, the second right below it and the third one
    // step to the right.
    int column = -1;
    for (const WheelProduct& product : kWheelProducts)
        addOffer(window, product, column++);
}

void MegaBonusWheel::addOffer(ModalLayer& window, const WheelProduct& product, int column) {
    // The handler keeps a reference to the product, so the products must outlive this window.
    Button& button = window.addModalButton(*this, {.anchor = {0.5f, 0.5f}, .scale = uiScale()},
                                           {.normal = product.buttonFrame, .pressedScale = 0.98f},
                                           [this, &product] { zapros_MegaBonus(product); });
    // The spacing depends on the button's own size, so the button is built first and placed
    // afterwards. Column 1 lands 1.2 widths right of the hub and 3 heights below it.
    const Rect size = button.box();
    const Vec2 head = ring_->position() + Vec2{1.2f * size.width * static_cast<float>(column), 0};
    button.setPosition(head - Vec2{0, 3 * size.height});
    add<Label>({.at = head - Vec2{0, 3.62f * size.height}, .scale = 0.6f * uiScale()},
               "Pays " + std::to_string(product.multiplier) + " to 1", font::kPanel);
}

// Whatever could stop the spin is tested before the claim, because a claim uses the bonus up.
void MegaBonusWheel::startRotateKoleso() {
    if (!NativeCallListener::getListener().getConnectNetwork())
        freeSpin_->setEnabled(false);
    else if (!spinning_)
        SM::returnPrPlus()->wheelSpins().claim();
}

void MegaBonusWheel::zapros_MegaBonus(const WheelProduct& product) const {
    ParseManagerPlus& store = *SM::returnPrPlus();
    if (store.readyToBuy() && !spinning_)
        store.buyInApp(std::string(product.id));
}

void MegaBonusWheel::turn(const WheelSpin& spin) {
    spinning_ = true;
    if (spin.free)
        freeSpin_->setEnabled(false);
    playSound("Mega_bonus_koleso.wav");
    // The ring settles on the multiplier within half a second, long before the wheel stops.
    ring_->run(rotateTo(kRingSeconds, ringAngle(spin.multiplier)));
    // The turn is relative, so it is worked out from the angle at which the last spin left the
    // wheel. The prize is copied into the callback, which runs 5.3 seconds later, when `spin` may
    // be gone.
    wheel_->run(sequence(rotateBy(kSpinSeconds, turnToSector(wheel_->rotation(), spin.sector), Ease::SineOut),
                         call([this, prize = spin.prize()] { endRotateKoleso(prize); })));
}

void MegaBonusWheel::endRotateKoleso(Coins prize) {
    playSound("Mega_bonus_vipadenie_chisla.wav");
    add<ColorLayer>({}, color::kBlack, kCountingDimming).run(sequence(delay(kCountingSeconds), removeSelf()));
    // The same time as the dimming above, so the screen clears as `spinning_` falls: 5.3 + 5.1 =
    // 10.4 seconds after the start.
    run(after(kCountingSeconds, [this] { endRotateKoleso2(); }));
    EffectCollectCoinWin::createCollectCoinWin(*this, fromMiddle(0, 0.3f), prize, true);
}

} // namespace slots
