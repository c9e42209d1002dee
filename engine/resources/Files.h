// Finds files among the packaged assets and in the writable directory, and reads and replaces them whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

/// The largest file that is read, and so the largest that is written. It is far above any file of the game, so that a
/// damaged one cannot claim all memory.
inline constexpr std::uintmax_t kLargestFile = 128U << 20U;

/// Why a file's contents were not had.
struct ReadError {
    enum class Kind {
        /// Nothing is at the path.
        Missing,
        /// Something is there that cannot be read now, such as a file that gives an input or output error, for which
        /// no descriptor or memory is free, or whose read does not end at its size; or a link whose file is missing.
        /// It may pass, and is no sign of damage.
        Unreadable,
        /// The bytes are not what was asked for: more than `kLargestFile`, or no list of the kind wanted.
        Damaged,
    };
    Kind kind = Kind::Damaged;
    /// In words: the error's own, the size against the limit or the bytes read, where the XML breaks, or what is
    /// refused.
    std::string cause;
};

/// The name of the file that a path stands for: the path itself, or where its chain of symbolic links ends, which may
/// be a name that nothing holds. Empty, with the error set, for links that cannot be followed.
[[nodiscard]] std::string followLinks(const std::string& path, std::error_code& error);
[[nodiscard]] bool fileExists(const std::string& path);
/// Nothing for a file that is missing, cannot be read or is larger than `kLargestFile`. The file is read to its end,
/// whatever size it gave. A read that fails is tried again at once, a few times, unless the file is missing or too
/// large.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path, ReadError* error = nullptr);
/// Writes a temporary file, syncs it and renames it, so that the path holds the old bytes or the new at every moment.
/// A symbolic link at the path stays, and the file that it leads to is replaced, from a temporary file beside it.
/// More bytes than `kLargestFile` are not written, since they could not be read back. A failure is logged, and its
/// cause given in the error's words.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes, std::string* cause = nullptr);

} // namespace engine
