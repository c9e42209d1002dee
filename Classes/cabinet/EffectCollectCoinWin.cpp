/*
 * Builds a framed counter with running lamps and a neon light, and counts its label up to the
 * prize in a fixed number of ticks. The creator places the node in the parent; the constructor
 * then starts all the actions, and `update_gold` computes the text of each tick. With `autoRemove`
 * the parts fade out and the node removes itself; otherwise it stays until something else removes
 * it.
 */
#include "cabinet/EffectCollectCoinWin.h"

namespace slots {
namespace {

constexpr int kCounterZ = 62;
constexpr int kCounterTag = 777;
constexpr int kTicks = 40;
constexpr float kFadeSeconds = 0.25f;
constexpr float kReadingSeconds = 5;

// The stops run from 0.11 to 0.885 of the frame's width, so one sweep takes about 2.24 s before
// the light jumps back to the left.
Action sweepAcross(const Node& frame) {
    constexpr int kStops = 32;
    std::vector<Action> stops;
    stops.reserve(kStops);
    for (int stop = 0; stop < kStops; ++stop)
        stops.push_back(
            sequence(jumpTo(frame.pointAt(0.11f + 0.025f * static_cast<float>(stop), 0.52f)), delay(0.07f)));
    return sequence(std::move(stops));
}

} // namespace

void EffectCollectCoinWin::createCollectCoinWin(Node& parent, Vec2 point, Coins amount, bool autoRemove) {
    parent.add<EffectCollectCoinWin>({.at = point, .z = kCounterZ, .tag = kCounterTag}, amount, autoRemove);
}

EffectCollectCoinWin::EffectCollectCoinWin(Coins amount, bool autoRemove) : amount_(amount) {
    auto& frame = add<Sprite>({.scale = uiScale()}, "RamkaForMoney_back.png");
    auto& lamps = frame.add<Sprite>({.at = frame.pointAt(0.5f, 0.5f), .anchor = {0.5f, 0.48f}, .z = 1},
                                    "RamkaForMoney_anim_1.png");
    lamps.run(forever(animate("RamkaForMoney_anim")));
    auto& neon = frame.add<Sprite>({.at = frame.pointAt(0.11f, 0.52f), .z = 1}, "RamkaForMoney_neon.png");
    neon.run(forever(sweepAcross(frame)));
    counter_ = frame.add<Label>({.at = frame.pointAt(0.48f, 0.5f), .anchor = {0.5f, 0.55f}, .scale = 0.52f, .z = 2},
                                "0", font::kDigits);

    // Opacity is not inherited, so each part fades by itself.
    for (Node* part : std::initializer_list<Node*>{&frame, &lamps, &neon, counter_.get()}) {
        // Starts from zero, so that the fade-in has something to do.
        part->setOpacity(0);
        part->run(fadeIn(kFadeSeconds));
        if (autoRemove)
            part->run(sequence(delay(kReadingSeconds), fadeOut(kFadeSeconds)));
    }

    // The forty ticks are over within four seconds, before the fade-out begins at five.
    run(schedule(0.1f, 0.09f, kTicks, [this] { update_gold(); }));
    // Waits for the reading time and the fade, so the node goes only when its parts are invisible.
    if (autoRemove)
        run(sequence(delay(kReadingSeconds + kFadeSeconds), removeSelf()));
}

// For 1005, `whole` is 25 and `rest` is 5: tick 20 shows 500 + 2 = 502, and tick 40 shows 1000 + 5
// = 1005.
void EffectCollectCoinWin::update_gold() {
    playSound("wins_schetchik_viigriha1.wav");
    ++ticks_;
    // Divided before it is multiplied, so that no amount is too large, and the last tick is exact.
    const std::int64_t whole = amount_.value() / kTicks;
    const std::int64_t rest = amount_.value() % kTicks;
    counter_->setText(std::to_string(whole * ticks_ + rest * ticks_ / kTicks));
}

} // namespace slots
