/*
 * Plays whole levels by script and checks what the shell shows, what it stores and what the fake
 * services are sent. Each test begins with launchToLevel, which writes a main save, gives the
 * server a signed module if it has none for that level and taps the tile. Levels 292 to 301 and
 * 501 run the Container fixture, the others the Level fixture. The home folder outlives a launch,
 * so launching again shows what really reached the disk.
 */
#include "tests/support/game_test.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

class Levels : public GameTest {
protected:
    // A player who is signed out gets no submitScore call on finishing, and the last-level test
    // looks for one.
    Levels() { fakes.signedIn = true; }
};

TEST_F(Levels, APauseStopsAndStoresALevelOfEitherShape) {
    // Level 9 pauses through idleness: its clock still runs at 39000 and has stopped by 79000.
    // Level 295, a Container, pauses by going to the background.
    for (const auto& [level, pause] : {std::pair(9, "wait 40000"), {295, "background"}}) {
        SCOPED_TRACE(level);
        launchToLevel(level);
        play("tap step x2; tap mute; wait 39000; expect text clock running");
        // Gives the pause something to silence; otherwise the check for an empty list could pass
        // by itself.
        game().audio.play("chime", {}, 1);
        play(pause);
        play("expect text clock stopped");
        EXPECT_THAT(game().audio.played, IsEmpty());
        EXPECT_FALSE(saved("effectsoundoff").toBool());
        EXPECT_THROW(play("tap step"), std::runtime_error);
        play("tap continu; expect text clock running; tap step; expect text steps 3");

        // Only the main save is replaced here, while steps live in the group file. The third step
        // was made after the pause and the game is then killed, so reading 2 shows that the pause
        // did the storing.
        launchToLevel(level);
        play("expect text steps 2");
    }
}

TEST_F(Levels, TheExitPanelPausesNothingAndQuitStoresTheLevel) {
    launchToLevel(9);
    play("tap step; back; expect visible exit_btn; expect text clock running");
    play("back; tap step; back; tap exit_btn");
    EXPECT_TRUE(game().application.hasQuit);

    launchToGrid();
    play("expect frame L9.Mc 4; tap L9; expect text steps 2");
}

TEST_F(Levels, ACompletionIsSavedAtOnceAndItsOverlayLeadsOn) {
    launchToLevel(9, saveWith(3));
    play("tap finish; expect visible More");
    EXPECT_TRUE(saved("completed").record()->get("Game9").isTrue());
    // Levels 1 to 3 and level 9 make 4. std::get throws for another held type, so this also fixes
    // the count as text.
    EXPECT_EQ(std::get<std::string>(saved("levels_completed_totally").held()), "4");

    // Finishing level 9 twice still counts once. The button is held down, not released, to show
    // that the entry of level 10 is saved before the level opens.
    play("tap again; expect hidden More; tap finish; press next_level");
    EXPECT_EQ(saved("LastEntryLevel").toInt(), 10);
    EXPECT_EQ(saved("levels_completed_totally").toText(), "4");
    play("release; expect text entry 10 english; tap leave; expect frame L9.Mc 3");
}

TEST_F(Levels, SomeCompletionsBringAPanelOrAMilestone) {
    const struct {
        int level;
        std::string_view panel;
        int overlayFrame;
    } cases[]{{24, "", 2},       {275, "", 1},      {65, "poppanel", 2},    {50, "sharePanel", 1},
              {175, "congh", 1}, {295, "congh", 2}, {300, "rateusPanel", 2}};
    for (const auto& [level, panel, overlayFrame] : cases) {
        SCOPED_TRACE(level);
        launchToLevel(level);
        play(fmt::format("tap finish; expect frame gameMc.More {}", overlayFrame));
        // An empty panel name matches none of the four, so all must be hidden.
        for (const std::string_view any : {"poppanel", "sharePanel", "congh", "rateusPanel"})
            EXPECT_EQ(shown(any) != nullptr, any == panel) << any;
        if (!panel.empty())
            play(fmt::format("tap {}.btnClose", panel));
        play(fmt::format("tap next_level; expect text levelTxt {}", level + 1));
    }
}

TEST_F(Levels, TheLastLevelEndsWithTheEndLinkPanel) {
    // launchToLevel supplies level 500 only, so the module that follows it has to be added by
    // hand.
    server.files["Game501.so"] = signedAs("Game501", "Container");
    launchToLevel(500);
    play("tap finish; tap rateusPanel.btnClose; tap next_level; expect text entry 501 english");
    play("tap finish");
    EXPECT_FALSE(shown("More") || shown("congh"));
    EXPECT_EQ(fakes.take("games").back(), "submitScore 2");
    play("tap nextlevel3; tap congh.btnClose; tap nextlevel3; tap congh.btnClose; tap leave");
    play("expect frame L501.Mc 3");
}

TEST_F(Levels, TheLanguagePanelAlwaysGivesTheLevelBack) {
    launchToLevel(7);
    play("tap askLanguage; expect hidden gameMc; expect frame l1 2; tap mcClose");
    play("expect text entry 7 english");
    play("tap askLanguage; tap l8; tap Titlecontinue5; expect text entry 7 japanese");
    play("tap leave; tap Homebtn; tap Titlecontinue34; expect screen gameselection");
}

} // namespace
} // namespace pellorin
