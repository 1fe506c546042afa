// The wheels of level 7's tile board, and when the board counts as solved.

#include "levels/level07/tile_board.h"

#include <gmock/gmock.h>

namespace pellorin::level07 {
namespace {

// Starts from a fresh copy of startTiles, so the turns of one call never reach the next.
Tiles afterTurns(std::initializer_list<int> wheels) {
    Tiles tiles = startTiles;
    for (const int wheel : wheels)
        turn(tiles, wheel);
    return tiles;
}

// The board is listed row by row, four to a row. Wheel 1 turns the top left square, from 1 2 over
// 3 4 to 3 1 over 4 2, and wheel 5 the middle one. Four turns bring a wheel back to its start.
TEST(TileBoard, AWheelMovesItsFourPicturesClockwise) {
    EXPECT_EQ(afterTurns({1}), (Tiles{3, 1, 5, 6, 4, 2, 7, 8, 9, 10, 13, 14, 11, 12, 15, 16}));
    EXPECT_EQ(afterTurns({5}), (Tiles{1, 2, 5, 6, 3, 10, 4, 8, 9, 13, 7, 14, 11, 12, 15, 16}));
    for (const int wheel : {1, 2, 3, 4, 5})
        EXPECT_EQ(afterTurns({wheel, wheel, wheel, wheel}), startTiles) << "wheel " << wheel;
}

TEST(TileBoard, IsSolvedByLookAndNotByPicture) {
    EXPECT_FALSE(isSolved(startTiles));

    Tiles tiles = startTiles;
    const std::vector<int> solution{5, 3, 4, 5, 1, 2, 5, 1, 3, 4, 5,
                                    5, 3, 2, 1, 5, 4, 5, 2, 5, 3, 1};
    for (std::size_t press = 0; press < solution.size(); ++press) {
        // None of the boards on the way may count as solved, the first included.
        EXPECT_FALSE(isSolved(tiles)) << "before press " << press + 1;
        turn(tiles, solution[press]);
    }
    EXPECT_EQ(tiles, (Tiles{16, 15, 12, 11, 14, 9, 1, 10, 4, 13, 5, 6, 2, 3, 7, 8}));
    EXPECT_TRUE(isSolved(tiles));

    // The centre holds only pizzas, in whatever order.
    for (int press = 0; press < 3; ++press) {
        turn(tiles, 5);
        EXPECT_TRUE(isSolved(tiles));
    }
    // Wheel 1 shares a place with the centre and brings picture 15 into it.
    turn(tiles, 1);
    EXPECT_FALSE(isSolved(tiles));
}

} // namespace
} // namespace pellorin::level07
