#include "VirtualDisplay.h"

#include <sstream>

namespace desktop {
namespace {

constexpr std::size_t kBitsPerPixelField = 11;
constexpr std::size_t kBytesPerRowField = 12;

/// The header of a window dump is a row of 32-bit big-endian numbers.
std::size_t headerField(std::string_view dump, std::size_t index) {
    std::size_t value = 0;
    for (const char byte : dump.substr(4 * index, 4))
        value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

/// The first whole line that is a number; empty if there is none.
std::string lineOfDigits(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            return line;
    }
    return "";
}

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
    std::string number;
    if (!eventually([&] { return !(number = lineOfDigits(server_.output())).empty(); }))
        throw std::runtime_error("Xvfb did not start: " + server_.output());
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

void VirtualDisplay::drive(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    outputOf(arguments);
}

void VirtualDisplay::click(int x, int y) const {
    drive({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

engine::Image VirtualDisplay::capture() const {
    const std::string dump = outputOf({"xwd", "-root", "-silent"});
    const std::size_t pixelBytes = headerField(dump, kBitsPerPixelField) / 8;
    const std::size_t rowBytes = headerField(dump, kBytesPerRowField);

    // A dump ends with its rows, in which each pixel begins with blue, green and red.
    engine::Image image{size_.width, size_.height, {}};
    for (std::size_t row = dump.size() - rowBytes * size_.height; row < dump.size(); row += rowBytes) {
        for (int column = 0; column < size_.width; ++column) {
            const auto pixel = std::string_view(dump).substr(row + column * pixelBytes, 3);
            image.rgba.insert(image.rgba.end(), pixel.rbegin(), pixel.rend());
            image.rgba.push_back(255);
        }
    }
    return image;
}

} // namespace desktop
