#pragma once

// What the driver can tell about a stage by looking at it. Nothing here changes anything.

#include "platform/display/stage.h"

namespace pellorin::lookout {

/// The clips whose path ends in `name`, shown or not. "item:K" names the slot that holds item K.
std::vector<const Clip*> named(const Stage& stage, std::string_view name);
/// The first of them that is shown; null if none is.
const Clip* shown(const Stage& stage, std::string_view name);

/// A point at which a tap goes to the clip, or to something inside it.
std::optional<Point> reach(const Stage& stage, const Clip& clip);
/// Why no tap reaches anything of that name.
std::string whyUnreachable(const Stage& stage, std::string_view name);

/// Everything that a tap can reach now.
std::vector<const Clip*> targets(const Stage& stage);

} // namespace pellorin::lookout
