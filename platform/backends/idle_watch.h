#pragma once

#include "platform/core/scheduler.h"
#include "platform/core/signal.h"

namespace pellorin {

/// Raises `idle` when there has been no input for a while.
class IdleWatch {
public:
    IdleWatch(Scheduler& scheduler, Signal<>& idle) : scheduler_(scheduler), idle_(idle) {}

    void setThreshold(Duration threshold) {
        threshold_ = threshold;
        noteInput();
    }

    void noteInput() {
        if (threshold_)
            waiting_ = scheduler_.after(*threshold_, [this] { idle_.emit(); });
    }

private:
    Scheduler& scheduler_;
    Signal<>& idle_;
    std::optional<Duration> threshold_;
    Handle waiting_;
};

} // namespace pellorin
