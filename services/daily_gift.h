#pragma once

#include "platform/platform.h"
#include "services/coins.h"

namespace pellorin {

struct Prize {
    int highestRoll;
    int coins;
    int picture;
};

/// The prize for a roll from 1 to 100.
const Prize& prizeFor(int roll);

/// A gift of coins, and then a day's wait by the wall clock. The wait is only looked at while its
/// countdown runs.
class DailyGift {
public:
    DailyGift(const Platform& platform, MainSave& save, Coins& coins)
        : application_(platform.application),
          scheduler_(platform.stage.scheduler()),
          save_(save),
          coins_(coins) {}

    /// The first start brings a gift at once.
    void start();

    bool isReady() const { return save_.get("isGiftBoxAvaiable", true).toBool(); }
    /// Pays the prize and starts the wait, in one write.
    void take(const Prize& prize);

    /// Sets the countdown by the wall clock; from there it follows its own ticks.
    void startCountdown();
    void stopCountdown() { ticks_.reset(); }
    int secondsLeft() const { return secondsLeft_; }
    /// A second has passed, or the gift has become ready.
    Signal<> changed;

private:
    void tick();

    const Application& application_;
    Scheduler& scheduler_;
    MainSave& save_;
    Coins& coins_;
    int secondsLeft_ = 0;
    Handle ticks_;
};

} // namespace pellorin
