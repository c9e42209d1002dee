// Finds files among the packaged assets and in the writable directory, and reads and replaces them whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    Files(std::string assetDirectory, std::string writableDirectory);

    /// Both directories end in a separator.
    [[nodiscard]] const std::string& assetDirectory() const { return assetDirectory_; }
    [[nodiscard]] const std::string& writableDirectory() const { return writableDirectory_; }

    /// The full path of a file name: among the assets first, then in the writable directory.
    [[nodiscard]] std::optional<std::string> find(std::string_view name) const;

private:
    std::string assetDirectory_;
    std::string writableDirectory_;
};

[[nodiscard]] bool fileExists(const std::string& path);
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);
/// Writes a temporary file, syncs it and renames it, so that the path holds the old bytes or the new at every moment.
/// A failure is logged.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace engine
