/*
 * Ties the save, the running level, the popups and the log together behind one call. It owns none
 * of them, so they must outlive it.
 */
#pragma once

#include "shell/popups/backup_notices.h"
#include "shell/popups/leaderboard.h"
#include "shell/popups/level_panels.h"

namespace pellorin {

/// Everything that follows from completing a level.
class Completion {
public:
    /// `playNext` is what the overlay's button does.
    Completion(MainSave& save, Progress& progress, const RunningLevel& level, LevelPanels& panels,
               BackupNotices& backups, Leaderboard& leaderboard, const UsageLog& log,
               Action playNext)
        : save_(save),
          progress_(progress),
          level_(level),
          panels_(panels),
          backups_(backups),
          leaderboard_(leaderboard),
          log_(log),
          playNext_(std::move(playNext)) {}

    // `level` is marked, reported and matched with the panels, while the running level's own
    // number is stored as the last one entered.
    void record(int level);

private:
    void showPanelsAfter(int level);
    void showWayOn(Clip& gameMc, int level);

    MainSave& save_;
    Progress& progress_;
    const RunningLevel& level_;
    LevelPanels& panels_;
    BackupNotices& backups_;
    Leaderboard& leaderboard_;
    const UsageLog& log_;
    Action playNext_;
};

} // namespace pellorin
