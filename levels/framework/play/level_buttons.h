#pragma once

#include "levels/framework/level_context.h"

namespace pellorin {

/// The coin text and the buttons that only speak to the shell: menu, sound and walkthrough.
void wireLevelButtons(Clip& hud, const LevelContext& level);

/// The pause button of `hud` and the panel that it opens. `opened` is told each change.
void wirePausePanel(Clip& hud, Clip& panel, const LevelContext& level,
                    const std::function<void(bool)>& opened);

} // namespace pellorin
