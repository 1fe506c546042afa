#pragma once

#include "services/coins.h"
#include "services/usage_log.h"

namespace pellorin {

/// Sharing the game on the social network. A player who is not logged in is only asked to log in.
class Sharing {
public:
    static constexpr int FB_SHARE_COINS = 50;

    Sharing(SocialClient* social, MainSave& save, Coins& coins, const UsageLog& log)
        : social_(social), save_(save), coins_(coins), log_(log) {}

    void start();
    void share() {
        openDialog([] {});
    }
    /// From the earn-coins page: the first share that is finished pays, once for good.
    void shareForReward();

    bool isRewardOpen() const { return save_.get("isFacebookAvaiable", true).toBool(); }
    Signal<> rewardPaid;

private:
    void openDialog(Action finished);

    SocialClient* social_;
    MainSave& save_;
    Coins& coins_;
    const UsageLog& log_;
};

} // namespace pellorin
