/*
 * Opens the social network's share dialog and pays coins for a finished share. A flag in the save
 * keeps the reward open until then.
 */
#include "services/sharing.h"

#include "deployment.h"
#include "services/addresses.h"

namespace pellorin {

void Sharing::start() {
    if (social_ != nullptr)
        social_->start(deployment::socialAppId);
}

void Sharing::shareForReward() {
    if (!isRewardOpen())
        return;
    openDialog([this] {
        if (!isRewardOpen()) // Another dialog was quicker.
            return;
        // Cleared before rewardPaid is emitted, because the earn-coins page reads it again to
        // redraw the offer.
        save_.set("isFacebookAvaiable", false);
        coins_.credit(FB_SHARE_COINS);
        log_.shared(0); // The page stands on the grid, outside any level.
        rewardPaid.emit();
    });
}

void Sharing::openDialog(Action finished) {
    if (social_ == nullptr)
        return;
    // Without a login `finished` is dropped, so the player must share again afterwards.
    if (social_->isLoggedIn())
        social_->openShareDialog(
            {"Pellorin", "I Like this Game", ownStorePage(), std::string(deployment::sharePicture)},
            std::move(finished));
    else
        social_->logIn("public_profile");
}

} // namespace pellorin
