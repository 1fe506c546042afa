/*
 * Replays the playthrough up to the tap on pt1 in iner5, resumes the game stored just after it,
 * and checks that tapping item:10 leaves the ball in the scale and no copy of it as item:11.
 */
#include "shell/create_shell.h"
#include "tests/levels/solution.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/lookout.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

TEST(Scale, KeepsABallThatWasInTheAirWhenTheGameWasStored) {
    const TemporaryFolder scratch;
    const std::vector<Move> solution = recordSolution(PLAYTHROUGH, scratch.path(), [](Driver&) {});
    const auto takingBack = std::ranges::find_if(solution, [](const Move& move) {
        return move.scene == "iner5" && move.command == "tap pt1";
    });
    // A playthrough without this tap must stop the test here, as the end iterator is dereferenced
    // below.
    ASSERT_NE(takingBack, solution.end());

    Driver driver({.home = takingBack->storedAfter}, createShell);
    resumeLevel(driver, LEVEL_NUMBER);
    driver.tap("item:10");
    driver.settle();
    const Stage& stage = driver.game().stage;
    EXPECT_NE(lookout::shown(stage, "weightmechine.i1.pt1"), nullptr) << "lost";
    EXPECT_EQ(lookout::shown(stage, "item:11"), nullptr) << "doubled";
}

} // namespace

} // namespace pellorin
