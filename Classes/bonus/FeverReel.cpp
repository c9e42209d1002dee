/*
 * Scrolls six sprites endlessly by moving the lowest to the top whenever it drops out of view,
 * keeping symbols_ sorted by height. To stop on a given symbol, bringIn must come first, then roll
 * until hasArrived, then settle.
 */
#include "bonus/FeverReel.h"

#include "bonus/Stagecraft.h"

#include <algorithm>

namespace slots {
namespace {

constexpr float kPitch = 0.2f;
constexpr float kTravelPerTick = 0.03f;
constexpr float kWrapHeight = 0.3f;
constexpr float kArrivalHeight = 0.4f;

bool isBelow(const Node& node, float height) {
    return node.position().y < height * winHeight();
}

} // namespace

FeverReel::FeverReel(const FeverFrames& frames, float height) : frames_(frames) {
    for (Handle<Sprite>& symbol : symbols_)
        symbol = add<Sprite>({.scale = uiScale()}, frames_.at(randomBelow(fever::kSymbolCount)));
    settle(height, 0);
}

void FeverReel::roll() {
    for (const Handle<Sprite>& symbol : symbols_)
        symbol->setPosition(symbol->position() - upBy(kTravelPerTick));
    // A tick moves 0.03, far less than the 0.2 between symbols, so one wrap per tick is enough.
    if (isBelow(*symbols_.front(), kWrapHeight)) {
        symbols_.front()->setPosition(symbols_.back()->position() + upBy(kPitch));
        std::rotate(symbols_.begin(), symbols_.begin() + 1, symbols_.end());
    }
}

void FeverReel::bringIn(int symbol) {
    // A handle, unlike an index, still follows the symbol after roll rotates the array.
    watched_ = symbols_.back();
    watched_->setFrame(frames_.at(symbol));
}

bool FeverReel::hasArrived() const {
    return watched_ && isBelow(*watched_, kArrivalHeight);
}

void FeverReel::settle(float height, float seconds) {
    watched_ = {};
    // A watched symbol stops just below 0.4, when the one beneath has already wrapped, so it is
    // the first here and lands at `height`.
    for (const Handle<Sprite>& symbol : symbols_) {
        if (seconds > 0)
            symbol->run(moveTo(seconds, upBy(height)));
        else
            symbol->setPosition(upBy(height));
        height += kPitch;
    }
}

} // namespace slots
