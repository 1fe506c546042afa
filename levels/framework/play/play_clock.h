#pragma once

#include "levels/framework/level_context.h"

namespace pellorin {

/// Counts the seconds of a game into its record and shows them, until stopped or `field` is
/// removed.
class PlayClock {
public:
    PlayClock(Clip& field, const LevelContext& level);

    void setPaused(bool paused) { paused_ = paused; }
    void stop() { ticks_.reset(); }

private:
    void tick();
    void show();

    Clip& field_;
    const LevelContext& level_;
    bool paused_ = false;
    Handle ticks_;
};

} // namespace pellorin
