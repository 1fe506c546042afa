/*
 * Walks through the logo, the title, the language choice, the grid and their panels, and checks
 * frames, languages, saved keys and calls to the games service. Most tests start at the title or
 * the grid, and a second launch in one test shows which choices were stored. The fakes start
 * signed out, so a sign-in can be completed halfway through with finishSignIn.
 */
#include "tests/support/game_test.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

using Screens = GameTest;

TEST_F(Screens, NothingInterruptsTheLogo) {
    // Time does not pass until the first script command that needs it, so both inputs arrive while
    // the logo is up.
    launch();
    play("back; background; expect screen Kordellogo; expect screen titlePage");
    EXPECT_FALSE(shown("exit_panel") || shown("popupMc"));
    play("background; back; tap enter_inside; tap continu");
}

TEST_F(Screens, TheLanguageIsAskedForUntilItIsConfirmed) {
    launchToTitle();
    // Closing the panel confirms nothing, so the next tap on Titlecontinue34 asks again.
    play("tap Titlecontinue34; expect frame l1 2; tap mcClose; expect screen titlePage");
    // Choosing l4 already turns the exit panel French, before the choice is confirmed.
    play("tap Titlecontinue34; tap l4; expect frame l4 2; expect frame l1 1; back");
    EXPECT_EQ(shown("exit_panel")->language(), Language::French);
    play("back; tap Titlecontinue; expect screen gameselection");
    EXPECT_EQ(saved("languge").toText(), "french");
    EXPECT_EQ(saved("str3").toText(), "4");

    launchToTitle();
    EXPECT_EQ(shown("Titlecontinue34")->language(), Language::French);
    play("tap Titlecontinue34; expect screen gameselection");
    // On the grid a choice that is closed with mcClose is dropped; only Titlecontinue5 applies it.
    play("tap lan_btn; expect frame l4 2; tap l5; tap mcClose");
    EXPECT_EQ(shown("dragger")->language(), Language::French);
    play("tap lan_btn; tap Titlecontinue5");
    EXPECT_EQ(shown("dragger")->language(), Language::German);
}

TEST_F(Screens, TheGridOpensOnThePageOfTheLastLevelEntered) {
    // A page holds 18 levels: 486 / 18 = 27 fills page 27 exactly, and 487 opens page 28. Numbers
    // outside 1 to 501, here 502 and -3, fall back to page 1.
    for (const auto& [level, page] :
         {std::pair(18, 1), {19, 2}, {486, 27}, {487, 28}, {501, 28}, {502, 1}, {-3, 1}}) {
        SCOPED_TRACE(level);
        put(mainSavePath, saveWith(0, {{"LastEntryLevel", level}}));
        launchToGrid();
        play(fmt::format("expect frame TotalLevel {}", page));
        EXPECT_EQ(shown("dragger.prevBtn") != nullptr, page > 1);
        EXPECT_EQ(shown("dragger.nextBtn") != nullptr, page < 28);
        // Page 28 has room up to 28 * 18 = 504, so the tiles past 501 must stay away. curmission
        // shows only on other pages than the current level's.
        EXPECT_FALSE(shown("curmission") || shown("L502"));
    }
}

TEST_F(Screens, ArrowsAndTheJumpPanelTurnThePages) {
    launchToGrid();
    play("tap dragger.nextBtn; expect text L19.Txt 19; expect visible curmission");
    play("tap dragger.prevBtn; expect text L18.Txt 18; expect hidden curmission");
    // Level 91 is on page 6, as (91 - 1) / 18 + 1 = 6.
    play("tap fastBtn; tap a3; expect visible L91; expect screen gameselection");
    play("tap fastBtn; tap Drag1.nextBtn; tap a14; expect visible L501");
    play("tap fastBtn; tap prevbtn; expect visible a1; tap FrateusPanel.btnClose");
    play("tap curmission; expect visible L1; expect hidden curmission");
}

TEST_F(Screens, TheGridAndTheLevelsShareOneSoundSwitch) {
    launchToGrid();
    // The grid turns the sound off, the level turns it on again, and the grid must show that on
    // return.
    play(
        "tap btnMute; expect frame btnMute 2; tap L1; tap mute; tap leave; expect frame btnMute 1");
    play("tap btnMute; back; tap exit_btn");
    launchToGrid();
    play("expect frame btnMute 2");
}

TEST_F(Screens, AMissingPanelModuleNeverTrapsThePlayer) {
    // These are links in the test's own folder, so removing them leaves the built modules alone.
    for (const char* module : {"moregamePanel", "skipPanel", "walkPanel", "hintPage", "linkPanel",
                               "EarnCoin", "puzzletxt", "lang_panel", "lang_panel2", "sharePanel",
                               "ratusPanel", "poppanel", "fastMove"})
        ASSERT_TRUE(remove(shipped.path() / fmt::format("{}.so", module))) << module;
    fakes.signedIn = true;
    launchToGrid();
    // The script itself is the check: play throws if a tap cannot be carried out, as when a panel
    // that failed to load blocks the screen.
    play("tap fastBtn; tap earnbtn1; tap lan_btn; tap L8; tap askLanguage; tap finish; tap leave");

    ASSERT_TRUE(remove(shipped.path() / "promotion panel.so"));
    launchToGrid();
    play("tap Homebtn; expect screen titlePage");
}

TEST_F(Screens, TheNetworkNoticeFollowsTheNetwork) {
    put(mainSavePath, saveWith(0));
    launch();
    // Set before time passes, so the game finds no network when the title comes up.
    game().device.setReachable(false);
    // The notice comes once on the title and once more on the grid, but entering a level does not
    // bring it back.
    play("expect screen titlePage; tap internetPopup.btnClose; tap Titlecontinue34");
    play("tap internetPopup.btnClose; tap L1; tap step");
    EXPECT_FALSE(shown("internetPopup"));

    game().device.setReachable(false);
    play("expect visible internetPopup; expect text clock running");
    // The notice goes at once, with no time passing in between.
    game().device.setReachable(true);
    EXPECT_FALSE(shown("internetPopup"));
}

TEST_F(Screens, TheLeaderboardAsksAPlayerWhoIsSignedOutToSignIn) {
    put(mainSavePath, saveWith(2));
    launchToGrid(); // The sign-in at the start fails.
    EXPECT_FALSE(shown("loginpopup"));
    play("tap show_lead; tap clbtn; tap L3; tap finish; tap loginBtn; expect visible loginpopup");
    // One request comes from the start and one from the script. No score is sent while the player
    // is signed out.
    EXPECT_THAT(fakes.take("games"), ElementsAre("signIn", "signIn"));

    fakes.finishSignIn();
    EXPECT_FALSE(shown("loginpopup"));
    play("tap leave; tap show_lead");
    // Levels 1 and 2 from the save and level 3 make the score of 3, sent once the sign-in
    // succeeds.
    EXPECT_THAT(fakes.take("games"), ElementsAre("submitScore 3", "loadScores", "loadLeaderboards",
                                                 "showLeaderboard", "loadScores"));
}

TEST_F(Screens, TheScoreIsTheSavedCountUntilTheGridCountsAgain) {
    // The saved count of 12 disagrees on purpose with the 2 completed levels. The title sends 12;
    // the grid counts again, so finishing level 3 sends 2 + 1 = 3.
    put(mainSavePath, saveWith(2, {{"levels_completed_totally", "12"}}));
    launchToTitle();
    fakes.finishSignIn();
    EXPECT_THAT(fakes.take("games"), ElementsAre("signIn", "submitScore 12", "loadScores"));
    play("tap Titlecontinue34; tap L3; tap finish");
    EXPECT_EQ(fakes.take("games").back(), "submitScore 3");
}

} // namespace
} // namespace pellorin
