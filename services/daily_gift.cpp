/*
 * Runs the cycle of gift, payment and wait, with its state in the main save. Taking a gift stores
 * the wall clock; a countdown started later works out the rest from that and then ticks each
 * second until the gift is ready.
 */
#include "services/daily_gift.h"

#include <cmath>

namespace pellorin {
namespace {

/// A day, and the second that the first tick takes off at once.
constexpr int waitLength = 86'401;

constexpr Prize prizes[]{{70, 50, 1}, {77, 60, 2}, {83, 70, 3},  {90, 75, 4},
                         {95, 80, 5}, {98, 90, 6}, {100, 100, 7}};

} // namespace

const Prize& prizeFor(int roll) {
    // Finds the first prize whose highestRoll is not below the roll: 70 gives 50 coins, 71 gives
    // 60. The table must stay ascending, and a roll above 100 has no entry.
    return *std::ranges::lower_bound(prizes, roll, {}, &Prize::highestRoll);
}

void DailyGift::start() {
    if (save_.markFirst("newGift")) {
        save_.set("isGiftBoxAvaiable", true);
        save_.write();
    }
}

void DailyGift::take(const Prize& prize) {
    save_.set("isGiftBoxAvaiable", false);
    save_.set("GofferTimeFinish", true);
    save_.set("GsaveTime", application_.wallClock());
    // Comes last because credit() writes the save, including the values set above.
    coins_.credit(prize.coins);
}

void DailyGift::startCountdown() {
    stopCountdown();
    if (isReady())
        return;
    if (save_.get("GsaveTime").toNumber() <= 0) {
        save_.set("GsaveTime", application_.wallClock());
        save_.write();
    }
    const double elapsed =
        std::floor((application_.wallClock() - save_.get("GsaveTime").toNumber()) / 1000);
    // A clock set back counts as no time passed; a day or more leaves 1, which the tick below
    // turns into 0.
    secondsLeft_ = waitLength - static_cast<int>(std::clamp<double>(elapsed, 0, waitLength - 1));
    // Assigned before the direct tick, which may have to stop it.
    ticks_ = scheduler_.every(1s, [this] { tick(); });
    tick();
}

void DailyGift::tick() {
    save_.set("GtaotalRtime", --secondsLeft_);
    if (secondsLeft_ == 0) {
        stopCountdown();
        save_.set("isGiftBoxAvaiable", true);
        save_.set("GofferTimeFinish", false);
        save_.write();
    }
    changed.emit();
}

} // namespace pellorin
