/*
 * Runs the page where the player earns coins, on clips looked up by name in the art it is given.
 * Opening it picks a banner game, starts the gift countdown and redraws the offers; closing it, or
 * removing it, stops the countdown. The gift and sharing services announce changes by signals, and
 * the page answers by reading their state again.
 */
#include "services/earn_coins_page.h"

#include "deployment.h"
#include "services/picture_draw.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

// The box's current frame is also its state: a press opens the gift only on Ready, and showGift
// leaves the box alone on Opening.
enum GiftBoxFrame { Ready = 1, Waiting, Opening };
enum OpeningFrame { PrizeShows = 27, PrizeIsPaid = 98 };
enum TileFrame { Open = 1, Taken };

constexpr int bannerGames = 4;

} // namespace

EarnCoinsPage::EarnCoinsPage(const Platform& platform, std::unique_ptr<Clip> page,
                             const MainSave& save, PlayerServices& services)
    : Clip(platform.stage, "mcEarnCoins"),
      application_(platform.application),
      random_(platform.random),
      save_(save),
      services_(services),
      page_(add(std::move(page))),
      giftBox_(page_.child("mcGiftBox")) {
    hide();
    services.coins.showIn(page_.child("txtCoins"));
    page_.child("btnClose").onPress([this] { close(); });
    page_.child("mcWatchVideo").onPress([this] { services_.video.watch(); });
    page_.child("mcFBShare.btnFBShare").onPress([this] { services_.sharing.shareForReward(); });
    page_.child("btnGetPromoCode").onPress([this] {
        application_.openUrl(std::string(deployment::promoCodePage));
    });
    giftBox_.onPress([this] { pressGiftBox(); });
    wireBanner();

    Clip& notYet = page_.child("mcGiftNotFound");
    notYet.hide();
    notYet.child("btnClose").onClick([&notYet] { notYet.hide(); });

    keep(services.gift.changed.connect([this] { showGift(); }));
    keep(services.sharing.rewardPaid.connect([this] { showOffers(); }));
    onRemoved([this] { services_.gift.stopCountdown(); });
}

void EarnCoinsPage::wireBanner() {
    page_.child("panel.btn").onClick([this] {
        // Frames count from 1 and the list from 0: frame 3 opens the store page of
        // otherGames.at(2).
        application_.openUrl(
            storePageOf(otherGames.at(page_.child("panel.picture1").currentFrame() - 1)));
    });
}

void EarnCoinsPage::open() {
    show();
    // One draw serves all three clips. The link reads picture1 alone, so the others must show the
    // same game.
    const int game = drawPicture(random_, bannerGames);
    for (const char* picture : {"panel.picture1", "panel.picture2", "panel.picture3"})
        page_.child(picture).gotoAndStop(game);
    services_.gift.startCountdown();
    showOffers();
    services_.coins.save();
}

void EarnCoinsPage::close() {
    hide();
    services_.gift.stopCountdown();
    services_.coins.save();
}

void EarnCoinsPage::showOffers() {
    services_.video.preload();
    showGift();
    Clip& share = page_.child("mcFBShare");
    share.gotoAndStop(services_.sharing.isRewardOpen() ? Open : Taken);
    share.setInputEnabled(services_.sharing.isRewardOpen());
    page_.child("mcTwitterShare")
        .gotoAndStop(save_.get("isTwitterAvaiable", true).toBool() ? Open : Taken);
}

void EarnCoinsPage::showGift() {
    const DailyGift& gift = services_.gift;
    // A redraw during the opening must not move the box to another frame before the prize is paid.
    if (giftBox_.currentFrame() != Opening)
        giftBox_.gotoAndStop(gift.isReady() ? Ready : Waiting);

    Clip& timer = page_.child("GiftTimer");
    timer.setVisible(!gift.isReady());
    // Hours, minutes and seconds: 3725 seconds left give 01, 02 and 05.
    timer.child("Ttxt1").setText(fmt::format("{:02} :", gift.secondsLeft() / 3600));
    timer.child("Ttxt2").setText(fmt::format("{:02} :", gift.secondsLeft() / 60 % 60));
    timer.child("Ttxt3").setText(fmt::format("{:02}", gift.secondsLeft() % 60));
}

void EarnCoinsPage::pressGiftBox() {
    if (giftBox_.currentFrame() == Waiting)
        page_.child("mcGiftNotFound").show();
    if (giftBox_.currentFrame() != Ready)
        return;

    // A draw of 0.425 becomes 42.5, is cut to 42 and gives 43. The prize is settled before the
    // animation, so the picture shown and the coins paid agree.
    const Prize& prize = prizeFor(static_cast<int>(random_.next() * 100) + 1);
    giftBox_.gotoAndStop(Opening);
    Clip& opening = giftBox_.child("mcGiftBox");
    opening.onFrame(PrizeShows, [&] { opening.child("coinNo").gotoAndStop(prize.picture); });
    opening.onFrame(PrizeIsPaid, [this, &prize] {
        // Leaves Opening first, since showGift would otherwise skip the box when showOffers calls
        // it below.
        giftBox_.gotoAndStop(Waiting);
        services_.gift.take(prize);
        services_.gift.startCountdown();
        showOffers();
        services_.log.giftOpened(0);
    });
    opening.play();
}

} // namespace pellorin
