#pragma once

#include "platform/core/handle.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace pellorin {

using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

/// The game's clock and timers. It knows no real time: a backend moves it on, so the same game runs
/// in a window and on a virtual clock. Timers due together run in the order they were set.
class Scheduler {
public:
    Scheduler();

    /// Time since launch.
    Duration now() const { return now_; }

    /// Runs `action` once. Even with no delay it runs only after the current event has ended.
    Handle after(Duration delay, Action action);
    Handle every(Duration period, Action action);

    /// When the next timer of either kind, or the next one-shot timer, is due.
    std::optional<Duration> nextDue() const;
    std::optional<Duration> nextOneShotDue() const;

    /// Runs the earliest timer due by `time` and returns true, or moves the clock to `time`.
    bool runNext(Duration time);
    void advanceTo(Duration time);

private:
    struct Timer {
        Duration due;
        Duration period; ///< Zero for a one-shot timer.
        Action action;
    };
    using Timers = std::map<long, Timer>;

    Handle add(Timer timer);

    std::shared_ptr<Timers> timers_;
    Duration now_{};
    long nextId_ = 0;
};

} // namespace pellorin
