#include "foundation/HeldCallbacks.h"

namespace slots {

void Gate::pass(std::function<void()> callback) {
    held_.push_back(std::move(callback));
    runHeld();
}

void Gate::open() {
    open_ = true;
    runHeld();
}

void Gate::runHeld() {
    while (open_ && !held_.empty()) {
        // Taken out first, since it may make the host call back again.
        const std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        next();
    }
}

HeldCallbacks& HeldCallbacks::shared() {
    static HeldCallbacks callbacks;
    return callbacks;
}

} // namespace slots
