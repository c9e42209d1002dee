#include "support/FileFaults.h"

#include <algorithm>
#include <cerrno>

#include <sys/types.h>

namespace support {
namespace {

FileFaults* watch = nullptr;

bool fails(const char* operation) {
    if (!watch)
        return false;
    if (watch->inspect)
        watch->inspect();
    watch->operations.emplace_back(operation);
    errno = ENOSPC;
    return watch->operations.size() == watch->failingOperation || watch->failingName == operation;
}

} // namespace

WatchedFiles::WatchedFiles(FileFaults& faults) {
    watch = &faults;
}

WatchedFiles::~WatchedFiles() {
    watch = nullptr;
}

} // namespace support

using support::fails;

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's --wrap option prescribes these names.
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return fails("open") ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    constexpr size_t kShortWrite = 4;
    const bool watched = support::watch != nullptr;
    return fails("write") ? -1 : __real_write(descriptor, bytes, watched ? std::min(count, kShortWrite) : count);
}
int __wrap_fsync(int descriptor) {
    return fails("fsync") ? -1 : __real_fsync(descriptor);
}
int __wrap_close(int descriptor) {
    const int result = __real_close(descriptor);
    return fails("close") ? -1 : result;
}
int __wrap_rename(const char* from, const char* to) {
    return fails("rename") ? -1 : __real_rename(from, to);
}
int __wrap_unlink(const char* path) {
    return fails("unlink") ? -1 : __real_unlink(path);
}
}
// NOLINTEND(bugprone-reserved-identifier)
