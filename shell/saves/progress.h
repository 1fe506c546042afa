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
    void markCompleted(int level);
    int completedCount() const { return countCompleted(save_.record()); }

private:
    MainSave& save_;
};

} // namespace pellorin
