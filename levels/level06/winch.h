#pragma once

// The portcullis winch's four levers, which the shared kinds of puzzle cannot say.

#include "levels/framework/design/puzzle.h"

namespace pellorin::level06 {

/// Once the lever is in, its four levers are pulled in turn, each when it glows; the last sets the
/// winch's run. Only the lever in its socket and the finished run are stored: a winch left between
/// levers runs its course by itself when it is seen again.
void pullLevers(Scene& scene);

} // namespace pellorin::level06
