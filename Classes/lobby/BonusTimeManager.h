// The two-hourly time bonus as the lobby's round button shows it: offline, counting down or ready. It lives for the
// whole run, so the countdown goes on while there is no lobby.
#pragma once

#include "foundation/Prelude.h"

#include <memory>
#include <string>

namespace slots {

class BonusTimeManager : public Node {
public:
    /// What `TimeBonus` takes besides a number of seconds.
    static constexpr int kOffline = -1;
    static constexpr int kReady = 0;

    /// The button with its label, for a new lobby to place.
    [[nodiscard]] std::unique_ptr<Node> createBTN();
    void removeBTN();

    void TimeBonus(int seconds);
    void animationBtnBonus(bool on);

    /// The button's action: opens the wheel.
    void collectBonus() const;
    /// Credits and saves the prize of a free spin.
    void collectMegaBonus(Coins coins);

private:
    void RunTime();
    void showText(std::string text);

    bool requestPending_ = false;
    bool ready_ = false;
    int secondsLeft_ = 0;
    Handle<Button> button_;
    Handle<Label> label_;
};

} // namespace slots
