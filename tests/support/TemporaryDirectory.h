// A fresh directory that is removed, with all that it holds, when this goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

class TemporaryDirectory {
public:
    TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "slots-XXXXXX") {
        if (!::mkdtemp(path_.data()))
            throw std::runtime_error("cannot make " + path_);
        path_ += '/';
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    /// Ends in a separator.
    [[nodiscard]] const std::string& path() const { return path_; }

    /// Returns the file's full path.
    std::string write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ + name, std::ios::binary) << bytes;
        return path_ + name;
    }

private:
    std::string path_;
};

} // namespace support
