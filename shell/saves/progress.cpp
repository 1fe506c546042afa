/*
 * Reads and updates the completion map inside the main save's record, with a cached total for the
 * score. The map is the source of the count: marking a level recounts it and stores the total as
 * text. At the start the total comes from that text instead, so it can differ from the map until
 * the next recount.
 */
#include "shell/saves/progress.h"

#include "contracts/panel_host.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

Record completionMap(const Record& save) {
    const Value map = save.get("completed");
    return map.record() != nullptr ? *map.record() : Record();
}

std::string loadedKey(int level) {
    return fmt::format("isWaitingTimeRemove_level_{}", level);
}

} // namespace

std::string levelKey(int level) {
    return fmt::format("Game{}", level);
}

int countCompleted(const Record& save) {
    const Record map = completionMap(save);
    int count = 0;
    // Counts only the game's own levels, so other keys in the map add nothing.
    for (int level = 1; level <= levelCount; ++level)
        count += map.get(levelKey(level)).isTrue() ? 1 : 0;
    return count;
}

bool Progress::wasLoaded(int level) const {
    return save_.get(loadedKey(level)).toBool();
}

void Progress::markLoaded(int level) {
    save_.set(loadedKey(level), true);
}

bool Progress::isCompleted(int level) const {
    return completionMap(save_.record()).get(levelKey(level)).isTrue();
}

void Progress::markCompleted(int level) {
    Record map = completionMap(save_.record());
    map.set(levelKey(level), true);
    // Needed when the save had no map: the new one belongs to no record until it is set here.
    save_.set("completed", map);
    // Counting afresh rather than adding one keeps a level that is completed twice from scoring
    // twice.
    recount();
    save_.set("levels_completed_totally", std::to_string(completedTotally_));
}

void Progress::restoreCount() {
    if (save_.record().has("levels_completed_totally"))
        completedTotally_ = save_.get("levels_completed_totally").toInt();
}

} // namespace pellorin
