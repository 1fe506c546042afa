#pragma once

#include "services/daily_gift.h"
#include "services/links.h"
#include "services/promotion.h"
#include "services/rewarded_video.h"
#include "services/sharing.h"

namespace pellorin {

/// The player services, put together.
class PlayerServices {
public:
    PlayerServices(const Platform& platform, MainSave& save, const OutsideServices& outside,
                   std::string makerServer);

    /// Once the main save has been read. It never waits for anything.
    void start(Clip& promotionHolder, const Action& pause, const Action& resume);

    UsageLog log;
    Links links;
    Coins coins;
    DailyGift gift;
    RewardedVideo video;
    Sharing sharing;
    MakerServer server;

private:
    const OutsideServices& outside_;
    Promotion promotion_;
};

} // namespace pellorin
