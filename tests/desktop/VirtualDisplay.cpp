#include "VirtualDisplay.h"

#include <regex>

namespace desktop {
namespace {

std::string outputOf(const std::vector<std::string>& command) {
    Process process(command);
    if (process.finish() != 0)
        throw std::runtime_error(command.front() + " failed: " + process.output());
    return process.output();
}

} // namespace

VirtualDisplay::VirtualDisplay(engine::ImageSize size)
    : size_(size), server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                            std::to_string(size.width) + "x" + std::to_string(size.height) + "x24"}) {
    // The server picks a free number, and prints it once it is ready.
    const std::regex numberLine(R"((?:^|\n)(\d+)\n)");
    std::string output;
    std::smatch number;
    if (!eventually([&] { return std::regex_search(output = server_.output(), number, numberLine); }))
        throw std::runtime_error("Xvfb did not start: " + output);
    ::setenv("DISPLAY", (":" + number.str(1)).c_str(), 1);
}

void VirtualDisplay::drive(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    outputOf(arguments);
}

void VirtualDisplay::click(int x, int y) const {
    drive({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

engine::Image VirtualDisplay::capture() const {
    // A dump ends with the pixels, each as blue, green, red and a spare byte.
    const std::string dump = outputOf({"xwd", "-root", "-silent"});
    const std::ptrdiff_t bytes = std::ptrdiff_t{4} * size_.width * size_.height;
    if (std::ssize(dump) < bytes)
        throw std::runtime_error("the dump of the display is too short");
    engine::Image image{size_.width, size_.height, {dump.end() - bytes, dump.end()}};
    for (auto pixel = image.rgba.begin(); pixel != image.rgba.end(); pixel += 4) {
        std::swap(pixel[0], pixel[2]);
        pixel[3] = 255;
    }
    return image;
}

} // namespace desktop
