// An X display of a test's own, on which every program started afterwards opens its window.
#pragma once

#include "Process.h"
#include "resources/Image.h"

namespace desktop {

class VirtualDisplay {
public:
    explicit VirtualDisplay(engine::ImageSize size);

    /// Runs xdotool with these arguments.
    void drive(std::vector<std::string> arguments) const;
    /// Pixels from the display's top-left corner.
    void click(int x, int y) const;
    [[nodiscard]] engine::Image capture() const;

private:
    engine::ImageSize size_;
    Process server_;
};

} // namespace desktop
