// The level framework, played through levels 9 and 1 from saved games.

#include "levels/framework/score.h"
#include "platform/core/split.h"
#include "platform/data/amf3.h"
#include "shell/create_shell.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/lookout.h"
#include "tools/driver/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Framework : public testing::Test {
protected:
    static Record savedGame(std::string_view scene, std::string_view flags,
                            const std::vector<int>& items = {}) {
        Record game;
        game.set("saved", "saved");
        game.set("labelname", scene);
        for (const std::string_view flag : split(flags, " "))
            game.set(flag, true);
        for (std::size_t i = 0; i < items.size(); ++i)
            game.set("inven" + std::to_string(i + 1),
                     List{true, true, items[i], "i" + std::to_string(items[i])});
        return game;
    }

    void openTitle(const Record& game) {
        Record group;
        group.set("Game" + level, game);
        driver.game().files.write("File1to50.conf", writeRecord(group));
        driver.restart();
        play("tap Titlecontinue34; tap Titlecontinue; tap L" + level + "; expect scene start");
    }

    void resume(const Record& game) {
        openTitle(game);
        play("tap continuebtn");
    }

    /// Driver commands, with semicolons between.
    void play(std::string commands) {
        std::ranges::replace(commands, ';', '\n');
        std::istringstream lines(commands);
        Script(driver, std::cout).run(lines, "test");
    }

    Record stored() {
        const Record group = *readRecord(*driver.game().files.read("File1to50.conf"));
        return *group.get("Game" + level).record();
    }

    /// The items in the record's slots, after storing it.
    std::vector<int> held() {
        play("background; tap continu");
        std::vector<int> items;
        for (int slot = 1; slot <= 30; ++slot) {
            const List entry = *stored().get("inven" + std::to_string(slot)).list();
            if (entry.empty())
                continue;
            EXPECT_EQ(std::ssize(items), slot - 1) << "there is a gap";
            EXPECT_TRUE(entry.at(0).isTrue() && entry.at(1).isTrue());
            EXPECT_EQ(entry.at(3).toText(), "i" + entry.at(2).toText());
            items.push_back(entry.at(2).toInt());
        }
        return items;
    }

    Rect boundsOf(std::string_view name) {
        return lookout::shown(driver.game().stage, name)->bounds();
    }

    std::string level = "9";
    TemporaryFolder home;
    Driver driver{{.home = home.path()}, createShell};
};

TEST(Score, RoundsHalvesUpAndSurvivesNoTime) {
    EXPECT_EQ(scoreFor(64, 100'000), 2563);
    EXPECT_EQ(scoreFor(300, 100'000), 1333);
    EXPECT_EQ(scoreFor(80'000, 1'000'000), 1013);
    EXPECT_EQ(scoreFor(0, 100'000), 101'000);
}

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

TEST_F(Framework, PlayAsksBeforeItForgetsASavedGame) {
    openTitle(savedGame("zoom4", "open11"));
    play("expect text levelNumber 9; tap playbtn; expect visible sharedPopup");
    EXPECT_TRUE(stored().has("open11"));
    play("tap btnPlay; expect scene inst");
    EXPECT_THAT(stored().keys(), IsEmpty());
}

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

TEST_F(Framework, SoundsFollowTheSwitch) {
    resume(savedGame("main2", ""));
    play("tap zoom4; tap pt1; tap btnMute; tap downbtn; expect frame btnMute 2");
    EXPECT_THAT(driver.game().audio.played, ElementsAre("arrowsnd_9", "itemcollect_9"));
}

TEST_F(Framework, APickUpCountsOnlyOnceItHasLandedAndLocksInputUntilThen) {
    resume(savedGame("zoom4", "", {1, 2, 3, 5, 6, 7}));
    play("tap pt1; tap 40 440; background");
    EXPECT_FALSE(stored().has("bis_taken4"));
    play("tap continu; settle; expect scene zoom4; expect hidden pt1");
    EXPECT_TRUE(boundsOf("strip").contains(boundsOf("item:4").centre()));
    EXPECT_THAT(held(), ElementsAre(1, 2, 3, 5, 6, 7, 4));
    play("move item:4; expect frame text_mc.e 4; move 300 300; expect hidden text_mc");
}

TEST_F(Framework, OneDropUsesOneItemAndAWrongOneGoesHome) {
    resume(savedGame("zoom34", "", {4, 24, 25, 26}));
    const Rect home = boundsOf("item:4");
    play(
        "drag item:4 amberla; drag item:24 amberla; settle; expect frame a1 15; expect frame a2 1");
    EXPECT_EQ(boundsOf("item:4"), home);
    EXPECT_THAT(held(), ElementsAre(4, 25, 26));
}

TEST_F(Framework, APauseOrALockEndsADragWithoutADrop) {
    resume(savedGame("zoom13", "puzzlesolved2", {24}));
    const Rect home = boundsOf("item:24");
    play("press item:24; move 300 250; background; release; tap continu");
    EXPECT_EQ(boundsOf("item:24"), home);

    // The lock opens, and locks input, while the item is in the air.
    play("tap N1 x7; tap N2 x9; tap N3 x7; tap N4 x8; press item:24; move 300 250; settle; move "
         "320 250");
    EXPECT_EQ(boundsOf("item:24"), home);
}

TEST_F(Framework, DialsWaitForTheirClueStopAtTheirEndAndStartAnewOnEachVisit) {
    resume(savedGame("zoom18", "", {13}));
    play("tap 244 310; expect frame N1 1; expect hidden hint6; tap item:13; expect scene iner1;"
         "expect hidden downbtn; expect hidden item:13; tap closeBtn; expect scene zoom18;"
         "tap hint6; expect frame hint6 2; tap hint6; tap N1 x9; expect frame N1 6;"
         "tap downbtn; tap zoom18; expect frame N1 1");
}

TEST_F(Framework, AShutteredLockRattlesAtATapAndTurnsNothing) {
    resume(savedGame("zoom18", ""));
    const Rect rest = boundsOf("shutter");
    play("tap shutter; wait 30");
    EXPECT_NE(boundsOf("shutter"), rest);
    play("settle; expect frame N1 1");
    EXPECT_EQ(boundsOf("shutter"), rest);
    EXPECT_THAT(driver.game().audio.played, ElementsAre("rattle_9"));
}

TEST_F(Framework, ADelayedStepEndsWithItsVisit) {
    resume(savedGame("zoom16", "choclate_hit1 choclate_hit2"));
    play("tap N1 x3; tap N2 x2; tap N4; expect hidden hint5; tap downbtn; expect scene zoom15;"
         "tap downbtn; settle; expect scene main3");
}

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
    OlderFramework() { level = "1"; }
};

TEST_F(OlderFramework, ABoardLeftBeforeItOpensDoesNotOpenAnotherOfTheSameName) {
    resume(savedGame("zoom16", "minkhit1 minkhit2", {12}));
    play("drag item:12 pinkAnim.i3; expect frame pinkAnim 1; tap downbtn; tap zoom22; wait 2000");
    play("expect scene zoom22; tap downbtn; tap zoom16; expect visible oc");
}

TEST_F(OlderFramework, AReadingCutShortStillUsesUpTheNote) {
    resume(savedGame("main1",
                     "Clue_saw10 puzzle_solvd3 puzzle_solvd4 puzzle_solvd5 puzzle_solvd6 i4_Hit",
                     {6, 5}));
    play("tap item:5; expect frame BAnim 33; tap closeBtn");
    EXPECT_THAT(held(), ElementsAre(5));
}

TEST_F(OlderFramework, TheSavedGameOutlastsTheOpeningOfTheExit) {
    resume(savedGame("zoom22", "kinkhit1 kinkhit2 kinkhit3 kinksolved1"));
    play("expect frame door 9; wait 300; expect scene zoom23");
    EXPECT_TRUE(stored().get("kinksolved1").isTrue());
    play("expect scene cong");
    EXPECT_FALSE(stored().get("kinksolved1").isTrue());
}

} // namespace
} // namespace pellorin
