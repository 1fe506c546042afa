#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level02 {

/// The sockets shake at a tap while they wait for the tokens.
void setUpSockets(Scene& scene);

/// Three buttons turn four indicators, the last button two at once, until all show a tulip.
Handle armPlanter(Scene& scene, Clip& planter, Solved solved);

} // namespace pellorin::level02
