// Stands between the code under test and its file operations, to make any of them fail. A test program that uses
// this is linked with the file_faults library, whose linker options route the operations through it.
#pragma once

#include <cerrno>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace support {

/// Set while a test watches the file operations: open, fstat, read, write, fsync, close, rename and unlink.
struct FileFaults {
    /// The operation, counted from 1, that fails; 0 for none.
    std::size_t failingOperation = 0;
    /// The operations of this name fail as well: the first `timesFailing` of them.
    std::string failingName{};
    std::size_t timesFailing = std::numeric_limits<std::size_t>::max();
    /// When set, only the operations on this file are watched: by its path, or on a descriptor opened with it.
    std::string onlyFile{};
    /// What a failure gives.
    int error = ENOSPC;
    /// A failing read or fstat gives too little in place of the error: a read no bytes, as at the end of the file,
    /// and fstat a size of 0.
    bool cutsShort = false;
    /// Called before each operation: the moment at which a kill could come. Its own operations are not watched.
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
