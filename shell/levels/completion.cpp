/*
 * Carries out what follows a completed level: panels, the way to the next level, backups, the log,
 * progress and the score. The order matters, because the backup decisions need the count from
 * before this level is marked.
 */
#include "shell/levels/completion.h"

#include "contracts/panel_host.h"
#include "shell_art.h"

namespace pellorin {
namespace {

using Panel = LevelPanels::Panel;

// No level stands in two lists, so a level brings up at most one panel from here.
const std::map<Panel, std::vector<int>> levelsFollowedBy{
    {Panel::Promotion, {65, 85, 95, 103, 133, 193, 233}},
    {Panel::EndLink, {35, 105, 155, 175, 205, 235, 295}},
    {Panel::Share, {10, 30, 50, 80, 230, 270}},
    {Panel::Rate,
     {8, 40, 88, 120, 160, 200, 240, 280, 285, 300, 330, 360, 390, 420, 450, 475, 500}},
};

constexpr Point overlayPlace{45, 300};
enum OverlayFrame { Milestone = 1, Ordinary };

bool isMilestone(int level) {
    // 25, 50 and so on up to 275; 300 is ordinary.
    return level % 25 == 0 && level <= 275;
}

} // namespace

void Completion::record(int level) {
    showPanelsAfter(level);
    if (Clip* gameMc = level_.gameMc())
        showWayOn(*gameMc, level);

    const int completedBefore = progress_.completedCount();
    if (completedBefore > 0 && completedBefore % 5 == 0)
        backups_.remind();
    // markFirst stands on the left so that the mark is set whatever the count is.
    const bool backupIsDue = save_.markFirst("okay") || completedBefore == 1;

    log_.levelCompleted(level);
    progress_.setLastEntered(level_.number());
    progress_.markCompleted(level);
    save_.write();
    // Waits until this level is marked and the save written.
    if (backupIsDue)
        backups_.backUpAutomatically();
    leaderboard_.submitScore();
}

void Completion::showPanelsAfter(int level) {
    for (const auto& [panel, levels] : levelsFollowedBy)
        if (std::ranges::count(levels, level) > 0)
            panels_.show(panel);
}

void Completion::showWayOn(Clip& gameMc, int level) {
    // Nothing follows the last level, so its own button, if found, leads to the end link.
    if (level_.number() == levelCount) {
        if (Clip* button = gameMc.find("nextlevel3"))
            button->onClick([this] { panels_.show(Panel::EndLink); });
        return;
    }

    Clip& overlay = gameMc.add(shellArt()["level_complete"], "More");
    overlay.setPosition(overlayPlace);
    overlay.gotoAndStop(isMilestone(level) ? Milestone : Ordinary);
    overlay.child("next_level").onPress(playNext_);
    overlay.keep(overlay.everyFrame([&overlay, &gameMc] {
        if (gameMc.currentLabel() == "start")
            overlay.remove();
    }));
}

} // namespace pellorin
