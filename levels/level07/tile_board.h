#pragma once

#include "levels/framework/design/puzzle.h"

#include <array>

namespace pellorin::level07 {

/// The pictures of the sixteen tiles, row by row from the top left. Picture k is a tile's frame k:
/// 1, 5, 9 and 13 are the pizzas; 2-4, 6-8, 10-12 and 14-16 the noodles, fruit, bonbons and
/// glasses.
using Tiles = std::array<int, 16>;

/// How the board starts on every visit: each corner holds a pizza and three of one other look.
inline constexpr Tiles startTiles{1, 2, 5, 6, 3, 4, 7, 8, 9, 10, 13, 14, 11, 12, 15, 16};

/// Wheel 1 to 5 (upper left, upper right, lower left, lower right, centre) moves the four pictures
/// round it one place clockwise.
void turn(Tiles& tiles, int wheel);

/// The pizzas are in the centre and each corner holds the look of its socket's symbol: glasses top
/// left, bonbons top right, noodles bottom left, fruit bottom right.
bool isSolved(const Tiles& tiles);

/// The wheels `n1` to `n5` turn the tiles `i1` to `i16`. Every visit starts afresh.
Handle armTileBoard(Scene& scene, Clip& board, Solved solved);

} // namespace pellorin::level07
