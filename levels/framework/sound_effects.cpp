/*
 * Plays a named effect under a name with the level's suffix, so `rattle` with suffix 9 becomes
 * `rattle_9`. Despite its name, effectsoundoff() must return true for the sound to be heard.
 */
#include "levels/framework/sound_effects.h"

#include "framework_art.h"

#include <fmt/format.h>

namespace pellorin {

void SoundEffects::play(std::string_view name) const {
    constexpr float volume = 0.8F;
    if (host_.effectsoundoff())
        audio_.play(fmt::format("{}_{}", name, classSuffix_), frameworkArt().sound(name), volume);
}

} // namespace pellorin
