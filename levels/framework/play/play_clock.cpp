/*
 * Counts a second into the level's state at each tick unless paused, and writes the total to the
 * text field.
 */
#include "levels/framework/play/play_clock.h"

#include "platform/display/stage.h"

#include <fmt/format.h>

namespace pellorin {

PlayClock::PlayClock(Clip& field, const LevelContext& level)
    : field_(field),
      level_(level),
      ticks_(field.stage().scheduler().every(1s, [this] { tick(); })) {
    field.setName(std::string(level.design.settings.clockField));
    field.onRemoved([this] { stop(); });
    if (level.state.isSaved())
        show();
    else
        field.setText("0:0");
}

void PlayClock::tick() {
    if (paused_)
        return;
    level_.state.countSecond();
    if (level_.design.settings.tickMarksSaved)
        level_.state.markSaved();
    show();
}

void PlayClock::show() {
    const int seconds = level_.state.secondsPlayed();
    // Minutes aren't carried into hours: 125 seconds show as 02:05, and 3725 as 62:05.
    field_.setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

} // namespace pellorin
