#include "AssetFixture.h"

#include <cerrno>

#include <sys/types.h>

namespace {

/// Set while a test watches the file operations.
struct Watch {
    std::size_t failingOperation = 0;
    /// Called before each operation: the moment at which a kill could come.
    std::function<void()> inspect;
    std::vector<std::string> operations{};
};
Watch* watch = nullptr;

bool fails(const char* operation) {
    if (!watch)
        return false;
    watch->inspect();
    watch->operations.emplace_back(operation);
    errno = ENOSPC;
    return watch->operations.size() == watch->failingOperation;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's --wrap option prescribes these names.
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return fails("open") ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    constexpr size_t kShortWrite = 4;
    return fails("write") ? -1 : __real_write(descriptor, bytes, watch ? std::min(count, kShortWrite) : count);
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
}
// NOLINTEND(bugprone-reserved-identifier)

namespace engine {
namespace {

using FileAccess = AssetFixture;

TEST_F(FileAccess, AReplacementThatFailsAtAnyOperationLeavesTheOldFileWhole) {
    const std::vector<std::string> operations{"open", "write", "write", "fsync", "close", "rename"};
    const std::string path = folder.write("save", "old");
    const auto expectOld = [&] { EXPECT_EQ(readFile(path), "old"); };
    const auto replaceUnder = [&](Watch& active) {
        watch = &active;
        const bool replaced = replaceFile(path, "newer");
        watch = nullptr;
        return replaced;
    };

    for (std::size_t failing = 1; failing <= operations.size(); ++failing) {
        SCOPED_TRACE(operations[failing - 1]);
        Watch failure{.failingOperation = failing, .inspect = expectOld};
        EXPECT_FALSE(replaceUnder(failure));
        expectOld();
        expectOneLogLineNaming(path);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }

    Watch success{.inspect = expectOld};
    EXPECT_TRUE(replaceUnder(success));
    EXPECT_EQ(success.operations, operations);
    EXPECT_EQ(readFile(path), "newer");
}

TEST_F(FileAccess, LooksAmongTheAssetsFirstAndFindsOnlyFiles) {
    std::filesystem::create_directory(files().writableDirectory());
    const auto asset = folder.write("both", "");
    folder.write("writable/both", "");
    const auto download = folder.write("writable/download", "");
    EXPECT_EQ(files().find("both"), asset);
    EXPECT_EQ(files().find("download"), download);
    EXPECT_FALSE(files().find("writable"));
    EXPECT_FALSE(readFile(folder.path()));
}

} // namespace
} // namespace engine
