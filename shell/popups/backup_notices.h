#pragma once

#include "platform/display/clip.h"
#include "shell/saves/backup.h"

namespace pellorin {

/// What the player sees of backups on any screen: the reminder, and the sign that a copy runs.
class BackupNotices {
public:
    /// The sign goes into `topLayer`, since it shows over the exit panel too.
    BackupNotices(Clip& layer, Clip& topLayer, Backup& backup);

    void remind() { reminder_.show(); }
    void backUp() { progress_.setVisible(backup_.backUp() || progress_.isVisible()); }
    void restore() { progress_.setVisible(backup_.restore() || progress_.isVisible()); }
    void backUpAutomatically();

private:
    Backup& backup_;
    Clip& reminder_;
    Clip& progress_;
};

} // namespace pellorin
