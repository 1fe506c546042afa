#pragma once

#include "platform/core/signal.h"
#include "shell/saves/main_save.h"

namespace pellorin {

/// The copies of the main save on shared storage, and the permission to reach them. One copy runs
/// at a time; what is asked for meanwhile is dropped.
class Backup {
public:
    enum class Outcome { BackedUp, Restored, NoBackup, Failed };

    Backup(Files& files, MainSave& save) : files_(files), save_(save) {}

    /// At launch: asks for the permission and, if the application has no save, brings in an earlier
    /// version's or else the backup. `done` runs whatever came of it.
    void bringInOutsideSave(const Action& done);
    bool isPermitted() const { return permitted_; }

    /// While the permission is denied, these three only ask for it again. The first two say whether
    /// a copy has started.
    bool backUp();
    bool restore();
    /// Leaves alone a backup that holds more completed levels than the save.
    void backUpAutomatically();

    Signal<Outcome> finished;

private:
    bool isMissing(const std::string& path) const;
    bool mayCopy();
    void copy(const std::string& from, const std::string& to, Outcome success);

    Files& files_;
    MainSave& save_;
    bool permitted_ = true;
    Handle asking_;
    Handle copying_;
};

} // namespace pellorin
