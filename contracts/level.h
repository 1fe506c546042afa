#pragma once

// All that the shell may ask of a level.

#include "contracts/level_host.h"
#include "platform/display/clip.h"

namespace pellorin {

/// The root of a level module, created by the class name "LevelRootMc". Its child `gameMc` is a
/// `LevelClip`; in a container level its child `gamecontainer` is, and holds `gameMc`.
///
/// Of `gameMc` the shell uses the current label ("start" is the level's title), the children
/// `sharedPopup`, `txtCoins` and `nextlevel3` where they exist, and room on top for its overlay.
class LevelRootMc : public Clip {
public:
    using Clip::Clip;

    /// The number under which the level was entered; set before `getAccess`.
    int WalkThrough_url_no = 0;

    /// Enters the level. Called again, on the title, after each change of language.
    virtual void getAccess(LevelHost& parentContainer, const Record& obj, Language languge) = 0;
};

/// The clip that holds a level's state and clock.
class LevelClip : public Clip {
public:
    using Clip::Clip;

    /// The record that the level is working on.
    virtual Record sharedobj() const = 0;
    /// True stops the level's clock.
    virtual void setPausevar(bool paused) = 0;
    /// Lifts the pause, unless the level's own pause panel is open.
    virtual void soundreset() = 0;
};

} // namespace pellorin
