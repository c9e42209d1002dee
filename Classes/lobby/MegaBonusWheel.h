// The content of the wheel's window: the wheel ("koleso") in its ring of multipliers, the free spin and the spins for
// sale. It only asks for spins and shows them; WheelSpins and the purchase steps pay them.
#pragma once

#include "foundation/Prelude.h"
#include "lobby/WheelRules.h"

namespace slots {

class ModalLayer;
struct WheelProduct;

class MegaBonusWheel : public Node {
public:
    /// `window` is to be its parent; `canSpin` enables the free spin.
    MegaBonusWheel(ModalLayer& window, bool canSpin);

    /// From the start of a spin until its prize has been counted.
    [[nodiscard]] bool spinning() const { return spinning_; }
    void turn(const WheelSpin& spin);

private:
    void addOffer(ModalLayer& window, const WheelProduct& product, int column);

    /// The central button's action.
    void startRotateKoleso();
    /// The request ("zapros") to buy a spin.
    void zapros_MegaBonus(const WheelProduct& product) const;
    void endRotateKoleso(Coins prize);
    void endRotateKoleso2() { spinning_ = false; }

    Handle<Sprite> ring_;
    Handle<Sprite> wheel_;
    Handle<Button> freeSpin_;
    bool spinning_ = false;
};

} // namespace slots
