// The curio parlour's own rules: its counted pieces, its two locks with one answer, its balance,
// its two clips named `door`, what a player reaches for, and its end.

#include "tests/levels/level_fixture.h"

namespace pellorin {
namespace {

class CurioParlour : public LevelFixture {
protected:
    CurioParlour() { level = "8"; }

    static bool isText(const Value& value, std::string_view text) {
        const auto* held = std::get_if<std::string>(&value.held());
        return held != nullptr && *held == text;
    }
};

TEST_F(CurioParlour, PiecesAreCountedAsTextAndTheFullHolderOpensItsClue) {
    Record game = savedGame("main1", "candle_taken2 candle_taken4");
    game.set("candleCount", "2");
    resume(game);
    play(
        "expect frame candle 3; expect hidden candle2.pt1; tap candle1.pt1; expect frame candle 4");
    EXPECT_TRUE(isText(saved("candleCount"), "3"));
    EXPECT_TRUE(saved("candle_takenfinish").held().index() == 0) << "written before it is true";

    play("tap candle3.pt1; tap candle5.pt1; expect frame candle 6");
    EXPECT_TRUE(isText(saved("candleCount"), "5"));
    EXPECT_TRUE(isText(saved("candle_takenfinish"), "true"));
    play("tap zoom18; expect scene zoom18");
    EXPECT_TRUE(saved("Clue1_Saw").isTrue());

    // The four notes fill the guitar's hollows, and it plays once it is whole.
    game = savedGame("main3", "music_taken1 music_taken3");
    game.set("musicCount", "2");
    resume(game);
    play("expect visible guitar.i1; expect hidden guitar.i2; tap note2.pt1; tap note4.pt1; settle;"
         "expect frame guitar 37; tap zoom20; expect scene zoom20");
    EXPECT_TRUE(isText(saved("music_takenfinish"), "true"));
}

TEST_F(CurioParlour, TheTwoLocksWithOneAnswerOpenOnlyThemselves) {
    resume(savedGame("zoom9", "Clue3_Saw Clue6_Saw"));
    play("tap N1 x3; tap N2 x2; tap N3 x4; tap N4; settle; expect frame lock 10; tap downbtn;"
         "tap zoom14; expect frame lock 1; expect frame N1 1");
    EXPECT_TRUE(saved("num4_Corrected").isTrue());
    EXPECT_FALSE(saved("num5_Corrected").isTrue());
}

TEST_F(CurioParlour, TheBalanceSettlesAfterItsLastCoinAndLeavesInputFree) {
    resume(savedGame("zoom6", "", {5, 2, 3, 4}));
    play("expect visible hint8; drag item:5 waight; expect hidden hint8; drag item:2 waight;"
         "drag item:3 waight; drag item:4 waight; wait 900; expect frame waight 1; wait 1500;"
         "expect frame waight 2; tap downbtn; expect scene main3");
    EXPECT_TRUE(saved("Clue2_Saw").isTrue());

    // Left before it settles, it is found settled.
    resume(savedGame("zoom6", "coin_hit1 coin_hit2 coin_hit3", {5}));
    play("drag item:5 waight; tap downbtn; tap zoom6; expect frame waight 2");
}

TEST_F(CurioParlour, TheWainscotDoorsOpeningNeverPlaysThePanelOfTheSameName) {
    resume(savedGame("zoom8", "symbol_hit1"));
    play("expect frame door 9; tap N1 x4; tap N2 x4; tap N3 x4; tap downbtn; tap main3; tap zoom17;"
         "wait 1000; expect frame door 1; tap downbtn; tap main2; tap zoom8; expect frame door 19;"
         "tap pt1; settle");
    EXPECT_THAT(held(), ElementsAre(7));
}

TEST_F(CurioParlour, WhatAPlayerReachesForAnswers) {
    // Every lock that waits for its clue is under the shutter, in its close-up as in its room, and
    // only until the clue is seen.
    struct Waiting {
        std::string_view scene, clue, room, shutter;
    };
    const Waiting waiting[] = {
        {"zoom1", "Clue1_Saw", "main1", "shutter1"},  {"zoom7", "Clue2_Saw", "main2", "shutter2"},
        {"zoom9", "Clue3_Saw", "main2", "shutter3"},  {"zoom14", "Clue6_Saw", "main2", "shutter6"},
        {"zoom15", "Clue4_Saw", "main3", "shutter4"}, {"zoom16", "Clue5_Saw", "main3", "shutter5"}};
    for (const auto& [scene, clue, room, shutter] : waiting) {
        SCOPED_TRACE(scene);
        resume(savedGame(scene, ""));
        play("expect visible shutter");
        resume(savedGame(scene, clue));
        play("expect hidden shutter");
        resume(savedGame(room, ""));
        play("expect visible " + std::string(shutter));
        resume(savedGame(room, clue));
        play("expect hidden " + std::string(shutter));
    }

    // The bowl lies in front of the trunk's open lid, so a tap takes it and leaves the trunk open.
    resume(savedGame("zoom5", "open5"));
    play("expect frame trunk 14; tap pt1; settle; expect frame trunk 14");
    EXPECT_THAT(held(), ElementsAre(9));

    // A tap far along a string, well clear of its peg, moves the string's bead.
    resume(savedGame("zoom15", "Clue4_Saw"));
    play("tap 505 333; expect frame S1 2; tap 300 366; expect frame S2 2; expect frame S3 1");
}

TEST_F(CurioParlour, TheExitOpensWheneverTheRoomIsShownWithThePanelSolved) {
    resume(savedGame("main3", "buttonsolved"));
    play("expect frame exit 2; tap zoom17; expect frame door 6");
    resume(savedGame("main3", "buttonsolved puzzlesolved2"));
    play("expect scene cong");
}

} // namespace
} // namespace pellorin
