#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level02 {

/// Twelve tiles in two rows. Tapping one and then its neighbour swaps them, a moment later. Every
/// visit starts afresh, and a swap that is cut short is not made.
Handle armTileBoard(Scene& scene, Clip& board, Solved solved);

} // namespace pellorin::level02
