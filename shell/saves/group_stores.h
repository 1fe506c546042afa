#pragma once

#include "shell/saves/record_file.h"

namespace pellorin {

/// The saved state of every level, fifty levels to a file.
class GroupStores {
public:
    /// Reads all ten files.
    explicit GroupStores(Files& files);

    /// The stored record itself, not a copy; a new empty one for a level that was never stored.
    Record stateOf(int level) const;
    /// Rewrites the file of the level's group.
    void store(int level, const Record& state);

    /// For the first start: takes over the states that older versions kept in the main save, and
    /// writes every file.
    void adoptAndWriteAll(const Record& mainSave);

    /// Some file is there but could not be read, so nothing is written to it in this run.
    bool anyUnreadable() const;

private:
    struct Group {
        RecordFile file;
        Record states;
    };

    std::vector<Group> groups_;
};

} // namespace pellorin
