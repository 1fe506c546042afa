#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level02 {

/// Three buttons turn four indicators, the last button two at once, until all show a tulip.
Handle armPlanter(Scene& scene, Clip& planter, Solved solved);

} // namespace pellorin::level02
