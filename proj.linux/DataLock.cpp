/*
 * Takes an exclusive lock on a file named "lock" in the data directory and holds it as long as the
 * object lives. The lock belongs to the open descriptor, not to the file's presence, so a file
 * left from an earlier run does no harm.
 */
#include "DataLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

int openLockFile(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error) {
        // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and the
        // lock with it.
        const int descriptor = ::open((directory / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, DEFFILEMODE);
        if (descriptor >= 0)
            return descriptor;
        error.assign(errno, std::generic_category());
    }
    throw std::system_error(error, "cannot keep the saved game in " + directory.string());
}

} // namespace

DataLock::DataLock(const std::filesystem::path& directory) : descriptor_(openLockFile(directory)) {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved before close, which may change errno. The close is needed because a constructor that
    // throws gets no destructor call.
    const int reason = errno;
    ::close(descriptor_);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error("another copy of the game is using " + directory.string());
    throw std::system_error(reason, std::generic_category(), "cannot lock " + directory.string());
}

DataLock::~DataLock() {
    ::close(descriptor_);
}

} // namespace desktop
