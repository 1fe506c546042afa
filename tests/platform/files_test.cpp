/*
 * Writes, copies, moves and removes files under a temporary folder and looks at what is then on
 * the disk. Reading and writing answer at once, while copying, moving, removing and asking for
 * permission answer through `done` in a later scheduler event. `succeeds` runs that event, and the
 * operation's handle must be alive until then.
 */
#include "platform/backends/posix/disk_files.h"
#include "tools/common/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace pellorin {
namespace {

using testing::MatchesRegex;
using testing::UnorderedElementsAre;

class FilesTest : public testing::Test {
protected:
    std::string textOf(const std::string& path) const {
        const auto contents = files.read(path);
        // A file that cannot be read gives "(none)", to tell it from an empty file, which gives
        // empty text.
        return contents ? std::string(asText(*contents)) : "(none)";
    }

    std::vector<std::string> filesOnDisk() const {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
            if (entry.is_regular_file())
                paths.push_back(entry.path().lexically_relative(home.path()));
        return paths;
    }

    /// Runs an operation that was given `done`, and gives its answer.
    bool succeeds(Handle) {
        // The unnamed parameter holds the handle while the scheduler runs; dropped sooner, the
        // operation would go unanswered. Taking the answer empties it for the next call, and
        // `value` throws if none came.
        EXPECT_FALSE(answer) << "it must come in a later event";
        scheduler.advanceTo(scheduler.now());
        return std::exchange(answer, std::nullopt).value();
    }

    TemporaryFolder home;
    Scheduler scheduler;
    DiskFiles files{scheduler, home.path()};
    std::optional<bool> answer;
    Files::Done done = [this](bool succeeded) { answer = succeeded; };
};

// Relative paths end up under "pellorin" and absolute ones under "pellorin-device", while a path
// that climbs out with ".." is refused.
TEST_F(FilesTest, EverythingLiesUnderTheDataHome) {
    EXPECT_TRUE(files.write("saves/main", asBytes("own")));
    EXPECT_TRUE(files.write("/mnt/sdcard/backup", {}));
    EXPECT_FALSE(files.write("saves/../../outside", asBytes("x")));

    EXPECT_THAT(filesOnDisk(),
                UnorderedElementsAre("pellorin/saves/main", "pellorin-device/mnt/sdcard/backup"));
    EXPECT_EQ(textOf("saves/main"), "own");
    EXPECT_EQ(textOf("/mnt/sdcard/backup"), "");
    EXPECT_EQ(textOf("saves"), "(none)");
    EXPECT_FALSE(files.exists("saves/other"));
}

TEST_F(FilesTest, AWriteReplacesTheFileAndNeverTouchesTheOldOne) {
    files.write("save", asBytes("the-old-save"));
    // On POSIX an open file keeps its contents when another is renamed over its name, but not when
    // it is rewritten in place, so this stream tells which happened.
    std::ifstream old(files.locate("save"));
    files.write("save", asBytes("new"));

    EXPECT_EQ(std::string(std::istreambuf_iterator(old), {}), "the-old-save");
    EXPECT_EQ(textOf("save"), "new");
    EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("pellorin/save"));
}

TEST_F(FilesTest, AFailedWriteLeavesNothingBehindAndIsToldOnce) {
    files.write("folder/save", asBytes("kept"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(files.write("folder", asBytes("x")));
    EXPECT_FALSE(files.write("folder/save/below", asBytes("x")));
    EXPECT_FALSE(succeeds(files.move("folder/save", "folder", done)));

    // The pattern allows a single line, so the three failures together must make one message.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex("[^\n]*cannot write[^\n]*\n"));
    EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("pellorin/folder/save"));
    EXPECT_EQ(textOf("folder/save"), "kept");
}

TEST_F(FilesTest, CopiesMovesAndRemoves) {
    files.write("a", asBytes("one"));
    files.write("c", asBytes("two"));
    EXPECT_TRUE(succeeds(files.copy("a", "/mnt/sdcard/b", done)));
    EXPECT_TRUE(succeeds(files.move("/mnt/sdcard/b", "c", done)));
    EXPECT_TRUE(succeeds(files.remove("a", done)));

    EXPECT_FALSE(succeeds(files.copy("a", "c", done)));
    EXPECT_FALSE(succeeds(files.move("a", "c", done)));
    EXPECT_FALSE(succeeds(files.remove("a", done)));
    // Both paths name one file, so a move that first removed its target would lose it.
    EXPECT_TRUE(succeeds(files.move("c", "./c", done)));
    EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("pellorin/c"));
    EXPECT_EQ(textOf("c"), "one");
}

TEST_F(FilesTest, ADroppedOperationIsNotAnswered) {
    // There is no "a" to copy, so even the failure must go untold.
    files.copy("a", "b", done).reset();
    scheduler.advanceTo(1s);
    EXPECT_FALSE(answer);
}

TEST_F(FilesTest, SharedStorageNeedsThePermission) {
    EXPECT_TRUE(succeeds(files.requestPermission(done)));
    files.write("/mnt/sdcard/backup", asBytes("kept"));

    // Taking the permission away hides the shared file without deleting it, and relative paths
    // stay writable.
    files.setPermission(false);
    EXPECT_FALSE(succeeds(files.requestPermission(done)));
    EXPECT_FALSE(files.exists("/mnt/sdcard/backup"));
    EXPECT_EQ(textOf("/mnt/sdcard/backup"), "(none)");
    EXPECT_FALSE(files.write("/mnt/sdcard/backup", asBytes("x")));
    EXPECT_FALSE(succeeds(files.remove("/mnt/sdcard/backup", done)));
    EXPECT_TRUE(files.write("own", asBytes("x")));

    files.setPermission(true);
    EXPECT_EQ(textOf("/mnt/sdcard/backup"), "kept");
}

} // namespace
} // namespace pellorin
