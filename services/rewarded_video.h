#pragma once

#include "platform/services/outside_services.h"
#include "services/coins.h"

namespace pellorin {

/// Videos that the player chooses to watch, for coins. Without the service it does nothing.
class RewardedVideo {
public:
    static constexpr int WATCH_VIDEO_COINS = 10;

    RewardedVideo(Advertising* advertising, Coins& coins)
        : advertising_(advertising), coins_(coins) {}

    /// The game is paused while a video covers it.
    void start(const Action& pause, const Action& resume);
    void preload();
    void watch();

private:
    Advertising* advertising_;
    Coins& coins_;
    std::vector<Handle> listening_;
};

} // namespace pellorin
