#include "resources/Files.h"

#include "core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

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
/// A file has one writer, so no other save can be using the name.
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

/// Closes a descriptor that is only read, whose closing can lose nothing.
class ReadDescriptor {
public:
    explicit ReadDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~ReadDescriptor() { ::close(descriptor_); }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;

    [[nodiscard]] int get() const { return descriptor_; }

private:
    int descriptor_;
};

constexpr int kReadAttempts = 3;
/// The reads in a row that a signal may interrupt; a signal at every read would hold the game up for ever.
constexpr int kInterruptedReads = 10;

std::optional<std::string> readFailure(ReadError& error, ReadError::Kind kind, std::string cause) {
    error = {kind, std::move(cause)};
    return std::nullopt;
}

/// Only a name that nothing holds is missing. A link that leads nowhere is not: its file may be on a disk that is not
/// mounted now.
std::optional<std::string> missingFile(const std::string& path, ReadError& error) {
    std::error_code status;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, status)))
        return readFailure(error, ReadError::Kind::Missing, std::strerror(ENOENT));
    std::error_code unfollowed;
    const std::string file = followLinks(path, unfollowed);
    return readFailure(error, ReadError::Kind::Unreadable,
                       "it is a link to " + (unfollowed ? std::string("a file") : file) + ", which is missing");
}

/// Reads to the end, wherever the size put it, and no further than one byte past `kLargestFile`.
std::optional<std::string> readToEnd(int descriptor, std::uintmax_t size, ReadError& error) {
    using Kind = ReadError::Kind;
    // One byte more than the size, to see the end where it should be.
    std::string bytes(size + 1, '\0');
    std::size_t had = 0;
    int interruptions = 0;
    while (had <= kLargestFile) {
        if (had == bytes.size())
            bytes.resize(std::min<std::size_t>(2 * had, kLargestFile + 1));
        const ssize_t got = ::read(descriptor, &bytes[had], bytes.size() - had);
        if (got > 0) {
            had += static_cast<std::size_t>(got);
            interruptions = 0;
        } else if (got == 0) {
            break;
        } else if (errno != EINTR || ++interruptions == kInterruptedReads) {
            return readFailure(error, Kind::Unreadable, std::strerror(errno));
        }
    }
    if (had > kLargestFile)
        return readFailure(error, Kind::Damaged,
                           "it holds more than the " + std::to_string(kLargestFile) + " bytes that are read");
    // The game replaces a file by a rename and never writes one in place, so a read that ends elsewhere than at the
    // size is a fault of the moment, and no sign of damage.
    if (had != size)
        return readFailure(error, Kind::Unreadable,
                           "its size gave " + std::to_string(size) + " bytes, but " + std::to_string(had) +
                               " were read");
    bytes.resize(had);
    return bytes;
}

std::optional<std::string> readOnce(const std::string& path, ReadError& error) {
    using Kind = ReadError::Kind;
    // Not blocking, so that a pipe at the name cannot hold the game up; a file is read the same either way.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0)
        return errno == ENOENT ? missingFile(path, error) : readFailure(error, Kind::Unreadable, std::strerror(errno));
    const ReadDescriptor descriptor(opened);

    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        return readFailure(error, Kind::Unreadable, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return readFailure(error, Kind::Unreadable, S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "not a file");
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > kLargestFile)
        return readFailure(error, Kind::Damaged,
                           "its " + std::to_string(size) + " bytes are more than the " + std::to_string(kLargestFile) +
                               " that are read");
    try {
        return readToEnd(descriptor.get(), size, error);
    } catch (const std::bad_alloc&) {
        return readFailure(error, Kind::Unreadable, std::strerror(ENOMEM));
    }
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

std::string followLinks(const std::string& path, std::error_code& error) {
    // As many as the system follows in one path.
    constexpr int kMostLinks = 40;
    std::filesystem::path name = path;
    for (int link = 0; link <= kMostLinks; ++link) {
        std::error_code status;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(name, status)))
            return name.string();
        const std::filesystem::path target = std::filesystem::read_symlink(name, error);
        if (error)
            return {};
        // A relative target is read from the link's own folder, as the system reads it; an absolute one is whole.
        name = name.parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path, ReadError* error) {
    ReadError failure;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (auto bytes = readOnce(path, failure))
            return bytes;
        if (failure.kind != ReadError::Kind::Unreadable)
            break;
    }
    if (error)
        *error = std::move(failure);
    return std::nullopt;
}

bool replaceFile(const std::string& path, std::string_view bytes, std::string* cause) {
    if (bytes.size() > kLargestFile) {
        logLine("Cannot write %s: its %zu bytes are more than the %ju that are read back", path.c_str(), bytes.size(),
                kLargestFile);
        if (cause)
            *cause = "its " + std::to_string(bytes.size()) + " bytes are more than can be read back";
        return false;
    }
    // A link at the name stays, and the file that it leads to is replaced from beside that file, in its file system.
    std::error_code unfollowed;
    const std::string file = followLinks(path, unfollowed);
    if (unfollowed) {
        logLine("Cannot write %s: %s", path.c_str(), unfollowed.message().c_str());
        if (cause)
            *cause = unfollowed.message();
        return false;
    }
    const std::string temporary = file + ".tmp";
    const auto fail = [&](const std::string& name, int error) {
        logLine("Cannot write %s: %s", name.c_str(), std::strerror(error));
        if (cause)
            *cause = std::strerror(error);
        ::unlink(temporary.c_str());
        return false;
    };
    if (const int error = writeAndSync(temporary, bytes))
        return fail(temporary, error);
    if (std::rename(temporary.c_str(), file.c_str()) != 0)
        return fail(file, errno);
    return true;
}

} // namespace engine
