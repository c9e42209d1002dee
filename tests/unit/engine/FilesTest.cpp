/*
 * Puts faults under replaceFile and readFile and checks what is left on disk, what is logged and
 * how often a file is opened. FileFaults says which operation fails and notes the operations made.
 * A WatchedFiles object applies it while it lives, so the tests keep that object in a small scope
 * around the one call and check the outcome outside. A replacement is written under the target's
 * name with .tmp added and then renamed, so the old content stays whole until the last operation.
 */
#include "AssetFixture.h"
#include "support/FileFaults.h"

#include <cstring>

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
    // With a free temporary name a replacement takes six operations. When the name is taken, the
    // first open fails and the name is unlinked before the six begin, which makes eight.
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
    // A write that followed a planted link would change precious or create absent. symlink_status
    // does not follow links, so even a dangling link left at that name would be noticed.
    const auto expectOld = [&] {
        EXPECT_EQ(readFile(path), "old");
        EXPECT_EQ(readFile(precious), "keep");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(absent)));
    };
    const auto replaceUnder = [&](FileFaults& faults) {
        // The faults end with this scope, so the checks made after the call are neither noted nor
        // made to fail.
        const support::WatchedFiles watched(faults);
        return replaceFile(path, "newer");
    };

    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.what);
        // Each operation fails in turn, counted from 1: six runs with a free name, eight with a
        // taken one.
        for (std::size_t failing = 1; failing <= planted.operations.size(); ++failing) {
            SCOPED_TRACE(planted.operations[failing - 1]);
            planted.plant(path + ".tmp");
            FileFaults failure{.failingOperation = failing, .inspect = expectOld};
            EXPECT_FALSE(replaceUnder(failure));
            expectOld();
            expectOneLogLineNaming(path);
            // Only save is left, so the temporary name is free again whichever operation failed.
            // The next plant relies on that, because create_symlink throws when the name exists.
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

TEST_F(FileAccess, AReplacementThroughALinkReplacesTheFileThatItLeadsToFromBesideItAndKeepsTheLink) {
    namespace fs = std::filesystem;
    const support::TemporaryDirectory elsewhere;
    const std::string path = folder.path() + "save";
    const std::string middle = folder.path() + "middle";
    // Each link from the path on, and what it holds.
    const std::vector<std::pair<std::string, fs::path>> chains[] = {
        {{path, elsewhere.path() + "save"}},
        {{path, fs::relative(elsewhere.path() + "save", folder.path())}},
        {{path, "middle"}, {middle, elsewhere.path() + "save"}},
        {{path, elsewhere.path() + "missing"}},
        {{path, elsewhere.path() + "unmounted/save"}},
    };
    // The chains cover an absolute link, a relative one, a link to a link, a target that does not
    // exist yet and a target whose folder is missing.
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.back().second);
        // Joining a path to an absolute one gives the absolute one, so this finds the target for
        // both kinds of link; a relative link counts from the folder it lies in.
        const fs::path target = fs::path(chain.back().first).parent_path() / chain.back().second;
        elsewhere.write("save", "old");
        for (const auto& [link, leadsTo] : chain)
            fs::create_symlink(leadsTo, link);

        // Only operations on the temporary file beside the target are noted, so the list below
        // would be empty if it were written beside the link. The place matters because a rename
        // works only within one file system.
        FileFaults faults{.onlyFile = target.string() + ".tmp"};
        bool replaced = false;
        {
            const support::WatchedFiles watched(faults);
            replaced = replaceFile(path, "newer");
        }
        // A missing file in a folder that exists is simply created; only the missing folder makes
        // the replacement fail.
        if (fs::is_directory(target.parent_path())) {
            EXPECT_TRUE(replaced);
            EXPECT_EQ(faults.operations,
                      (std::vector<std::string>{"open", "write", "write", "fsync", "close", "rename"}));
            EXPECT_EQ(readFile(target), "newer");
            EXPECT_TRUE(log.empty());
        } else {
            // The disk of the file is not there, and nothing is written in its place.
            EXPECT_FALSE(replaced);
            expectOneLogLineNaming(target.string() + ".tmp: " + std::strerror(ENOENT));
        }
        for (const auto& [link, leadsTo] : chain) {
            // With an error code, read_symlink returns an empty path instead of throwing if a link
            // has been replaced by a file.
            std::error_code noLink;
            EXPECT_EQ(fs::read_symlink(link, noLink), leadsTo);
            EXPECT_FALSE(noLink);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), std::ssize(chain));
        EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
        for (const auto& [link, leadsTo] : chain)
            fs::remove(link);
    }
}

TEST_F(FileAccess, AReplacementThroughALoopOfLinksWritesNothing) {
    const std::string path = folder.path() + "save";
    // save leads to other and other back to save, so there is no target to write beside.
    std::filesystem::create_symlink("other", path);
    std::filesystem::create_symlink("save", folder.path() + "other");
    EXPECT_FALSE(replaceFile(path, "newer"));
    expectOneLogLineNaming(path + ": " + std::strerror(ELOOP));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST_F(FileAccess, AFolderAtTheTemporaryNameIsLeftAndFailsTheReplacement) {
    const std::string path = folder.write("save", "old");
    // Unlinking does not remove a folder, so the name cannot be freed and the replacement has to
    // be given up.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(replaceFile(path, "newer"));
    expectOneLogLineNaming(path + ".tmp: Is a directory");
    EXPECT_EQ(readFile(path), "old");
    EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp"));
}

TEST_F(FileAccess, WritesNoFileLargerThanItReads) {
    const std::string path = folder.write("save", "old");
    // A file one byte over the limit is one that readFile refuses, so the old content has to be
    // kept instead.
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
    // The fixture only names the writable folder, so it is made here. It lies within the asset
    // folder, which makes "writable" a name that exists there but belongs to a folder.
    std::filesystem::create_directory(files().writableDirectory());
    const auto asset = folder.write("both", "");
    folder.write("writable/both", "");
    const auto download = folder.write("writable/download", "");
    EXPECT_EQ(files().find("both"), asset);
    EXPECT_EQ(files().find("download"), download);
    EXPECT_FALSE(files().find("writable"));
    EXPECT_FALSE(readFile(folder.path()));
}

/// How a read of a file ended: what it read, or why not.
struct ReadCase {
    const char* what;
    std::function<std::string(const support::TemporaryDirectory& folder)> prepare;
    FileFaults faults;
    // No value means that the read has to succeed; the cause is then not looked at.
    std::optional<ReadError::Kind> failure;
    std::string cause;
    /// A failure that may pass is tried three times; any other is not tried again.
    long opens;
};

TEST_F(FileAccess, TellsAMissingFileFromOneThatCannotBeReadNowAndFromOneTooLarge) {
    const auto file = [](const support::TemporaryDirectory& at) { return at.write("list", propertyList("")); };
    const auto failing = [](const char* operation, std::size_t times) {
        return FileFaults{.failingName = operation, .timesFailing = times, .error = EIO};
    };
    // Here the operation reports less than there is: a read ends at once, or fstat gives a size of
    // 0.
    const auto cutShort = [](const char* operation, std::size_t times) {
        return FileFaults{.failingName = operation, .timesFailing = times, .cutsShort = true};
    };
    // An interrupted read is repeated on the same open file, so five interruptions cost no second
    // open, while endless ones use up all three tries.
    const auto interrupted = [](std::size_t times) {
        return FileFaults{.failingName = "read", .timesFailing = times, .error = EINTR};
    };
    const auto linkTo = [](std::string target) {
        return [target = std::move(target)](const support::TemporaryDirectory& at) {
            std::filesystem::create_symlink(at.path() + target, at.path() + "link");
            return at.path() + "link";
        };
    };
    const auto tooLarge = [&](const support::TemporaryDirectory& at) {
        std::string path = file(at);
        std::filesystem::resize_file(path, kLargestFile + 1);
        return path;
    };
    const std::string ioError = std::strerror(EIO);
    // The empty property list is 28 bytes long. The size from fstat and the bytes read have to
    // agree, and the causes below give both numbers.
    const std::string size = std::to_string(propertyList("").size());
    using Kind = ReadError::Kind;
    // The cases keep apart what a caller may conclude. A path that is not there counts as missing,
    // but an open that fails with EIO, or a link that leads nowhere, counts as unreadable, because
    // the file may come back. A file that is too large counts as damaged, and the limit holds even
    // when fstat gives 0, since the bytes read are held to it as well.
    const ReadCase cases[] = {
        {"a file", file, {}, std::nullopt, "", 1},
        {"no file", [](const auto& at) { return at.path() + "absent"; }, {}, Kind::Missing, std::strerror(ENOENT), 1},
        {"a folder", [](const auto& at) { return at.path(); }, {}, Kind::Unreadable, std::strerror(EISDIR), 3},
        {"too large a file",
         tooLarge,
         {},
         Kind::Damaged,
         "its " + std::to_string(kLargestFile + 1) + " bytes are more than the " + std::to_string(kLargestFile),
         1},
        {"too large a file whose size is 0", tooLarge, cutShort("fstat", SIZE_MAX), Kind::Damaged,
         "it holds more than the " + std::to_string(kLargestFile) + " bytes that are read", 1},
        {"an open that fails twice", file, failing("open", 2), std::nullopt, "", 3},
        {"a read that fails twice", file, failing("read", 2), std::nullopt, "", 3},
        {"an open that keeps failing", file, failing("open", SIZE_MAX), Kind::Unreadable, ioError, 3},
        {"a size that cannot be had", file, failing("fstat", SIZE_MAX), Kind::Unreadable, ioError, 3},
        {"a read that keeps failing", file, failing("read", SIZE_MAX), Kind::Unreadable, ioError, 3},
        {"a missing file that an open cannot tell", [](const auto& at) { return at.path() + "absent"; },
         failing("open", SIZE_MAX), Kind::Unreadable, ioError, 3},
        // A file is only ever replaced whole, so a read that ends early or late is one of the moment.
        {"a read that ends at once, once", file, cutShort("read", 1), std::nullopt, "", 2},
        {"a size of 0, once", file, cutShort("fstat", 1), std::nullopt, "", 2},
        {"a read that always ends at once", file, cutShort("read", SIZE_MAX), Kind::Unreadable,
         "its size gave " + size + " bytes, but 0 were read", 3},
        {"a size that is always 0", file, cutShort("fstat", SIZE_MAX), Kind::Unreadable,
         "its size gave 0 bytes, but " + size + " were read", 3},
        {"a read interrupted a few times", file, interrupted(5), std::nullopt, "", 1},
        {"a read interrupted every time", file, interrupted(SIZE_MAX), Kind::Unreadable, std::strerror(EINTR), 3},
        {"a link to a file",
         [&](const auto& at) {
             file(at);
             return linkTo("list")(at);
         },
         {},
         std::nullopt,
         "",
         1},
        {"a link that leads nowhere", linkTo("absent"), {}, Kind::Unreadable, "absent, which is missing", 3},
    };
    for (const ReadCase& read : cases) {
        SCOPED_TRACE(read.what);
        const support::TemporaryDirectory at;
        const std::string path = read.prepare(at);
        // A copy is needed because the cases are const, while the run notes its operations in the
        // faults.
        FileFaults faults = read.faults;
        ReadError error;
        std::optional<std::string> bytes;
        {
            const support::WatchedFiles watched(faults);
            bytes = readFile(path, &error);
        }
        EXPECT_EQ(bytes.has_value(), !read.failure);
        if (read.failure) {
            EXPECT_EQ(error.kind, *read.failure);
            EXPECT_THAT(error.cause, testing::HasSubstr(read.cause));
        }
        // The opens count the tries: a single cut read succeeds on the second, and an operation
        // that fails twice on the third, which is also the last.
        EXPECT_EQ(std::ranges::count(faults.operations, "open"), read.opens);
    }
}

} // namespace
} // namespace engine
