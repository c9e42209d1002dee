#include "AssetFixture.h"
#include "support/FileFaults.h"

namespace engine {
namespace {

using FileAccess = AssetFixture;
using support::FileFaults;

/// Whatever may hold the temporary name when a replacement begins, and the operations that it takes then.
struct Planted {
    const char* what;
    std::function<void(const std::string& temporary)> plant;
    std::vector<std::string> operations;
};

TEST_F(FileAccess, AReplacementThatFailsAtAnyOperationLeavesTheOldFileAndAllElseWhole) {
    const std::vector<std::string> fresh{"open", "write", "write", "fsync", "close", "rename"};
    std::vector<std::string> replacing{"open", "unlink"};
    replacing.insert(replacing.end(), fresh.begin(), fresh.end());

    const support::TemporaryDirectory elsewhere;
    const std::string precious = elsewhere.write("precious", "keep");
    const std::string absent = elsewhere.path() + "absent";
    const std::string path = folder.write("save", "old");
    const Planted cases[] = {
        {"nothing", [](const std::string&) {}, fresh},
        {"a link to a file", [&](const std::string& name) { std::filesystem::create_symlink(precious, name); },
         replacing},
        {"a dangling link", [&](const std::string& name) { std::filesystem::create_symlink(absent, name); }, replacing},
        {"a killed save's file", [](const std::string& name) { std::ofstream(name) << "half"; }, replacing},
    };
    const auto expectOld = [&] {
        EXPECT_EQ(readFile(path), "old");
        EXPECT_EQ(readFile(precious), "keep");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(absent)));
    };
    const auto replaceUnder = [&](FileFaults& faults) {
        const support::WatchedFiles watched(faults);
        return replaceFile(path, "newer");
    };

    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.what);
        for (std::size_t failing = 1; failing <= planted.operations.size(); ++failing) {
            SCOPED_TRACE(planted.operations[failing - 1]);
            planted.plant(path + ".tmp");
            FileFaults failure{.failingOperation = failing, .inspect = expectOld};
            EXPECT_FALSE(replaceUnder(failure));
            expectOld();
            expectOneLogLineNaming(path);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
        }

        planted.plant(path + ".tmp");
        FileFaults success{.inspect = expectOld};
        EXPECT_TRUE(replaceUnder(success));
        EXPECT_EQ(success.operations, planted.operations);
        EXPECT_EQ(readFile(path), "newer");
        EXPECT_EQ(readFile(precious), "keep");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(absent)));
        folder.write("save", "old");
    }
}

TEST_F(FileAccess, AFolderAtTheTemporaryNameIsLeftAndFailsTheReplacement) {
    const std::string path = folder.write("save", "old");
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(replaceFile(path, "newer"));
    expectOneLogLineNaming(path + ".tmp: Is a directory");
    EXPECT_EQ(readFile(path), "old");
    EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp"));
}

TEST_F(FileAccess, WritesNoFileLargerThanItReads) {
    const std::string path = folder.write("save", "old");
    EXPECT_FALSE(replaceFile(path, std::string(kLargestFile + 1, 'x')));
    expectOneLogLineNaming(path);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    std::filesystem::resize_file(path, kLargestFile);
    EXPECT_EQ(readFile(path).value_or("").size(), kLargestFile);
    std::filesystem::resize_file(path, kLargestFile + 1);
    EXPECT_FALSE(readFile(path));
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
