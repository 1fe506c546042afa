/*
 * Spreads the level states over ten files, so that storing one level rewrites only its group. All
 * groups are read at construction and then served from memory. A level's number alone decides its
 * group, and the file names carry the range of levels, so changing the group size would look for
 * other files.
 */
#include "shell/saves/group_stores.h"

#include "contracts/panel_host.h"
#include "shell/saves/progress.h"

#include <algorithm>

#include <fmt/format.h>

namespace pellorin {
namespace {

constexpr int groupCount = 10;
constexpr int groupSize = 50;

/// The last group also holds the one level left over.
int groupOf(int level) {
    // Level 50 gives 49 / 50 = 0 and level 51 gives 1. Level 501 would give 10, which the clamp
    // brings back to 9, the last group.
    return std::clamp((level - 1) / groupSize, 0, groupCount - 1);
}

} // namespace

GroupStores::GroupStores(Files& files) {
    for (int group = 0; group < groupCount; ++group) {
        const int last = group == groupCount - 1 ? levelCount : (group + 1) * groupSize;
        RecordFile file(files, fmt::format("File{}to{}.conf", group * groupSize + 1, last));
        const Record states = file.load().value_or(Record());
        groups_.push_back({std::move(file), states});
    }
}

// The empty record for an unknown level is not added to the group, so changes to it are lost
// unless `store` is called.
Record GroupStores::stateOf(int level) const {
    const Value state = groups_[groupOf(level)].states.get(levelKey(level));
    return state.record() != nullptr ? *state.record() : Record();
}

void GroupStores::store(int level, const Record& state) {
    Group& group = groups_[groupOf(level)];
    group.states.set(levelKey(level), state);
    group.file.write(group.states);
}

void GroupStores::adoptAndWriteAll(const Record& mainSave) {
    // A state from the main save replaces the group's own; levels without one keep what was
    // loaded.
    for (int level = 1; level <= levelCount; ++level)
        if (const Value state = mainSave.get(levelKey(level)); state.record() != nullptr)
            groups_[groupOf(level)].states.set(levelKey(level), state);
    for (Group& group : groups_)
        group.file.write(group.states);
}

bool GroupStores::anyUnreadable() const {
    return std::ranges::any_of(groups_,
                               [](const Group& group) { return group.file.isUnreadable(); });
}

} // namespace pellorin
