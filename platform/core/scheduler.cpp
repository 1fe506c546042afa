/*
 * Runs timers in order of due time on a clock of its own. Timers sit in a shared map under rising
 * ids, and a timer's handle removes it by id. Advancing runs one timer after another until none is
 * due by the target, including those set on the way.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

namespace pellorin {

Scheduler::Scheduler() : timers_(std::make_shared<Timers>()) {}

Handle Scheduler::after(Duration delay, Action action) {
    return add({now_ + delay, Duration::zero(), std::move(action)});
}

Handle Scheduler::every(Duration period, Action action) {
    return add({now_ + period, period, std::move(action)});
}

Handle Scheduler::add(Timer timer) {
    const long id = nextId_++;
    timers_->emplace(id, std::move(timer));
    // The pointer is weak, so a handle may outlive the scheduler.
    return Handle([id, weak = std::weak_ptr(timers_)] {
        // Taken out first, since what the action holds may end other timers as it is destroyed.
        if (const auto timers = weak.lock())
            timers->extract(id);
    });
}

std::optional<Duration> Scheduler::nextDue() const {
    std::optional<Duration> next;
    for (const auto& [id, timer] : *timers_)
        next = std::min(next.value_or(timer.due), timer.due);
    return next;
}

std::optional<Duration> Scheduler::nextOneShotDue() const {
    std::optional<Duration> next;
    for (const auto& [id, timer] : *timers_)
        if (timer.period == Duration::zero())
            next = std::min(next.value_or(timer.due), timer.due);
    return next;
}

bool Scheduler::runNext(Duration time) {
    const auto next =
        std::ranges::min_element(*timers_, {}, [](const auto& entry) { return entry.second.due; });
    if (next == timers_->end() || next->second.due > time) {
        now_ = std::max(now_, time);
        return false;
    }

    Timer& timer = next->second;
    // An action sees the clock at its timer's due time, so a delay it sets counts from there, not
    // from `time`.
    now_ = std::max(now_, timer.due);
    const Action action = timer.action; // A copy, since the action may end its own timer.
    if (timer.period == Duration::zero())
        timers_->erase(next);
    else
        timer.due += timer.period;
    action();
    return true;
}

// A period of 10 advanced from 0 to 35 runs at 10, 20 and 30, then the clock stops at 35.
void Scheduler::advanceTo(Duration time) {
    while (runNext(time)) {
    }
}

} // namespace pellorin
