#pragma once

#include "shell/saves/main_save.h"

namespace pellorin {

/// "Game7": names a level's module, its saved state and its entry in the completion map.
std::string levelKey(int level);

/// Of any main save's record, a backup's too.
int countCompleted(const Record& save);

/// What the main save says about the levels. Nothing here writes the file.
class Progress {
public:
    explicit Progress(MainSave& save) : save_(save) {}

    int lastEntered() const { return save_.get("LastEntryLevel", 1).toInt(); }
    void setLastEntered(int level) { save_.set("LastEntryLevel", level); }

    bool wasLoaded(int level) const;
    void markLoaded(int level);

    bool isCompleted(int level) const;
    /// Also counts the completed levels again.
    void markCompleted(int level);
    int completedCount() const { return countCompleted(save_.record()); }

    /// The score: as the save last said at the start, and from then on as last counted.
    int levelsCompletedTotally() const { return completedTotally_; }
    /// At the start, from the count that the save holds as text, if it holds one.
    void restoreCount();
    void recount() { completedTotally_ = completedCount(); }

private:
    MainSave& save_;
    int completedTotally_ = 0;
};

} // namespace pellorin
