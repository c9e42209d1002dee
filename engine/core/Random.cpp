/*
 * Forwards to the C library's generators, after seeding the one behind lrand48 from arc4random.
 */
#include "core/Random.h"

#include <cstdlib>

namespace engine {

SystemRandom::SystemRandom() {
    ::srand48(static_cast<long>(::arc4random()));
}

std::uint32_t SystemRandom::arc4random() {
    return ::arc4random();
}

std::int32_t SystemRandom::lrand48() {
    return static_cast<std::int32_t>(::lrand48());
}

} // namespace engine
