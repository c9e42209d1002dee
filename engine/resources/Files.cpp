#include "resources/Files.h"

#include "core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// Far above any file of the game, so that a damaged one cannot claim all memory.
constexpr std::uintmax_t kLargestFile = 128U << 20U;

std::string withSeparator(std::string directory) {
    if (directory.empty())
        return "./";
    if (!directory.ends_with('/'))
        directory += '/';
    return directory;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// The file is made afresh and a link is never followed, so that nothing planted at the name can redirect the write.
/// Whatever else holds the name (a link, or the file of a save that was killed) is removed first; a folder is not.
/// The writable directory has one writer, so no other save can be using the name.
int createTemporary(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = ::open(path.c_str(), kFlags, DEFFILEMODE);
    if (descriptor < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
        descriptor = ::open(path.c_str(), kFlags, DEFFILEMODE);
    return descriptor;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const int descriptor = createTemporary(path);
    if (descriptor < 0)
        return false;
    const bool synced = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

} // namespace

Files::Files(std::string assetDirectory, std::string writableDirectory)
    : assetDirectory_(withSeparator(std::move(assetDirectory))),
      writableDirectory_(withSeparator(std::move(writableDirectory))) {}

std::optional<std::string> Files::find(std::string_view name) const {
    for (std::string path : {assetDirectory_, writableDirectory_}) {
        path += name;
        if (fileExists(path))
            return path;
    }
    return std::nullopt;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    if (writeAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    logLine("Cannot write %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

} // namespace engine
