// Reads frames from files: a whole image, or a sheet.
//
// A sheet is a property list and the ".png" file of the same name. Its dictionary `frames` has an entry for each name:
//
//     x, y, width, height          the stored pixels, from the texture's top-left corner
//     left, top                    the transparent margin that was trimmed off (0 when absent)
//     sourceWidth, sourceHeight    the untrimmed size (when absent, nothing was trimmed on the far sides)
//     density                      pixels per design unit (1 when absent)
#pragma once

#include "resources/Assets.h"

#include <optional>

namespace engine {

using FramesByName = std::map<std::string, FramePtr, std::less<>>;

/// Nothing, after one log line, when either file or any one frame is unsound.
[[nodiscard]] std::optional<FramesByName> readSheet(const std::string& plistPath);
/// One pixel to the design unit. Null, after one log line, when the file cannot be read.
[[nodiscard]] FramePtr readImageFrame(std::string_view name, const std::string& path);

} // namespace engine
