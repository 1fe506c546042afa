#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level03 {

/// Eight marbles on ten places, to be sorted by kind. A tap chooses a marble, and a tap on a free
/// place next to it moves it there. Every visit starts afresh.
Handle armMarbleBoard(Scene& scene, Clip& door, Solved solved);

} // namespace pellorin::level03
