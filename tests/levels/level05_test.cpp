// The old hideout's own rules, where its puzzles meet: the drums and their skip, the ball, and the
// scenes that keep the way back of the scene before them.

#include "levels/level05/items.h"
#include "tests/levels/level_fixture.h"

namespace pellorin {
namespace {

using namespace level05;

class Hideout : public LevelFixture {
protected:
    Hideout() { level = "5"; }

    Value saved(std::string_view key) {
        play("background; tap continu");
        return stored().get(key);
    }
};

TEST_F(Hideout, SkippingTheDrumsOpensTheCabinetOnceAndStopsTheDrums) {
    resume(savedGame("zoom17", ""));
    // The last drum is tapped where it is, since it takes taps no more.
    play("expect visible skip; tap N1 x4; tap N2 x3; tap N3 x3; tap N4 x3; tap N5 x3; tap N6 x3;"
         "tap N7 x3; tap N10 x3; tap skip; expect hidden skip; tap 579 208; expect frame N11 1");
    play("settle; expect frame box 10; tap pt1; settle; tap downbtn; tap zoom17;"
         "expect frame box 10; expect hidden pt1; expect hidden skip");
    EXPECT_THAT(held(), ElementsAre(FireExtinguisher));

    // Solved by the drums: the skip goes at once, and cannot open it a second time.
    resume(savedGame("zoom17", ""));
    play("tap N1 x4; tap N2 x3; tap N3 x3; tap N4 x3; tap N5 x3; tap N6 x3; tap N7 x3;"
         "tap N10 x3; tap N11 x3; expect hidden skip; settle; expect frame box 10");
    EXPECT_TRUE(saved("num4_Corrected").isTrue());
}

TEST_F(Hideout, ThePlacedBallStaysInItsCupAndTheSolvedDrumsRefuseIt) {
    resume(savedGame("zoom17", "", {Ball}));
    play("drag item:13 box1; expect frame box1 2; tap downbtn; tap zoom17; expect frame box1 2");
    EXPECT_TRUE(saved("button_hit1").isTrue());
    EXPECT_THAT(held(), IsEmpty());

    resume(savedGame("zoom17", "num4_Corrected", {Ball}));
    play("drag item:13 box1; expect frame box1 1");
    EXPECT_THAT(held(), ElementsAre(Ball));
}

TEST_F(Hideout, AContinuedGameCanLeaveTheScenesThatKeepTheWayBack) {
    resume(savedGame("zoom12", ""));
    play("tap downbtn; expect scene main2");
    resume(savedGame("zoom22", ""));
    play("tap downbtn; expect scene main1");

    // Played through, the table's way back leads on to its room, and its top leads back up to it.
    play("tap main2; tap zoom10; tap zoom12; tap downbtn; expect scene main2");
    play(
        "tap zoom10; tap zoom12; tap zoom10; expect scene zoom10; tap downbtn; expect scene main2");
}

TEST_F(Hideout, TheLocksTakeBackTheThingsThatCarriedTheirClues) {
    struct Case {
        std::string_view scene;
        std::string_view clue;
        Item carrier;
        std::string_view answer;
        Item reward;
    };
    for (const Case& lock :
         {Case{"zoom4", "Clue1_Saw", Wire, "tap N1 x2; tap N2 x2; tap N3 x3; tap N4 x4; tap N5 x2",
               RoundEye},
          Case{"zoom16", "Clue3_Saw", PaintGun,
               "tap N1 x9; tap N2 x3; tap N3 x5; tap N4; tap N5 x4", DiamondEye}}) {
        resume(savedGame(lock.scene, lock.clue, {lock.carrier, BrokenKey}));
        play(std::string(lock.answer) + "; settle; tap pt1; settle");
        EXPECT_THAT(held(), ElementsAre(BrokenKey, lock.reward)) << lock.scene;
    }
}

TEST_F(Hideout, ItemsAreNamedAsTheHideoutNamesThem) {
    resume(savedGame("main1", "", {FireExtinguisher, StarEye, BrokenKey}));
    play("move item:17; expect text txtObject Fireextinguisher; move item:9; expect text txtObject "
         "Eye; move item:12; expect text txtObject Key");
}

TEST_F(Hideout, AGameStoredAsTheDoorOpenedEndsOnEntering) {
    resume(savedGame("main1", "key_hit2"));
    play("settle; expect scene cong");
}

} // namespace
} // namespace pellorin
