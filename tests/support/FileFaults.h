// Stands between the code under test and its file operations, to make any of them fail. A test program that uses
// this is linked with the file_faults library, whose linker options route the operations through it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace support {

/// Set while a test watches the file operations: open, write, fsync, close, rename and unlink. A failure gives ENOSPC.
struct FileFaults {
    /// The operation, counted from 1, that fails; 0 for none.
    std::size_t failingOperation = 0;
    /// Every operation of this name fails as well.
    std::string failingName{};
    /// Called before each operation: the moment at which a kill could come.
    std::function<void()> inspect{};
    std::vector<std::string> operations{};
};

/// Watches the file operations for as long as it lives. Writes are cut short, to try the loops around them.
class WatchedFiles {
public:
    explicit WatchedFiles(FileFaults& faults);
    ~WatchedFiles();
    WatchedFiles(const WatchedFiles&) = delete;
    WatchedFiles& operator=(const WatchedFiles&) = delete;
};

} // namespace support
