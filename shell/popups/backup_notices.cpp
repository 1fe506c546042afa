#include "shell/popups/backup_notices.h"

#include "shell/popups/popup.h"
#include "shell_art.h"

namespace pellorin {

BackupNotices::BackupNotices(Clip& layer, Clip& topLayer, Backup& backup)
    : backup_(backup),
      reminder_(closable(layer.add(shellArt()["backup_reminder"], "infoback"))),
      progress_(topLayer.add(shellArt()["progress"], "pros")) {
    // The player's own request, so it backs up over a backup that holds more, as the Backup page
    // does.
    reminder_.child("auto").onClick([this] {
        reminder_.hide();
        backUp();
    });
    progress_.hide();
    progress_.keep(backup.finished.connect([this](Backup::Outcome) { progress_.hide(); }));
}

void BackupNotices::backUpAutomatically() {
    reminder_.hide();
    backup_.backUpAutomatically();
}

} // namespace pellorin
