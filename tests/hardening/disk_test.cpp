// The real game on a disk that lets it down.

#include "platform/backends/posix/descriptor.h"
#include "platform/data/amf3.h"
#include "shell/create_shell.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/script.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace pellorin {
namespace {

/// Enters a level and tells the pipe so; from then on it does nothing but save.
[[noreturn]] void saveForEver(const std::filesystem::path& home, const Descriptor& pipe) try {
    Driver driver({.home = home}, createShell);
    for (const char* name : {"Titlecontinue34", "L9", "continuebtn"})
        driver.tap(name);
    pipe.writeAll(asBytes("!"));
    while (true) {
        driver.background();
        driver.tap("continu");
        driver.back();
        driver.tap("BK_NOW");
        driver.back();
    }
} catch (const std::exception&) {
    _exit(EXIT_FAILURE);
}

TEST(Disk, AKillWhileSavingLeavesEveryFileReadable) {
    const TemporaryFolder home;
    {
        Driver driver({.home = home.path()}, createShell);
        for (const char* name :
             {"Titlecontinue34", "Titlecontinue", "L9", "playbtn", "backbtn", "MainMeneumc"})
            driver.tap(name);
    }

    const char* asked = std::getenv("PELLORIN_KILLS");
    Random random(1);
    for (int kills = asked != nullptr ? std::stoi(asked) : 20; kills > 0; --kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const Descriptor reading(ends[0]);
        const pid_t game = fork();
        if (const Descriptor writing(ends[1]); game == 0)
            saveForEver(home.path(), writing);
        char sign = 0;
        ASSERT_EQ(read(reading.number(), &sign, 1), 1) << "the saved game could not be continued";
        std::this_thread::sleep_for(static_cast<int>(random.next() * 20'000) * 1us);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
            if (entry.path().extension() == ".conf") {
                ASSERT_TRUE(readRecord(readFile(entry).value())) << entry;
                ++files;
            }
        ASSERT_EQ(files, 12); // The main save, its backup and the ten groups.
    }
}

TEST(Disk, ADiskThatTakesNothingIsToldOnceAndDoesNotStopPlay) {
    const TemporaryFolder home;
    // Unlike a lack of permission, a file in the folders' way stops the superuser too.
    ASSERT_TRUE(replaceFile(home.path() / "pellorin", {}) &&
                replaceFile(home.path() / "pellorin-device", {}));

    testing::internal::CaptureStderr();
    Driver driver({.home = home.path()}, createShell);
    Script(driver, std::cout).runFile(PLAYTHROUGHS "/level09.txt");
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr("cannot write"));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1);
}

} // namespace
} // namespace pellorin
