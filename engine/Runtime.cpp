/*
 * Keeps a pointer to the one living Runtime, through which the free functions reach its parts;
 * without one they throw.
 */
#include "Runtime.h"

#include <stdexcept>

namespace engine {
namespace {

Runtime* current = nullptr;

Runtime& runtime() {
    if (!current)
        throw std::logic_error("the engine is used without a Runtime");
    return *current;
}

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), files_(options_.assetDirectory, options_.writableDirectory), assets_(files_),
      director_(std::make_unique<Director>()) {
    if (current)
        throw std::logic_error("there is a Runtime already");
    current = this;
}

Runtime::~Runtime() {
    // The director goes first, while `current` is still set, so that destructors in its scene can
    // still call the free functions instead of making them throw.
    director_.reset();
    current = nullptr;
}

Director& director() {
    return *runtime().director_;
}
Assets& assets() {
    return runtime().assets_;
}
const Files& files() {
    return runtime().files_;
}
AudioOutput& audio() {
    return *runtime().options_.audio;
}
const Clock& wallClock() {
    return *runtime().options_.clock;
}
Random& rng() {
    return *runtime().options_.random;
}

} // namespace engine
