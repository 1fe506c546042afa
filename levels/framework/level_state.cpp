/*
 * Reads and writes a game's flags and playing time in its record, and signals after a flag is
 * written, even if its value stays the same.
 */
#include "levels/framework/level_state.h"

#include "platform/display/condition.h"

#include <algorithm>
#include <limits>

namespace pellorin {

bool LevelState::holds(Condition condition) const {
    return isMet(condition, [this](Flag flag) { return isSet(flag); });
}

void LevelState::set(Flag flag, Value value) {
    record_.set(flag, std::move(value));
    flagChanged.emit();
}

int LevelState::secondsPlayed() const {
    // A negative count reads as 0, and the cap leaves room for the second that `countSecond` adds.
    return std::clamp(record_.get("timeCount").toInt(), 0, std::numeric_limits<int>::max() - 1);
}

void LevelState::countSecond() {
    record_.set("timeCount", secondsPlayed() + 1);
}

} // namespace pellorin
