/*
 * Replaces file operations at link time: calls to open() arrive in __wrap_open(), and
 * __real_open() reaches the system's own. Each wrapper asks watched() whether the call concerns
 * the test, then fails(), which records the operation and decides its fate. WatchedFiles switches
 * this on through the global watch; its destructor clears the pointer rather than restoring an
 * earlier one, so two must not overlap.
 */
#include "support/FileFaults.h"

#include <algorithm>
#include <set>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>

namespace support {
namespace {

FileFaults* watch = nullptr;
/// The descriptors open on the file that is watched alone.
std::set<int> watchedDescriptors;

// Paths are compared as text, so another spelling of the same file does not match.
bool watched(const char* path) {
    return watch && (watch->onlyFile.empty() || watch->onlyFile == path);
}

bool watched(int descriptor) {
    return watch && (watch->onlyFile.empty() || watchedDescriptors.contains(descriptor));
}

// Call it only after watched() has returned true, as it dereferences watch. The operation is
// recorded before the tests, so the first one has number 1 and a failingOperation of 0 never
// matches. With failingName "write" and timesFailing 2, the first two writes fail and the third
// goes through.
bool fails(const char* operation) {
    // What the inspection does is not the code under test's.
    FileFaults* const faults = std::exchange(watch, nullptr);
    if (faults->inspect)
        faults->inspect();
    watch = faults;
    faults->operations.emplace_back(operation);
    const bool failing =
        faults->operations.size() == faults->failingOperation ||
        (faults->failingName == operation &&
         static_cast<std::size_t>(std::ranges::count(faults->operations, operation)) <= faults->timesFailing);
    errno = faults->error;
    return failing;
}

} // namespace

WatchedFiles::WatchedFiles(FileFaults& faults) {
    watch = &faults;
    // Descriptor numbers are reused, so those of an earlier watch must not linger.
    watchedDescriptors.clear();
}

WatchedFiles::~WatchedFiles() {
    watch = nullptr;
}

} // namespace support

using support::fails;
using support::watched;

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's --wrap option prescribes these names.
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
int __real_fstat(int descriptor, struct stat* status);
ssize_t __real_read(int descriptor, void* bytes, size_t count);
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, mode_t mode) {
    if (!watched(path))
        return __real_open(path, flags, mode);
    if (fails("open"))
        return -1;
    const int descriptor = __real_open(path, flags, mode);
    if (descriptor >= 0 && support::watch && !support::watch->onlyFile.empty())
        support::watchedDescriptors.insert(descriptor);
    return descriptor;
}
int __wrap_fstat(int descriptor, struct stat* status) {
    if (!watched(descriptor) || !fails("fstat"))
        return __real_fstat(descriptor, status);
    if (!support::watch->cutsShort)
        return -1;
    const int result = __real_fstat(descriptor, status);
    status->st_size = 0;
    return result;
}
ssize_t __wrap_read(int descriptor, void* bytes, size_t count) {
    if (!watched(descriptor) || !fails("read"))
        return __real_read(descriptor, bytes, count);
    return support::watch->cutsShort ? 0 : -1;
}
ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    constexpr size_t kShortWrite = 4;
    if (!watched(descriptor))
        return __real_write(descriptor, bytes, count);
    // Each call passes on at most 4 bytes, so writing 10 takes three calls, 4, 4 and 2, and each
    // counts as an operation.
    return fails("write") ? -1 : __real_write(descriptor, bytes, std::min(count, kShortWrite));
}
int __wrap_fsync(int descriptor) {
    return watched(descriptor) && fails("fsync") ? -1 : __real_fsync(descriptor);
}
// The descriptor is really closed even when a failure is reported, so none leaks. watched() must
// be asked before the number is erased, and fails() comes last so that its errno stands.
int __wrap_close(int descriptor) {
    const bool watching = watched(descriptor);
    support::watchedDescriptors.erase(descriptor);
    const int result = __real_close(descriptor);
    return watching && fails("close") ? -1 : result;
}
int __wrap_rename(const char* from, const char* to) {
    return (watched(from) || watched(to)) && fails("rename") ? -1 : __real_rename(from, to);
}
int __wrap_unlink(const char* path) {
    return watched(path) && fails("unlink") ? -1 : __real_unlink(path);
}
}
// NOLINTEND(bugprone-reserved-identifier)
