/*
 * Turns the use of an empty handle into a std::logic_error.
 */
#include "scene/Handle.h"

#include <stdexcept>

namespace engine {

void failEmptyHandle() {
    throw std::logic_error("a node is used through an empty handle");
}

} // namespace engine
