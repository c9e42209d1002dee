// The command line of the desktop game.
#pragma once

#include "resources/Image.h"
#include "resources/PropertyList.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace desktop {

struct Options {
    std::filesystem::path dataDirectory;
    std::optional<engine::ImageSize> size;
    bool fullscreen = false;
    bool russian = false;
    bool offline = false;
    engine::Dictionary configuration;
    bool help = false;
};

/// Defaults come from the environment. Throws std::runtime_error with one line for the player when an option is bad.
[[nodiscard]] Options parseOptions(std::span<const std::string_view> arguments);
[[nodiscard]] std::string_view usage();

} // namespace desktop
