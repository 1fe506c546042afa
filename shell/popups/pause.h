#pragma once

#include "platform/platform.h"
#include "shell/levels/running_level.h"
#include "shell/saves/main_save.h"

namespace pellorin {

/// The pause of the whole application, which is also when everything is stored.
class Pause {
public:
    Pause(Clip& layer, const Platform& platform, MainSave& save, RunningLevel& level);

    /// From now on, idleness and going to the background pause.
    void install();
    void pause();
    void resume();
    /// Stores everything, and closes the application.
    void quit();

private:
    Clip& popup_;
    Application& application_;
    Audio& audio_;
    MainSave& save_;
    RunningLevel& level_;
};

} // namespace pellorin
