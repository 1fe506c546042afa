#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level04 {

/// The marble run's maze: the marble is steered by four held arrows from its cup to the jar, the
/// walls stopping it.
Handle armMaze(Scene& scene, Clip& run, Solved solved);

} // namespace pellorin::level04
