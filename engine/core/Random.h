// The two random generators, behind a seam so that a test can choose what they draw.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    virtual ~Random() = default;

    /// Any 32-bit value.
    [[nodiscard]] virtual std::uint32_t arc4random() = 0;
    /// A value from 0 to 2^31 - 1.
    [[nodiscard]] virtual std::int32_t lrand48() = 0;
};

/// The C library's generators. It seeds `lrand48`, which would otherwise replay the same values at every launch.
class SystemRandom final : public Random {
public:
    SystemRandom();

    std::uint32_t arc4random() override;
    std::int32_t lrand48() override;
};

} // namespace engine
