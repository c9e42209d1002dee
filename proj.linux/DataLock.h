// Keeps a second copy of the game away from a data directory, where the two would overwrite each other's saves. The
// system lifts the lock when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace desktop {

class DataLock {
public:
    /// Makes the directory if need be. Throws std::runtime_error when it is in use or cannot be written.
    explicit DataLock(const std::filesystem::path& directory);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

private:
    int descriptor_;
};

} // namespace desktop
