// A GL context with no window, current while it lives, for screenshots and for tests that read pixels back.
#pragma once

#include "resources/Image.h"

#include <memory>

namespace engine {

class OffscreenSurface {
public:
    /// Throws std::runtime_error when the machine offers no such context.
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();

    [[nodiscard]] Image readPixels() const;

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace engine
