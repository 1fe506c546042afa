// The level framework, played through levels 9 and 1 from saved games.

#include "levels/framework/score.h"
#include "tests/levels/level_fixture.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

// Adds nothing to LevelFixture and so plays the level that the fixture starts with, which is why
// the sounds heard below end in _9. The tests build a record, resume it and drive the game by
// play's script, where settle lets motion come to rest.
class Framework : public LevelFixture {};

// The score is 1,000 plus the second number divided by the seconds played: 100,000 / 64 is 1562.5,
// which rounds up to 1563 and gives 2563, while 100,000 / 300 rounds down to 333. No time at all
// must not divide by zero; it gives the full 100,000 on top of the 1,000.
TEST(Score, RoundsHalvesUpAndSurvivesNoTime) {
    EXPECT_EQ(scoreFor(64, 100'000), 2563);
    EXPECT_EQ(scoreFor(300, 100'000), 1333);
    EXPECT_EQ(scoreFor(80'000, 1'000'000), 1013);
    EXPECT_EQ(scoreFor(0, 100'000), 101'000);
}

// Without the "saved" entry the time and the open11 flag must count for nothing: no continue
// button shows, the clock reads 0:0 and the door is on its first frame. The new game then marks
// its own record.
TEST_F(Framework, OnlyARecordMarkedSavedIsAGame) {
    Record unmarked;
    unmarked.set("timeCount", 99);
    unmarked.set("open11", true);
    openTitle(unmarked);
    play("expect hidden continuebtn; tap playbtn; expect scene inst; tap backbtn; expect scene "
         "main1;"
         "expect text timeTxt 0:0; expect hidden downbtn; expect frame bakeryDoor 1");
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(stored().get("saved").toText(), "saved");
}

// The first tap only brings up the question, so the old flags must still be stored at that point.
// They go once btnPlay confirms.
TEST_F(Framework, PlayAsksBeforeItForgetsASavedGame) {
    openTitle(savedGame("zoom4", "open11"));
    play("expect text levelNumber 9; tap playbtn; expect visible sharedPopup");
    EXPECT_TRUE(stored().has("open11"));
    play("tap btnPlay; expect scene inst");
    EXPECT_THAT(stored().keys(), IsEmpty());
}

// Of 99, 4, 11, -1, 4, 15 and 16 only 4 and 16 are held again: 11 and 15 are used up, the second 4
// is a repeat, and 99 and -1 are dropped. The scene falls back from iner1 to main1, and the clock
// does not count on from -5.
TEST_F(Framework, AStrangeRecordResumesWithWhatMakesSense) {
    // The rod has done both its jobs, and the cup has been emptied.
    Record game =
        savedGame("iner1", "stick_hit1 stick_hit2 cup_taken2", {99, 4, 11, -1, 4, 15, 16});
    game.set("inven9", List{true});
    game.set("inven10", "text");
    game.set("timeCount", -5);
    resume(game);
    play("expect scene main1; expect text timeTxt 00:01");
    EXPECT_THAT(held(), ElementsAre(4, 16));
}

// From 5998 the clock ticks three times in all, to 6001. Going to the background while the pause
// menu is open makes two pauses; continu ends only the one, so the clock stands, and the tap at
// 580 320 does nothing, until MC ends the other. Minutes run on past 99.
TEST_F(Framework, TheClockStandsStillInEitherPause) {
    Record game = savedGame("main2", "");
    game.set("timeCount", 5998);
    resume(game);
    play("expect text timeTxt 99:59; background; wait 3000; expect text timeTxt 99:59; tap continu;"
         "expect text timeTxt 100:00; tap pausebut; background; tap continu; wait 3000;"
         "tap 580 320; expect scene main2; expect text timeTxt 100:00; tap MC; expect text timeTxt "
         "100:01;"
         "tap MainMeneumc; expect screen gameselection");
    EXPECT_EQ(stored().get("timeCount").toInt(), 6001);
}

// The list ends with the pick-up: neither the mute button nor the way back tapped after it adds a
// sound.
TEST_F(Framework, SoundsFollowTheSwitch) {
    resume(savedGame("main2", ""));
    play("tap zoom4; tap pt1; tap btnMute; tap downbtn; expect frame btnMute 2");
    EXPECT_THAT(driver.game().audio.played, ElementsAre("arrowsnd_9", "itemcollect_9"));
}

// Going to the background stores the game while the item is still flying, so a flag set at the tap
// would show up in the record here. The tap at 40 440, on the way back, must be ignored during the
// flight.
TEST_F(Framework, APickUpCountsOnlyOnceItHasLandedAndLocksInputUntilThen) {
    resume(savedGame("zoom4", "", {1, 2, 3, 5, 6, 7}));
    play("tap pt1; tap 40 440; background");
    EXPECT_FALSE(stored().has("bis_taken4"));
    play("tap continu; settle; expect scene zoom4; expect hidden pt1");
    // The item is the seventh, so the strip has to scroll for it to be in sight.
    EXPECT_TRUE(boundsOf("strip").contains(boundsOf("item:4").centre()));
    EXPECT_THAT(held(), ElementsAre(1, 2, 3, 5, 6, 7, 4));
    play("move item:4; expect frame text_mc.e 4; move 300 300; expect hidden text_mc");
}

// Item 24 fills a1 and leaves a2 on its first frame, so the same drop is not counted for both.
// Item 4, which amberla refuses, stays held and returns to exactly where it started.
TEST_F(Framework, OneDropUsesOneItemAndAWrongOneGoesHome) {
    resume(savedGame("zoom34", "", {4, 24, 25, 26}));
    const Rect home = boundsOf("item:4");
    play(
        "drag item:4 amberla; drag item:24 amberla; settle; expect frame a1 15; expect frame a2 1");
    EXPECT_EQ(boundsOf("item:4"), home);
    EXPECT_THAT(held(), ElementsAre(4, 25, 26));

    // What nothing takes glides home, where a new drag finds it even before it arrives.
    play("drag item:4 300 300");
    // Read without a settle first, while the item is still on its way.
    EXPECT_NE(boundsOf("item:4"), home);
    play("settle");
    EXPECT_EQ(boundsOf("item:4"), home);
    // The wait gives the interrupted glide time to pull the item away from the pointer, if it were
    // still running.
    play("drag item:4 300 300; press item:4; move 600 200; wait 400");
    EXPECT_TRUE(boundsOf("item:4").contains({600, 200}));
    play("release; settle");
    EXPECT_EQ(boundsOf("item:4"), home);
}

TEST_F(Framework, APauseALockOrTheExitPanelEndsADragWithoutADrop) {
    resume(savedGame("zoom13", "puzzlesolved2", {24}));
    const Rect home = boundsOf("item:24");
    // The release comes after the pause has ended the drag, so it must not count as a drop at 300
    // 250.
    play("press item:24; move 300 250; background; release; tap continu");
    EXPECT_EQ(boundsOf("item:24"), home);

    // The exit panel also keeps taps from the level, such as on the way back outside the panel.
    play("press item:24; move 300 250; back; expect visible exit_panel; release");
    EXPECT_EQ(boundsOf("item:24"), home);
    // The same point is tapped twice: with the panel up it leaves the scene alone, and once
    // enter_inside has closed the panel it leads to main3.
    play("tap 40 440; wait 500; expect scene zoom13; tap enter_inside; expect hidden exit_panel;"
         "tap 40 440; expect scene main3; tap zoom13");

    // The lock opens, and locks input, while the item is in the air.
    play("tap N1 x7; tap N2 x9; tap N3 x7; tap N4 x8; press item:24; move 300 250; settle; move "
         "320 250");
    // No release was played, so it is the lock alone that sent the item home.
    EXPECT_EQ(boundsOf("item:24"), home);
}

// The spot is worked out before the wheel goes in, so that both taps land on the same point. The
// sounds are cleared first so that the first check sees the tap's own, and counted at the end
// because the drop may add others.
TEST_F(Framework, AThingThatWaitsForAnItemRattlesAtATapButNotOnceItHasIt) {
    resume(savedGame("zoom20", "", {23}));
    const Point hit = boundsOf("draw2.hit").centre();
    const std::string tap = fmt::format("tap {} {}; settle", hit.x, hit.y);
    auto& played = driver.game().audio.played;
    played.clear();
    play(tap);
    EXPECT_THAT(played, ElementsAre("rattle_9"));
    play("drag item:23 draw2.hit; settle; " + tap);
    EXPECT_EQ(std::ranges::count(played, "rattle_9"), 1);
}

// The drop on the close-up only opens it: the wheel is still held there, and a second drag, onto
// the thing itself, uses it.
TEST_F(Framework, AnItemLetGoOverAThingWhoseCloseUpTakesItLeadsThere) {
    resume(savedGame("main2", "", {23, 11}));
    // The oven drawer takes the wheel, not the rod.
    play("drag item:11 zoom20; settle; expect scene main2; expect visible item:11");
    play("drag item:23 zoom20; settle; expect scene zoom20; expect visible item:23");
    play("drag item:23 draw2.hit; settle");
    EXPECT_TRUE(saved("wheel_hit1").isTrue());
}

// The clue is seen in iner1, which opens from item 13; until then N1 stays on frame 1 and hint6 is
// hidden. Nine taps would carry the dial past frame 6 if it did not stop there, and leaving the
// scene sets it back to 1.
TEST_F(Framework, DialsWaitForTheirClueStopAtTheirEndAndStartAnewOnEachVisit) {
    resume(savedGame("zoom18", "", {13}));
    play("tap 244 310; expect frame N1 1; expect hidden hint6; tap item:13; expect scene iner1;"
         "expect hidden downbtn; expect hidden item:13; tap closeBtn; expect scene zoom18;"
         "tap hint6; expect frame hint6 2; tap hint6; tap N1 x9; expect frame N1 6;"
         "tap downbtn; tap zoom18; expect frame N1 1");
}

// With p as the distance between two slots, the third slot's top goes from t to t - p, t - 2p and
// back to t - p. The margin of 1 allows for rounding.
TEST_F(Framework, EachPressOnTheStripsArrowsMovesItOneSlot) {
    resume(savedGame("zoom18", "", {13, 16, 2, 5, 6, 7}));
    // The third slot stays in sight for two presses.
    std::vector<float> tops{boundsOf("i3").y};
    for (const char* arrow : {"scrollDown", "scrollDown", "scrollUp"}) {
        play(std::string("tap ") + arrow + "; settle");
        tops.push_back(boundsOf("i3").y);
    }
    const float pitch = boundsOf("place2").y - boundsOf("place1").y;
    EXPECT_NEAR(tops[0] - tops[1], pitch, 1);
    EXPECT_NEAR(tops[1] - tops[2], tops[0] - tops[1], 1);
    EXPECT_NEAR(tops[3], tops[1], 1);
}

TEST_F(Framework, AnItemThatOpensOpensAtATapButNotWhenDraggedOutAndLetGo) {
    resume(savedGame("zoom18", "", {13}));
    play("drag item:13 400 240; settle; expect scene zoom18; expect visible item:13");
    play("tap item:13; expect scene iner1");

    // Anywhere on its slot, such as on the lens badge in the slot's corner, beside the picture.
    play("tap closeBtn; expect scene zoom18");
    const Rect slot = boundsOf("place1");
    const Point corner{slot.right() - 3, slot.bottom() - 6};
    // If the picture reached into this corner, the tap would prove nothing about the slot, so the
    // test stops here.
    ASSERT_FALSE(boundsOf("item:13").contains(corner));
    play(fmt::format("tap {} {}; expect scene iner1", corner.x, corner.y));
}

// The wait of 30 catches the shutter in mid-shake; after the settle it must be back exactly at
// rest, with N1 unturned. The note outlasts the shake but not the further 4000.
TEST_F(Framework, AShutteredLockRattlesAtATapSaysWhyAndTurnsNothing) {
    resume(savedGame("zoom18", ""));
    const Rect rest = boundsOf("shutter");
    play("expect hidden waitNote; tap shutter; wait 30; expect visible waitNote");
    EXPECT_NE(boundsOf("shutter"), rest);
    EXPECT_TRUE(stageBounds.contains(boundsOf("waitNote").centre()));
    // Still there once the lock has come to rest, for a player who looks only then.
    play("settle; expect frame N1 1; expect visible waitNote; wait 4000; expect hidden waitNote");
    EXPECT_EQ(boundsOf("shutter"), rest);
    EXPECT_THAT(driver.game().audio.played, ElementsAre("rattle_9"));

    // The note goes with the scene it was said in, at once.
    play("tap shutter; wait 30; expect visible waitNote; tap downbtn");
    // An expect may wait for what it asks. With no patience left it cannot wait until the note's
    // own time is up, which would hide a note that had stayed on.
    driver.setPatience({});
    play("expect hidden waitNote");
}

// The taps open the lock and leave at once. The settle gives a step still due from zoom16 time to
// run, and the player must be in main3 after it.
TEST_F(Framework, ADelayedStepEndsWithItsVisit) {
    resume(savedGame("zoom16", "choclate_hit1 choclate_hit2"));
    play("tap N1 x3; tap N2 x2; tap N4; expect hidden hint5; tap downbtn; expect scene zoom15;"
         "tap downbtn; settle; expect scene main3");
}

// On a base of 100,000, a score of 1249 means 401 or 402 seconds, so the clock ran on a little
// from 399. The ending empties the record, and hence the title offers no game to continue.
TEST_F(Framework, TheLastLollipopEndsTheLevelFromWhereverThePlayerGoes) {
    Record game = savedGame("zoom36", "cup_hit1 open9 pop_hit1", {30});
    game.set("timeCount", 399);
    resume(game);
    play("drag item:30 toy; tap downbtn; expect scene main1; expect scene cong; expect text score "
         "1249");
    EXPECT_THAT(stored().keys(), IsEmpty());
    play("tap playagnbtn; expect scene start; expect hidden continuebtn; expect hidden More");
}

class OlderFramework : public Framework {
protected:
    // Set before the test's body runs, so that resume already starts level 1.
    OlderFramework() { level = "1"; }
};

// Both scenes have a pinkAnim, so an opening that looked its board up by name after the move would
// open the wrong one. The wait gives it time to do so; back in zoom16 the right board is found
// open.
TEST_F(OlderFramework, ABoardLeftBeforeItOpensDoesNotOpenAnotherOfTheSameName) {
    resume(savedGame("zoom16", "minkhit1 minkhit2", {12}));
    // The dolls' house beside it is the kitchen's other board.
    play("drag item:12 pinkAnim.i3; expect frame pinkAnim 1; tap downbtn; tap zoom21; wait 2000");
    play("expect scene zoom21; expect frame pinkAnim 1; expect hidden oc; tap downbtn; tap zoom16;"
         "expect visible oc");
}

// Frame 33 shows that the reading has begun. Closing it there must still take item 6 from the
// strip, while item 5 stays.
TEST_F(OlderFramework, AReadingCutShortStillUsesUpTheNote) {
    resume(savedGame("main1",
                     "Clue_saw10 puzzle_solvd3 puzzle_solvd4 puzzle_solvd5 puzzle_solvd6 i4_Hit",
                     {6, 5}));
    play("tap item:5; expect frame BAnim 33; tap closeBtn");
    EXPECT_THAT(held(), ElementsAre(5));
}

// The flags are all set, so the door opens without a tap. Leaving during the opening must not lose
// the game, so the record is cleared only at cong.
TEST_F(OlderFramework, TheSavedGameOutlastsTheOpeningOfTheExit) {
    resume(savedGame("zoom22", "kinkhit1 kinkhit2 kinkhit3 kinksolved1"));
    play("expect frame door 9; wait 300; expect scene zoom23");
    EXPECT_TRUE(stored().get("kinksolved1").isTrue());
    play("expect scene cong");
    EXPECT_FALSE(stored().get("kinksolved1").isTrue());
}

} // namespace
} // namespace pellorin
