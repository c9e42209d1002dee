/*
 * Registers a layer with the director's touch dispatcher, or takes it off again.
 */
#include "scene/Layer.h"

#include "Runtime.h"

namespace engine {

void Layer::listenForTouches(int priority, Claim claim) {
    director().touches().add(*this, priority, claim);
}

void Layer::stopListening() {
    director().touches().remove(*this);
}

} // namespace engine
