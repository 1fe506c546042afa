#include "services/daily_gift.h"
#include "tests/support/game_test.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

class EarningCoins : public GameTest {
protected:
    void launchToPage() {
        launchToGrid();
        play("tap earnbtn1");
    }

    /// Restarts with the clock moved, and opens the page.
    void comeBackAfter(std::chrono::milliseconds time) {
        // The shifts add up over a test and must come before the launch: 10h and then -48h leave
        // the clock 38h before where it began.
        game().application.wallClockAtLaunch += static_cast<double>(time.count());
        launchToPage();
    }

    void takeGift() { play("tap mcGiftBox; expect visible GiftTimer"); }

    std::string countdown() {
        return fmt::format("{} {} {}", shown("Ttxt1")->text(), shown("Ttxt2")->text(),
                           shown("Ttxt3")->text());
    }
};

TEST_F(EarningCoins, GiftVideoAndShareEachPayAndTheBalanceLasts) {
    outside = Outside::StandIns;
    launchToPage();
    play("expect text txtCoins 0; tap mcGiftBox; wait 1500");
    // Frames count from 1 and the array from 0, so frame 3 means a gift of 70. The prize is
    // random, and later balances are measured from it.
    const int gift =
        std::array{50, 60, 70, 75, 80, 90, 100}.at(shown("coinNo")->currentFrame() - 1);
    const auto expectBalance = [&](int more) {
        play(fmt::format("expect text txtCoins {0}; expect text coinTxt {0}", gift + more));
        EXPECT_EQ(saved("tcoin").toInt(), gift + more);
        EXPECT_EQ(saved("totalCoins").toInt(), gift + more);
    };
    expectBalance(0);

    // Closing the video after 3 seconds pays nothing, not even later; the two watched for 6
    // seconds pay 10 each.
    play("tap mcWatchVideo; wait 3000; tap videoCard.btnClose; wait 5000");
    expectBalance(0);
    play("tap mcWatchVideo; wait 6000; tap videoCard.btnClose");
    play("tap mcWatchVideo; wait 6000; tap videoCard.btnClose");
    expectBalance(20);

    // Closing the share dialog pays nothing, while copying the link pays 50: 20 + 50 = 70.
    play("tap btnFBShare; tap shareDialog.btnClose");
    expectBalance(20);
    play("tap btnFBShare; tap copy");
    expectBalance(70);
    EXPECT_THAT(game().application.clipboard, testing::EndsWith("com.Kordel.Pellorin"));

    launchToPage();
    expectBalance(70);
    play("expect frame mcFBShare 2; expect frame mcGiftBox 2");
}

TEST(Gift, EachPrizeHasItsShareOfTheRolls) {
    // Each roll from 1 to 100 is tried once, so the counts are percentages and add up to 100.
    std::map<int, int> rolls;
    for (int roll = 1; roll <= 100; ++roll)
        ++rolls[prizeFor(roll).coins];
    EXPECT_EQ(rolls, (std::map<int, int>{
                         {50, 70}, {60, 7}, {70, 6}, {75, 7}, {80, 5}, {90, 3}, {100, 2}}));
}

TEST_F(EarningCoins, TheGiftIsPaidOnceWhenItsAnimationEnds) {
    launchToPage();
    // Three seconds are too short for the animation. The restart cuts it off, so nothing is paid
    // and the box can still be opened.
    play("tap mcGiftBox; wait 3000");
    launchToPage();
    play("expect text txtCoins 0; expect frame mcGiftBox 1");

    // The animation runs on after the page is closed. Three payments would come to at least 150,
    // so the upper bound of 100 also catches a gift paid for each tap.
    play("tap mcGiftBox x3; tap mcEarnCoins.btnClose; wait 3500");
    const int gift = saved("tcoin").toInt();
    EXPECT_THAT(gift, testing::AllOf(testing::Ge(50), testing::Le(100)));
    play("tap earnbtn1; tap mcGiftBox; tap mcGiftNotFound.btnClose; wait 5000");
    EXPECT_EQ(saved("tcoin").toInt(), gift);
}

TEST_F(EarningCoins, TheWaitForTheNextGiftFollowsTheWallClock) {
    using testing::StartsWith;
    launchToPage();
    takeGift();
    EXPECT_EQ(countdown(), "24 : 00 : 00");
    play("wait 1000");
    EXPECT_EQ(countdown(), "23 : 59 : 59");

    comeBackAfter(10h);
    EXPECT_THAT(countdown(), StartsWith("13 : 59 : "));
    // With the clock 38h before the gift's start, 62h would remain, but no more than 24h is shown.
    // The stored time is kept: 61h later it is 23h after the gift, and one hour remains.
    comeBackAfter(-48h);
    EXPECT_EQ(countdown(), "24 : 00 : 00");
    comeBackAfter(48h + 13h);
    EXPECT_THAT(countdown(), StartsWith("00 : 59 : "));

    comeBackAfter(59min + 30s); // The rest runs out while the page is open.
    play("expect frame mcGiftBox 2; expect frame mcGiftBox 1; expect hidden GiftTimer");
    EXPECT_TRUE(saved("isGiftBoxAvaiable").isTrue());

    takeGift();
    comeBackAfter(48h);
    EXPECT_FALSE(shown("GiftTimer"));
    EXPECT_EQ(shown("mcGiftBox")->currentFrame(), 1);
}

TEST_F(EarningCoins, AVideoThatLoadsLatePausesTheLevelAndPaysThere) {
    launchToPage();
    play("tap mcWatchVideo x2");
    fakes.videoReady = true;
    play("tap mcWatchVideo");
    // The first two taps find no video ready and ask for one to be loaded and shown; the third
    // only has to show it.
    EXPECT_THAT(fakes.take("advertising"),
                ElementsAre("start", "load", "load", "load and show", "load and show", "show"));

    play("tap mcEarnCoins.btnClose; tap L1; expect text clock running");
    fakes.advertising->presented.emit();
    play("expect text clock stopped; expect visible popupMc");
    // The clock runs again at the reward, before the dismissal, and the two signals together pay
    // 10 once.
    fakes.advertising->rewarded.emit();
    play("expect text clock running; expect hidden popupMc");
    fakes.advertising->dismissed.emit();
    EXPECT_EQ(saved("tcoin").toInt(), 10);
}

TEST_F(EarningCoins, OnlyTheFirstShareFromThePagePays) {
    fakes.signedIn = true;
    launchToLevel(10);
    play("tap finish; tap facebook_btn");
    // Calling the stored callback completes the share. This one was begun in a level, so it pays
    // nothing on the page.
    fakes.shareDialogs.at(0)();
    play("tap sharePanel.btnClose; tap leave; tap earnbtn1; expect text txtCoins 0");
    fakes.take("social");

    fakes.loggedIn = false;
    play("tap btnFBShare");
    EXPECT_THAT(fakes.take("social"), ElementsAre("logIn public_profile"));

    fakes.loggedIn = true;
    // Two taps open two dialogs before either is completed; completing both still pays 50 once.
    play("tap btnFBShare x2");
    EXPECT_THAT(fakes.take("social"),
                Contains(testing::StartsWith("Pellorin|I Like this Game|http")));
    fakes.shareDialogs.at(1)();
    fakes.shareDialogs.at(2)();
    play("expect text txtCoins 50; expect frame mcFBShare 2");

    // Tapping the spot rather than a named button shows that the used tile starts no further
    // share.
    const Point tile = shown("mcFBShare")->bounds().centre();
    play(fmt::format("tap {} {}", tile.x, tile.y));
    EXPECT_THAT(fakes.take("social"), IsEmpty());
}

} // namespace
} // namespace pellorin
