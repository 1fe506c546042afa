#include "deployment.h"
#include "services/addresses.h"
#include "services/desktop/analytics_file.h"
#include "tests/support/game_test.h"

#include <fmt/format.h>

#include <set>

namespace pellorin {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using OutsideWorld = GameTest;

TEST_F(OutsideWorld, EachServiceIsStartedOnceIfItIsAvailable) {
    launchToGrid();
    // Taking a log also empties it, so the check after the second launch sees only that launch's
    // calls.
    EXPECT_THAT(fakes.take("push"), ElementsAre("start true"));
    EXPECT_THAT(fakes.take("social"), ElementsAre("start"));
    EXPECT_THAT(fakes.take("analytics"), ElementsAre("start", "Pellorin-homes creen"));
    EXPECT_THAT(fakes.take("rating"),
                ElementsAre("Rate This App|If you like this app, Please rate it 5 stars!"));

    // A service that is unavailable is not even started.
    fakes.notificationsAvailable = false;
    launchToGrid();
    EXPECT_THAT(fakes.take("push"), IsEmpty());
}

TEST_F(OutsideWorld, WithoutAnyServiceTheirButtonsDoNothing) {
    outside = Outside::Absent;
    launchToGrid();
    // The buttons are still there and can be tapped, but no video or share pays: the balance stays
    // at 0.
    play("tap show_lead; tap earnbtn1; tap mcWatchVideo; tap btnFBShare; tap mcEarnCoins.btnClose");
    play("tap L8; tap finish; tap rateusPanel.rate_btn; tap rateusPanel.btnClose; tap leave");
    play("expect text coinTxt 0; tap Homebtn; tap rateUs1");
    EXPECT_FALSE(shown("loginpopup"));
    EXPECT_THAT(openedUrls(), IsEmpty());
}

TEST_F(OutsideWorld, EveryEventIsReportedInItsForm) {
    fakes.signedIn = true;
    launchToLevel(105);
    // Changing the language in the level leads back into it, which is why the loading event
    // appears twice below.
    play("tap askLanguage; tap l5; tap Titlecontinue5; tap askWalkthrough; tap finish");
    play("tap play_txt2; tap congh.btnClose; tap leave; tap show_lead");
    play("tap earnbtn1; tap mcGiftBox; expect visible GiftTimer; tap btnFBShare");
    // Completes the share begun above; the callback was stored when the dialog opened.
    fakes.shareDialogs.at(0)();
    play("tap mcEarnCoins.btnClose; tap Homebtn; tap playnow");

    // An event is logged as category, action, label and value with bars between them; a screen has
    // only its name. The spellings are part of what is reported, so they are compared letter by
    // letter.
    EXPECT_THAT(fakes.take("analytics"),
                ElementsAre("start", "Pellorin-homes creen",
                            "Pellorin-Levelloading|Level105|LevelNum105|105",
                            "Pellorin-LangageSelected|german|LevelNumgerman|1",
                            "Pellorin-Levelloading|Level105|LevelNum105|105",
                            "Pellorin-WalkThrouchClicked|Level105|LevelNum105|105",
                            "Pellorin-LevelComplete|Level105|LevelNum105|105",
                            "Pellorin-MoreGamesClicked|The Clockmaker's Attic105|LevelNum105|105",
                            "Pellorin-LeaderboadClicked|Level0|LeaderboadClicked|1",
                            "Pellorin-dailygiftOpen|Gift0|Gift-Pellorin|75",
                            "Pellorin-FacebookShare|Level0|LevelNum0|0",
                            "Pellorin-MoreGamesClicked|store0|LevelNum0|0"));
    // In the order of the taps: the walkthrough, the other game offered in the level, and the
    // search for the maker's games.
    EXPECT_THAT(openedUrls(), ElementsAre(walkthroughPageOf(105), storePageOf(otherGames[1]),
                                          deployment::makerSearch));
    EXPECT_TRUE(saved("isWalkthroughEnabled_level_id_105").isTrue());
}

TEST_F(OutsideWorld, TheExitPanelLinksToTheGameThatItShows) {
    launchToTitle();
    std::set<int> pictures;
    for (int presses = 0; presses < 40; ++presses) {
        play("back; tap play_txt");
        // The picture's frame counts from 1 and the list of games from 0, so frame 1 must link to
        // the first game.
        const int picture = shown("exit_panel.picture1")->currentFrame();
        EXPECT_THAT(openedUrls(), ElementsAre(storePageOf(otherGames.at(picture - 1))));
        pictures.insert(picture);
        // Closes the panel, so that the next round's press opens it again with a new choice.
        play("back");
    }
    // The set drops repeats, so the sizes agree only if each game came up at least once in the 40
    // openings.
    EXPECT_EQ(pictures.size(), otherGames.size());
}

TEST_F(OutsideWorld, TheContactMailIsEncodedAndInTheCurrentLanguage) {
    launchToGrid();
    // Opens two mails, one before and one after switching to German, so two links are expected.
    play("tap contact; tap lan_btn; tap l5; tap Titlecontinue5; tap Homebtn; tap contact");
    // Spaces, line breaks and punctuation in the mail must be percent-encoded to stay inside the
    // link: a space is %20, a line break %0A and a colon %3A.
    const std::string english =
        fmt::format("mailto:{}?cc={}&subject=Regarding%20Issue%2FFeedback&body="
                    "Device%20OS%20%3A%20Headless%0ADevice%20Manufacturer%20%3A%20Kordel%0A"
                    "Device%20Model%20%3A%20Driver%0A%0AHello%20Kordel%2C%0A%0A"
                    "Game%3A%20Pellorin%0AFor%20Version%3A%20{}%0A%0A"
                    "Write%20Your%20Issue%20%3A%20%0AFor%20Level%3A%20%0AComment%20%3A%20",
                    deployment::contactTo, deployment::contactCopies, deployment::version);
    // The letter ä is encoded as its two UTF-8 bytes, C3 and A4.
    EXPECT_THAT(openedUrls(), ElementsAre(english, HasSubstr("Ger%C3%A4temodell%3A%20Driver")));
}

TEST(Walkthroughs, EveryLevelHasAPageOfItsOwn) {
    std::set<std::string> pages;
    for (int level = 1; level <= 501; ++level) {
        EXPECT_THAT(walkthroughPageOf(level), StartsWith("https://")) << level;
        pages.insert(walkthroughPageOf(level));
    }
    // Two levels sharing a page would leave fewer than 501 entries in the set.
    EXPECT_EQ(pages.size(), 501U);
}

TEST_F(OutsideWorld, AFirstWalkthroughPastTheFirstLevelsShowsTheBalanceInTheLevel) {
    // Levels 5 and 6 stand on either side of the limit. An empty text means that no balance may be
    // shown, as for level 6 when its walkthrough was opened before.
    const struct {
        int level;
        bool openedBefore;
        std::string_view coins;
    } cases[]{{5, false, ""}, {6, false, "70"}, {6, true, ""}, {105, false, "70"}};
    for (const auto& [level, openedBefore, coins] : cases) {
        SCOPED_TRACE(fmt::format("level {}, opened before {}", level, openedBefore));
        launchToLevel(level, saveWith(0, {{"tcoin", 70},
                                          {fmt::format("isWalkthroughEnabled_level_id_{}", level),
                                           openedBefore}}));
        play("tap askWalkthrough");
        EXPECT_THAT(openedUrls(), ElementsAre(walkthroughPageOf(level)));
        const Clip* text = shown("txtCoins");
        // A balance that is not shown counts as an empty text, so one comparison covers both
        // outcomes.
        EXPECT_EQ(text != nullptr ? text->text() : "", coins);
    }
}

TEST_F(OutsideWorld, TheStandInsShowALocalScoreAndOpenTheStore) {
    outside = Outside::StandIns;
    // With two levels completed the third is open, and finishing it raises the best score to 3.
    put(mainSavePath, saveWith(2));
    launchToGrid();
    play("tap L3; tap finish; tap leave; tap show_lead; expect text best 3");
    play("tap leaderboard.btnClose; back; tap exit_panel.rate_btn");
    EXPECT_THAT(openedUrls(), ElementsAre(ownStorePage()));
    // The fields are separated by tabs. The line breaks at both ends make the event match a whole
    // line.
    EXPECT_THAT(std::string(asText(bytesOf("analytics.log"))),
                HasSubstr("\nPellorin-LevelComplete\tLevel3\tLevelNum3\t3\n"));
}

TEST_F(OutsideWorld, TheAnalyticsFileDropsItsOldestLines) {
    launch();
    AnalyticsFile analytics(game().files);
    // A line with a two-digit number takes 1019 bytes: 8 + 1000 + 5 + 2 for the fields, three tabs
    // and a line break. Forty of them are about 40 KB, more than the file may keep.
    for (int event = 1; event <= 40; ++event)
        analytics.send({"category", std::string(1000, 'a'), "label", event});

    const std::string lines(asText(bytesOf("analytics.log")));
    EXPECT_LE(lines.size(), AnalyticsFile::sizeLimit);
    // The file must begin with a whole line, not the rest of a cut one. Events 20 to 40, about 21
    // KB, must still be there, with the newest last.
    EXPECT_THAT(lines,
                testing::AllOf(StartsWith("category\t"), HasSubstr("\t20\n"), EndsWith("\t40\n")));
}

} // namespace
} // namespace pellorin
