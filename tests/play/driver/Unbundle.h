// A fixture for the download road: the real assets, except that a machine's art counts as not packaged.
#pragma once

#include <filesystem>
#include <string>

namespace play {

/// Fills `copy` with links to the files of `assets` and an atlas table of its own, in which the machine has these atlas
/// names. The second may be empty. `copy` may be the same directory as `assets`, from an earlier call.
void unbundle(const std::filesystem::path& assets, const std::filesystem::path& copy, const std::string& machine,
              const std::string& atlas, const std::string& secondAtlas);

} // namespace play
