// The time of day, behind a seam so that a test can let hours pass in a moment.
#pragma once

#include <ctime>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the epoch.
    [[nodiscard]] virtual std::time_t now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::time_t now() const override { return std::time(nullptr); }
};

} // namespace engine
