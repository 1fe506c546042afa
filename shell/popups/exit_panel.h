#pragma once

#include "services/links.h"
#include "shell/levels/running_level.h"

namespace pellorin {

/// The panel that the back key shows and hides. It pauses nothing, but the level behind it takes no
/// input while it shows.
class ExitPanel {
public:
    struct Buttons {
        Action quit;
        Action backUp;
    };

    ExitPanel(Clip& layer, const Platform& platform, const Links& links, RunningLevel& level,
              const Buttons& buttons);

    /// From now on the back key is this panel's.
    void install();
    /// Leaves a mark, if the panel shows.
    void noteBackupDone();

private:
    void toggle();
    void setShown(bool shown);

    Clip& popup_;
    Clip& panel_;
    RunningLevel& level_;
    Application& application_;
    Random& random_;
};

} // namespace pellorin
