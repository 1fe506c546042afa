#pragma once

#include "services/player_services.h"
#include "shell/panel_modules.h"
#include "shell/popups/backup_notices.h"

namespace pellorin {

// The screens in front of the grid. Each function builds its screen in the clip that it is given.

void buildTitlePage(Clip& screen, const PanelModules& modules, const PlayerServices& services,
                    Action play, Action openBackupPage);

/// False, with nothing built, if the chooser's module did not load.
bool buildLanguagePage(Clip& screen, const PanelModules& modules, Action confirm, Action close);

/// The notice `nofile` is for the caller to show.
void buildBackupPage(Clip& screen, BackupNotices& backups, const Links& links, Action back);

} // namespace pellorin
