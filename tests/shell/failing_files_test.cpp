/*
 * Checks that progress survives file operations that fail. The tests wrap the real files in an
 * object that fails chosen operations and hand it to the game through createRoot. One wrapper
 * fails a single numbered operation, or every write from that point on, and a loop repeats a whole
 * session for each number until none is left to fail. The other makes reads of one file fail a
 * given number of times. After each session the files, and mostly a further game, are examined.
 */
#include "shell/saves/progress.h"
#include "tests/support/game_test.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

enum class Failure {
    Passing,  ///< One operation fails.
    FullDisk, ///< From then on nothing is written, which is also what a kill leaves behind.
};

// Passes each call on to the real files and counts them all, reads and writes alike, failing the
// one numbered `at`. It keeps references to the platform's files and scheduler, which must outlive
// it.
class FailingFiles final : public Files {
public:
    FailingFiles(const Platform& platform, Failure failure, int at)
        : files_(platform.files),
          scheduler_(platform.stage.scheduler()),
          failure_(failure),
          at_(at) {}

    // The count has already moved past an operation when it fails: with `at` 0, it is 1 after the
    // first call.
    bool hasFailed() const { return count_ > at_; }

    bool exists(const std::string& path) const override { return mayRead() && files_.exists(path); }
    std::optional<Bytes> read(const std::string& path) const override {
        return mayRead() ? files_.read(path) : std::nullopt;
    }
    bool write(const std::string& path, ByteView contents) override {
        return mayWrite() && files_.write(path, contents);
    }
    Handle copy(const std::string& from, const std::string& to, Done done) override {
        return mayWrite() ? files_.copy(from, to, done) : fail(done);
    }
    Handle move(const std::string& from, const std::string& to, Done done) override {
        return mayWrite() ? files_.move(from, to, done) : fail(done);
    }
    Handle remove(const std::string& path, Done done) override {
        return mayWrite() ? files_.remove(path, done) : fail(done);
    }
    // Permission goes by the rule for reads, so a full disk does not refuse it later on.
    Handle requestPermission(Done answer) override {
        return mayRead() ? files_.requestPermission(answer) : fail(answer);
    }

private:
    // Compares the old count and then raises it, so the first call is number 0. It must be called
    // exactly once per operation, or the numbering shifts.
    bool mayRead() const { return count_++ != at_; }
    // Counting comes first, so hasFailed() includes this operation. On a full disk the failure may
    // fall on a read; reads work again afterwards, but writes do not.
    bool mayWrite() const { return mayRead() && !(failure_ == Failure::FullDisk && hasFailed()); }
    Handle fail(const Done& done) {
        // The refusal comes through the scheduler, as a callback, and not from within the call.
        // The lambda copies `done`, since the caller's object may be gone by then.
        return scheduler_.after(0s, [done] { done(false); });
    }

    Files& files_;
    Scheduler& scheduler_;
    Failure failure_;
    int at_;
    mutable int count_ = 0;
};

class FileFailures : public GameTest, public testing::WithParamInterface<Failure> {
protected:
    // Members of this class are destroyed before those of GameTest, so without this the game would
    // be left with a reference to files that no longer exist.
    void TearDown() override { emptyHome(); } // The game goes before its files do.

    std::unique_ptr<Clip> createRoot(const Platform& real) override {
        // Without a number the game gets the real files; this is how the checks look at what a
        // failed session left behind.
        if (!failAt)
            return GameTest::createRoot(real);
        // A new wrapper for each launch starts counting from 0 again.
        files.emplace(real, GetParam(), *failAt);
        return GameTest::createRoot({real.stage, real.application, real.audio, real.random, *files,
                                     real.modules, real.network, real.device});
    }

    /// Runs `run` with each of its file operations failing in turn, and `check` after each.
    void failEachOperation(const Action& run, const Action& check) {
        // Goes on as long as the last session reached its failing operation. If a session makes
        // three operations, numbers 0 to 2 fail in turn, and number 3 is never reached and ends
        // the loop. The first pass must not ask `files`, which is still empty.
        for (int operation = 0; operation == 0 || files->hasFailed(); ++operation) {
            SCOPED_TRACE(fmt::format("operation {}", operation));
            emptyHome();
            failAt = operation;
            run();
            // Must come before the check: a launch there would otherwise replace the wrapper, and
            // the loop's condition would read the wrong count.
            failAt.reset();
            check();
        }
    }

    std::optional<int> failAt;
    std::optional<FailingFiles> files;
};

TEST_P(FileFailures, TheNextStartFindsTheOldProgressOrTheNew) {
    using testing::AnyOf;
    const auto run = [this] {
        put(mainSavePath, saveWith(2, {{"tcoin", 70}, {"playclicked", false}}));
        put(backupPath, saveWith(1));
        // Games 4 and 9 share one file, so writing the steps of one must not lose those of the
        // other.
        put("File1to50.conf",
            recordOf({{"Game4", recordOf({{"steps", 4}})}, {"Game9", recordOf({{"steps", 9}})}}));
        launchToGrid();
        // Finishing level 3 takes the completed levels from 2 to 3, and the step in level 4 takes
        // its steps from 4 to 5; both are written along the way.
        play("tap L3; tap finish; tap next_level; expect text steps 4; tap step");
        play("background; tap continu; back; tap BK_NOW; tap exit_btn");
    };
    const auto check = [this] {
        // The backup may be the old one or a newer one, but it has to be readable.
        EXPECT_THAT(countCompleted(recordIn(backupPath)), AnyOf(1, 2, 3));
        launchToGrid();
        play("expect text coinTxt 70; expect frame L1.Mc 3; expect frame L2.Mc 3");
        play("tap L9; expect text steps 9; tap leave; tap L4; expect scene start");
        // Either the old or the new count of steps will do; a lost record would show neither.
        EXPECT_THAT(shown("steps")->text(), AnyOf("4", "5"));
        if (GetParam() == Failure::Passing) { // A later write has made up for it.
            EXPECT_EQ(countCompleted(recordIn(mainSavePath)), 3);
            EXPECT_EQ(shown("steps")->text(), "5");
        }
    };
    failEachOperation(run, check);
}

TEST_P(FileFailures, NeitherADamagedSaveNorItsGoodBackupIsLost) {
    const auto run = [this] {
        put(mainSavePath, asBytes("rubbish"));
        put(backupPath, saveWith(3));
        launchToGrid();
    };
    const auto check = [this] {
        EXPECT_EQ(countCompleted(recordIn(backupPath)), 3);
        // The damaged save may still be in its place or have been set aside under another name,
        // but its contents must exist somewhere.
        EXPECT_TRUE(asText(bytesOf(mainSavePath)) == "rubbish" ||
                    asText(bytesOf(mainSavePath + ".damaged")) == "rubbish");
    };
    failEachOperation(run, check);
}

/// Reads of one file fail a number of times, as a busy or failing disk does; all else works.
class StubbornFiles final : public Files {
public:
    StubbornFiles(Files& files, std::string path, int failures)
        : files_(files), path_(std::move(path)), failures_(failures) {}

    // Goes on reporting the file as present, which lets the game tell a failing read from a
    // missing file.
    bool exists(const std::string& path) const override { return files_.exists(path); }
    std::optional<Bytes> read(const std::string& path) const override {
        if (path == path_ && failures_ > 0) {
            --failures_;
            return std::nullopt;
        }
        return files_.read(path);
    }
    bool write(const std::string& path, ByteView contents) override {
        return files_.write(path, contents);
    }
    Handle copy(const std::string& from, const std::string& to, Done done) override {
        return files_.copy(from, to, std::move(done));
    }
    Handle move(const std::string& from, const std::string& to, Done done) override {
        return files_.move(from, to, std::move(done));
    }
    Handle remove(const std::string& path, Done done) override {
        return files_.remove(path, std::move(done));
    }
    Handle requestPermission(Done answer) override {
        return files_.requestPermission(std::move(answer));
    }

private:
    Files& files_;
    std::string path_;
    // Counts down the failures still to come; mutable because read() is const.
    mutable int failures_;
};

class UnreadableFiles : public GameTest {
protected:
    std::unique_ptr<Clip> createRoot(const Platform& real) override {
        // The path and the number of failures must be set before the launch, since they are copied
        // into a new wrapper here.
        files.emplace(real.files, path, failures);
        return GameTest::createRoot({real.stage, real.application, real.audio, real.random, *files,
                                     real.modules, real.network, real.device});
    }

    std::string path;
    int failures = 0;
    std::optional<StubbornFiles> files;
};

TEST_F(UnreadableFiles, AReadThatFailsIsTriedAgainAndAFileThatStaysUnreadableIsNeverWritten) {
    // Two failures are few enough for the repeated reads to get past; a thousand outlast them.
    const struct {
        const char* file;
        int failures;
        bool restored;
    } cases[]{
        {mainSavePath.c_str(), 2, true},
        {mainSavePath.c_str(), 1000, false},
        {"File1to50.conf", 2, true},
        {"File1to50.conf", 1000, false},
    };
    for (const auto& [file, failureCount, restored] : cases) {
        SCOPED_TRACE(fmt::format("{} failing {} times", file, failureCount));
        emptyHome();
        path = file;
        failures = failureCount;
        put(mainSavePath, saveWith(4, {{"tcoin", 70}}));
        put("File1to50.conf", recordOf({{"Game9", recordOf({{"steps", 9}})}}));
        // Kept to prove later that an unreadable file was not touched, byte for byte.
        const Bytes saveBefore = bytesOf(mainSavePath);
        const Bytes groupBefore = bytesOf("File1to50.conf");

        launch();
        play("expect screen titlePage");
        // The player is told that saving is off exactly when the file could not be read in the
        // end.
        EXPECT_EQ(shown("savingOff") != nullptr, !restored);
        if (!restored)
            play("tap savingOff.btnClose");
        // Pausing normally writes the save, so this is where an unreadable one might be
        // overwritten with empty progress.
        play("background; tap continu; tap Titlecontinue34");
        if (shown("L9") != nullptr)
            play("tap L9; tap step; tap leave; background; tap continu");
        EXPECT_FALSE(shown("savingOff")); // Told once.

        // A file that cannot be read is not taken for a damaged one and is not moved aside.
        EXPECT_FALSE(exists(onDisk(path + ".damaged")));
        if (path == mainSavePath) {
            if (restored)
                EXPECT_EQ(countCompleted(recordIn(mainSavePath)), 4);
            else
                EXPECT_EQ(bytesOf(mainSavePath), saveBefore);
        } else {
            // Trouble with the group's file leaves the main save and its 4 completed levels as
            // they were.
            EXPECT_EQ(countCompleted(recordIn(mainSavePath)), 4);
            if (restored)
                EXPECT_EQ(recordIn(path).get("Game9").record()->get("steps").toInt(), 10);
            else
                EXPECT_EQ(bytesOf(path), groupBefore);
        }
    }
}

// Runs each TEST_P above once for each kind of failure.
INSTANTIATE_TEST_SUITE_P(, FileFailures, testing::Values(Failure::Passing, Failure::FullDisk));

} // namespace
} // namespace pellorin
