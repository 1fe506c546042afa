// The framework's newer kinds, each played in a scene of a fixture level.

#include "tests/levels/level_fixture.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

// The bases are built in the order listed, so the folder of modules exists before LevelFixture is
// given its path, and it outlasts the fixture when the test ends. Swapping the two would pass on
// the path of a folder not yet made.
class Kinds : private ModulesWith, public LevelFixture {
protected:
    Kinds()
        : ModulesWith({{"Game4.so", programFolder() / "fixtures" / "Kinds.so"}}),
          LevelFixture(ModulesWith::modules.path()) {
        // The fixture level stands in under the name Game4.so, so it has to be played as level 4,
        // and its sounds end in _4.
        level = "4";
    }
};

// After the skip the dial is out of use although the lock has yet to open: the tap at 330 230
// leaves N1 on frame 2, where the tap before the skip had put it.
TEST_F(Kinds, ASkipShowsWhileThePuzzleWaitsAndFinishesItOnce) {
    resume(savedGame("main1", ""));
    play(
        "expect hidden skip; tap zoom1; expect visible skip; tap N1; tap skip; expect hidden skip;"
        "tap 330 230; expect frame N1 2; settle; expect frame lock 6; tap pt1; settle; tap downbtn;"
        "tap zoom1; expect frame lock 6; expect hidden pt1; expect hidden skip");
    EXPECT_THAT(held(), ElementsAre(1));

    // Skipped and left before it plays: it is found solved.
    resume(savedGame("zoom1", ""));
    play("tap skip; tap downbtn; tap zoom1; expect frame lock 6; expect hidden skip");
    EXPECT_TRUE(saved("num1").isTrue());
}

// The goal is reached while the skipped step is still to play, so two causes ask for the same
// step. Frame 3 shows that it ran once; the move to frame 4 is left for the tap on mc.
TEST_F(Kinds, AStepSkippedAndThenSolvedByItsOwnCodePlaysOnce) {
    resume(savedGame("zoom9", ""));
    play("tap skip; tap goal; settle; expect frame maze 3; tap mc; settle; expect frame maze 4");
    EXPECT_TRUE(saved("maze_left").isTrue());
}

// Both close-ups have a skip of their own. Leaving the first must not take away the second's, and
// the scene after that has none.
TEST_F(Kinds, ASkipGoesWithItsSceneAndNotWithTheNext) {
    resume(savedGame("zoom1", ""));
    play("expect visible skip; tap zoom9; expect visible skip; tap downbtn; expect hidden skip");
}

// A tap on the slider itself, at 230 130, turns nothing. Two taps on N1 take S1 from 2 to 3 and
// round to 1, and one on N2 takes S2 from 2 to 3; that solves the puzzle, and a later visit shows
// the same faces.
TEST_F(Kinds, SlidersStartOnTheirFaceTurnByTheirButtonsAndWrap) {
    resume(savedGame("zoom2", ""));
    play("expect frame S1 2; expect frame S2 2; tap 230 130; expect frame S1 2; tap N1 x2; expect "
         "frame "
         "S1 1; tap N2");
    play("settle; expect frame sliders 3");
    EXPECT_TRUE(saved("num2").isTrue());
    play("tap downbtn; tap zoom2; expect frame sliders 3; expect frame S1 1; expect frame S2 3");
}

// Five taps take the clock through frames 2, 3, 4, 1 and 2. The first arrival at 2 lights nothing,
// because n3 must wait for n1 and n2; the second one lights it. The lights and the hand are found
// as they were left on the next visit.
TEST_F(Kinds, AClockLightsEachHourReachedInItsTurnAndForgetsNothing) {
    resume(savedGame("zoom7", ""));
    play("tap clock; expect frame clock 2; expect frame n1 1; tap clock; expect frame n1 2;"
         "tap clock x2; expect frame clock 1; expect frame n2 2; expect frame n3 1; tap clock;"
         "expect frame n3 2; settle; expect frame clockLock 3; tap downbtn; tap zoom7;"
         "expect frame n1 2; expect frame n3 2; expect frame clock 2");
    EXPECT_TRUE(saved("num7").isTrue());
}

// Without num2 in the record the pad refuses presses and shows why; the next test starts with that
// flag and can use it.
TEST_F(Kinds, APadThatWaitsRattlesAtATapAndCountsNothing) {
    resume(savedGame("zoom3", ""));
    play("tap pad; expect visible waitNote; settle; expect frame s1 1");
    EXPECT_THAT(driver.game().audio.played, Contains("rattle_4"));
}

// The order is n3, n1, n2, and s1 stands one frame beyond the number of right presses. A second n3
// is wrong and drops s1 to 1, not 2: the wrong press is not taken as the start of a new try, even
// when it is the first button.
TEST_F(Kinds, APadShowsItsProgressAndAWrongPressStartsAfresh) {
    resume(savedGame("zoom3", "num2"));
    play("expect frame s1 1; tap n3; expect frame s1 2; tap n3; expect frame s1 1; tap n1; expect "
         "frame s1 1");
    play("tap n3; tap n1; expect frame s1 3; tap n2; settle; expect frame pad 3");
    EXPECT_TRUE(saved("num3").isTrue());
}

// A lid that was opened and shut again leaves no open1 in the record. Once its item has been taken
// from it, the lid is stored as open, and the next visit shows it open and empty.
TEST_F(Kinds, ALidOpensAndShutsAndOffersWhatItHoldsWhileOpen) {
    resume(savedGame("zoom4", ""));
    play("tap mc; settle; expect frame lid 4; expect visible pt1; tap mc; expect frame lid 1");
    EXPECT_FALSE(saved("open1").isTrue());
    play("tap mc; settle; tap pt1; settle; tap downbtn; tap zoom4; expect frame lid 4; expect "
         "hidden pt1");
    EXPECT_TRUE(saved("open1").isTrue());
    EXPECT_THAT(held(), ElementsAre(3));
}

// The count is stored as a number, and candle_takenfinish only when the second piece is in.
// Neither piece enters the strip.
TEST_F(Kinds, PiecesAreCountedIntoTheirHolderNotCarried) {
    resume(savedGame("zoom5", ""));
    // A piece flies into its holder, input held, before the holder counts it.
    const Point back = boundsOf("downbtn").centre();
    play(fmt::format("tap candle1.pt1; expect frame holder 1; tap {} {}; expect scene zoom5",
                     back.x, back.y));
    play("settle; expect frame holder 2; expect hidden candle1.pt1;"
         "tap downbtn; tap zoom5; expect frame holder 2; expect hidden candle1.pt1");
    EXPECT_EQ(saved("candleCount").toText(), "1");
    EXPECT_FALSE(saved("candle_takenfinish").isTrue());

    play("tap candle2.pt1; expect frame holder 3; settle; expect frame sprak 6");
    EXPECT_EQ(saved("candleCount").toText(), "2");
    EXPECT_EQ(saved("candle_takenfinish").toText(), "true");
    EXPECT_THAT(held(), IsEmpty());
}

// The second note goes first, so a holder that filled its sockets by count would show i1 instead
// of i2. With both in, the guitar plays to frame 5, and it is found there on a later visit.
TEST_F(Kinds, NotesShowInTheirSocketsAndCompleteTheGuitar) {
    resume(savedGame("zoom9", ""));
    play(
        "expect hidden guitar.i2; tap note2.pt1; expect visible guitar.i2; expect hidden guitar.i1;"
        "tap note1.pt1; settle; expect frame guitar 5; tap downbtn; tap zoom9; expect frame guitar "
        "5");
    EXPECT_EQ(saved("music_takenfinish").toText(), "true");
}

// Reached through zoom1, zoom6 leads back to main1, where zoom1's own way back goes, and not to
// zoom1. Reached straight from main2, it leads there.
TEST_F(Kinds, AKeptWayBackLeadsWhereTheSceneBeforeLedAndTheCloseButtonToTheLastRoom) {
    resume(savedGame("main1", ""));
    play("expect hidden closeBtn1; tap zoom1; tap zoom6; expect visible closeBtn1; tap downbtn;"
         "expect scene main1; tap zoom1; tap zoom6; tap closeBtn1; expect scene main1");
    play("tap main2; tap zoom6; tap downbtn; expect scene main2");

    // From a close-up of its own it keeps the way it had.
    play("tap zoom6; tap zoom10; tap downbtn; expect scene zoom6; tap downbtn; expect scene main2");

    // Continued there, with no scene before it.
    resume(savedGame("zoom6", ""));
    // With nothing to go by, both buttons fall back on main2.
    play("tap downbtn; expect scene main2");
    resume(savedGame("zoom6", ""));
    play("tap closeBtn1; expect scene main2");
}

// While an item is pressed its name stays even with the pointer far off, and it goes at the
// release.
TEST_F(Kinds, AnItemIsNamedWhileItIsPointedAtOrHeldAndAWhileAfterATap) {
    resume(savedGame("zoom4", "", {1, 3}));
    // Its slot's corner, away from its picture, names it too.
    play("move 724 74; expect text txtObject Ring; move 300 300; expect hidden text_mc");
    play("move item:3; expect text txtObject Cone; move 300 300; expect hidden text_mc;"
         "press item:1; expect text txtObject Ring; move 300 300; expect visible text_mc; release;"
         "expect hidden text_mc");
    // A touch screen has no pointer to hover with: a tap names the item for three seconds, long
    // enough to be still there once the game has come to rest.
    play("tap item:3; expect text txtObject Cone; wait 1500; tap item:1; wait 2000;"
         "expect text txtObject Ring; wait 1100; expect hidden text_mc");
    play("tap item:3; settle; expect text txtObject Cone");
}

// The winch is left on frame 3 and found on 4. Only wound_up is stored, so a new visit sets the
// winch up from that flag and not from the frame it was left on.
TEST_F(Kinds, StepsThatStoreNothingAreDoneWithTheStageThatDoes) {
    resume(savedGame("zoom8", ""));
    play("tap base; settle; tap l1; settle; expect frame winch 3; tap downbtn; tap zoom8;"
         "expect frame winch 4");
    EXPECT_TRUE(saved("wound_up").isTrue());
}

// The winch takes item 1 only after base, l1 and l2. Too early, the drop costs nothing: the item
// stays held, and the same drag works once the steps are done.
TEST_F(Kinds, AnItemDroppedTooSoonRattlesWhatWillTakeIt) {
    resume(savedGame("zoom8", "", {1}));
    play("drag item:1 winch; settle");
    EXPECT_THAT(driver.game().audio.played, Contains("rattle_4"));
    // Not a clue that it waits for, but another step.
    play("expect hidden waitNote");
    EXPECT_THAT(held(), ElementsAre(1));
    play("tap base; settle; tap l1; settle; tap l2; settle; drag item:1 winch; settle");
    EXPECT_THAT(held(), IsEmpty());
}

// The steps are the ones after which the winch takes item 1, so here it is the item that is
// refused and not the moment.
TEST_F(Kinds, AThingThatTakesItemsRefusesOneThatItDoesNotTake) {
    resume(savedGame("zoom8", "", {3}));
    play("tap base; settle; tap l1; settle; tap l2; settle; drag item:3 winch; settle");
    EXPECT_THAT(driver.game().audio.played, Contains("rattle_4"));
    EXPECT_THAT(held(), ElementsAre(3));
}

// The pointer leaves the handle halfway, and the rope must go on winding until the release. More
// than 10 frames is a loose bound that one act for the whole press would not reach.
TEST_F(Kinds, AHeldButtonActsOnEachFrameUntilLetGoAnywhere) {
    resume(savedGame("zoom6", ""));
    play("press handle; wait 300; move 600 400; wait 300; release");
    const int wound = lookout::shown(driver.game().stage, "rope")->currentFrame();
    EXPECT_GT(wound, 10);
    play("wait 500");
    EXPECT_EQ(lookout::shown(driver.game().stage, "rope")->currentFrame(), wound);

    // Nor does it go on behind the exit panel.
    play("press handle; wait 100; back; expect visible exit_panel; wait 500");
    // There is no release in this part, so it is the panel that has to end the hold. The frame is
    // read after a first wait and must be the same after a second.
    const int stopped = lookout::shown(driver.game().stage, "rope")->currentFrame();
    play("wait 500");
    EXPECT_EQ(lookout::shown(driver.game().stage, "rope")->currentFrame(), stopped);
}

// The button is playbtn1 here, where level 9 has playbtn. It must ask about the saved game all the
// same.
TEST_F(Kinds, TheTitlesPlayTakesTheLevelsName) {
    openTitle(savedGame("main1", ""));
    play("tap playbtn1; expect visible sharedPopup");
}

} // namespace
} // namespace pellorin
