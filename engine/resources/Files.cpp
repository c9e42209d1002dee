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

/// The error of the first operation that failed, or 0.
int writeAndSync(const std::string& path, std::string_view bytes) {
    const int descriptor = createTemporary(path);
    if (descriptor < 0)
        return errno;
    const int error = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0 ? 0 : errno;
    return ::close(descriptor) != 0 && error == 0 ? errno : error;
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
    if (bytes.size() > kLargestFile) {
        logLine("Cannot write %s: its %zu bytes are more than the %ju that are read back", path.c_str(), bytes.size(),
                kLargestFile);
        return false;
    }
    const std::string temporary = path + ".tmp";
    const auto fail = [&](const std::string& name, int error) {
        logLine("Cannot write %s: %s", name.c_str(), std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    };
    if (const int error = writeAndSync(temporary, bytes))
        return fail(temporary, error);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(path, errno);
    return true;
}

} // namespace engine
