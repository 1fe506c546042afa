// What must hold for every level. It is built once for each, with that level's design.

#include "levels/framework/design/design_check.h"
#include "shell/create_shell.h"
#include "tests/hardening/random_play.h"
#include "tests/levels/solution.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/lookout.h"

#include <gmock/gmock.h>

#include <set>

namespace pellorin {
namespace {

using testing::IsEmpty;

// The moves of the solution are dealt out among this many test instances: instance 1 restarts
// after moves 1, 5, 9 and so on, so together they cover each move once. Random play takes the same
// number as its seed.
constexpr int shareCount = 4;

class Level : public testing::TestWithParam<int> {
protected:
    std::vector<Move> solve(const std::function<void(Driver&)>& look = [](Driver&) {}) const {
        return recordSolution(PLAYTHROUGH, scratch.path(), look);
    }

    // Holds the stored homes that the moves' storedAfter paths point to, so it must last as long
    // as the moves are used.
    TemporaryFolder scratch;
};

TEST_F(Level, EverySceneIsReachedAndCanBeLeftAndItsTargetsAreFair) {
    std::set<std::string> unseen;
    for (const SceneDesign& scene : levelDesign().scenes)
        unseen.emplace(scene.label);
    std::set<std::string> left;
    std::set<std::string> unfair;

    // The look is called at rest before each recorded move, so a scene counts as left if it had a
    // way out at one of those moments.
    solve([&](Driver& driver) {
        unseen.erase(driver.scene());
        if (!waysOut(driver).empty())
            left.insert(driver.scene());
        const Stage& stage = driver.game().stage;
        for (const Clip* target : lookout::targets(stage)) {
            const Rect box = stage.targetBounds(*target);
            // The inventory's own targets are exempt, since they lie right of 700 by design. A
            // side may fall short of the minimum by up to one unit.
            const bool isInventory =
                target->path().find("gameMc.mc") != std::string::npos && box.x > 700;
            if (!isInventory &&
                (std::min(box.width, box.height) < minimumTargetSide - 1 || box.right() > 712))
                unfair.insert(driver.scene() + ": " + target->path());
        }
    });

    // A scene that only leads on is never seen at rest.
    for (const SceneDesign& scene : levelDesign().scenes) {
        // Reads the first step of the puzzle, so a puzzle needs at least one step.
        const auto leadsOnAtOnce = [](const Puzzle& puzzle) {
            return std::holds_alternative<Arrival>(puzzle.steps.front().by);
        };
        if (unseen.contains(std::string(scene.label)) &&
            std::ranges::any_of(scene.puzzles, leadsOnAtOnce))
            unseen.erase(std::string(scene.label));
        else
            EXPECT_TRUE(left.contains(std::string(scene.label)))
                << scene.label << " cannot be left";
    }
    EXPECT_THAT(unseen, IsEmpty()) << "the playthrough must visit every scene";
    EXPECT_THAT(unfair, IsEmpty()) << "too small, or under the inventory";
}

TEST_P(Level, CanBeFinishedAfterARestartAtAnyMove) {
    const std::vector<Move> solution = solve();
    // Each instance starts at its own number and strides by the share count.
    for (std::size_t i = GetParam(); i < solution.size(); i += shareCount) {
        Driver driver({.home = solution[i].storedAfter}, createShell);
        resumeLevel(driver, LEVEL_NUMBER);
        // From the start of the visit, since dials and the like are not stored.
        finishLevel(driver,
                    {std::ranges::find(solution, solution[i].visit, &Move::visit), solution.end()});
        ASSERT_EQ(driver.scene(), "cong")
            << "after '" << solution[i].command << "' in " << solution[i].scene;
    }
}

TEST_P(Level, CanBeFinishedAfterRandomPlay) {
    const std::vector<Move> solution = solve();
    Random random(GetParam());
    for (std::size_t part = 0; part < 4; ++part) {
        // The index stays inside the solution only while next() gives less than 1. With 40 moves,
        // part 2 and a draw of 0.5 start from move 25.
        const Move& start = solution[std::size_t((part + random.next()) * solution.size() / 4)];
        SCOPED_TRACE("from '" + start.command + "' in " + start.scene);
        Driver driver({.home = start.storedAfter}, createShell);
        resumeLevel(driver, LEVEL_NUMBER);
        for (int i = 0; i < 250 && driver.scene() != "cong"; ++i)
            playAtRandom(driver, random, {"MainMeneumc"});

        // Input may be off while something still plays, so only a game at rest shows whether
        // random play has locked it for good.
        driver.settle();
        const Clip* gameMc = lookout::shown(driver.game().stage, "gameMc");
        ASSERT_TRUE(gameMc != nullptr && gameMc->isInputEnabled());
        // Stores what random play has reached, so that the restart in resumeLevel continues from
        // there. The whole solution follows, since random play may have gone anywhere.
        driver.background();
        resumeLevel(driver, LEVEL_NUMBER);
        finishLevel(driver, solution);
        ASSERT_EQ(driver.scene(), "cong");
    }
}

INSTANTIATE_TEST_SUITE_P(Share, Level, testing::Range(0, shareCount));

} // namespace
} // namespace pellorin
