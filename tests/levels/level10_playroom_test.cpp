// The playroom's own rules, played from saved games.

#include "tests/levels/level_fixture.h"

namespace pellorin {
namespace {

class Playroom : public LevelFixture {
protected:
    Playroom() { level = "10"; }
};

TEST_F(Playroom, TheDoorUpstairsOpensOnceForGood) {
    // The second tap lands while the door swings; it must not shut it again in the stored game.
    resume(savedGame("zoom16", "liver_hit1"));
    play("tap mc; tap 355 280; expect scene main2; settle; expect frame nurseryDoor 20");
    EXPECT_TRUE(saved("open4").isTrue());

    resume(savedGame("zoom16", "liver_hit1 open4"));
    play("expect scene main2");
}

TEST_F(Playroom, TheTinsLidAndTheDoorShareTheirFlag) {
    // With the lid left open, the door is found open, and leads upstairs.
    resume(savedGame("main2", "liver_hit1 open4 open5"));
    play("expect frame nurseryDoor 20; tap main3; expect scene main3");

    // Seen opening once, it leaves the lid open too.
    resume(savedGame("main2", "liver_hit1 open4 box_taken1", {2}));
    play("settle; expect frame nurseryDoor 20; tap item:2; expect scene iner1; expect frame lid 5");
    EXPECT_TRUE(saved("open5").isTrue());
}

TEST_F(Playroom, TheStarLightsPlayEachTimeTheyAreSwitchedOn) {
    resume(savedGame("zoom5", "wire_hit1"));
    play("expect frame switchpoint 10; tap mc; expect frame switchpoint 11; settle; expect frame "
         "stars 90");
    EXPECT_TRUE(saved("clue3_saw").isTrue());

    // Found on, and still; off and on again, they play anew.
    play("tap downbtn; tap zoom5; expect frame switchpoint 11; expect frame stars 1; tap mc;"
         "expect frame switchpoint 10");
    play("tap mc; settle; expect frame stars 90");
    EXPECT_TRUE(saved("open1").isTrue());
}

TEST_F(Playroom, TheTheatreTurnsThroughItsFourActsAndBeginsAgain) {
    resume(savedGame("zoom20", "liver_hit2"));
    play("expect frame board 10; tap mc; settle; expect frame board 31; tap mc; settle; tap mc;"
         "settle; tap mc; settle; expect frame board 95; tap mc; settle; expect frame board 31");
    EXPECT_TRUE(saved("clue10_saw").isTrue());
    play("tap downbtn; tap zoom20; expect frame board 10");
}

TEST_F(Playroom, TheShadowBoxStartsOnFiveAndTurnsRound) {
    resume(savedGame("zoom15", "clue7_saw"));
    play("expect frame N1 5; expect frame N4 5; tap N1 x3; expect frame N1 1");
}

} // namespace
} // namespace pellorin
