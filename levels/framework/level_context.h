#pragma once

#include "contracts/level_host.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/input_lock.h"
#include "levels/framework/level_state.h"
#include "levels/framework/sound_effects.h"

namespace pellorin {

/// What the level clip lends to the screen on which the game is played.
struct LevelContext {
    const LevelDesign& design;
    LevelHost& host;
    int number; ///< Under which the level was entered.
    LevelState& state;
    InputLock& inputLock;
    SoundEffects sounds;
};

} // namespace pellorin
