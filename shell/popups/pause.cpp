/*
 * Forty seconds of idleness or a move to the background silences the audio, stores save and level,
 * and holds the level under a popup until its button is pressed. Neither event has an effect
 * before `install` has run.
 */
#include "shell/popups/pause.h"

#include "shell_art.h"

namespace pellorin {

Pause::Pause(Clip& layer, const Platform& platform, MainSave& save, RunningLevel& level)
    : popup_(layer.add(shellArt()["pause_popup"], "popupMc")),
      application_(platform.application),
      audio_(platform.audio),
      save_(save),
      level_(level) {
    popup_.hide();
    popup_.child("continu").onPress([this] { resume(); });
}

void Pause::install() {
    application_.setIdleThreshold(40s);
    popup_.keep(application_.idle.connect([this] { pause(); }));
    popup_.keep(application_.deactivated.connect([this] { pause(); }));
}

void Pause::pause() {
    audio_.stopAll();
    save_.write();
    popup_.show();
    level_.pause();
    level_.store();
}

void Pause::resume() {
    save_.write();
    popup_.hide();
    level_.resume();
}

// Quitting comes last, so that level and save are stored while the application still runs.
void Pause::quit() {
    level_.store();
    save_.write();
    application_.quit();
}

} // namespace pellorin
