/*
 * Runs a puzzle of sixteen pictures in four rows of four, turned four at a time by five
 * overlapping wheels. A tap on a wheel goes to press, which turns the tiles, redraws them and then
 * tests them, calling solved on a match. The tap callbacks share one TileBoard, which holds the
 * only copy of the arrangement.
 */
#include "levels/level07/tile_board.h"

#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellorin::level07 {
namespace {

constexpr int wheelCount = 5;

/// The tiles round each wheel, clockwise from its upper left.
constexpr std::array<std::array<int, 4>, wheelCount> blocks{{
    {0, 1, 5, 4},
    {2, 3, 7, 6},
    {8, 9, 13, 12},
    {10, 11, 15, 14},
    {5, 6, 10, 9},
}};

/// The look of a picture: 0 for the pizzas, else the group of three it belongs to.
constexpr int lookOf(int picture) {
    // Picture 9 gives 8 % 4 == 0, a pizza; picture 6 gives 5 / 4 + 1 = 2, Fruit.
    return (picture - 1) % 4 == 0 ? 0 : (picture - 1) / 4 + 1;
}

// The order must match the group numbers that lookOf returns.
enum Look { Pizzas, Noodles, Fruit, Bonbons, Glasses };
constexpr std::array<int, 16> goal{Glasses, Glasses, Bonbons, Bonbons, //
                                   Glasses, Pizzas,  Pizzas,  Bonbons, //
                                   Noodles, Pizzas,  Pizzas,  Fruit,   //
                                   Noodles, Noodles, Fruit,   Fruit};

class TileBoard {
public:
    TileBoard(Clip& clip, Solved solved, Duration delay)
        : clip_(clip), solved_(std::move(solved)), delay_(delay) {
        show();
    }

    /// Solving again while the board waits to open changes nothing.
    void press(int wheel) {
        turn(tiles_, wheel);
        show();
        if (isSolved(tiles_))
            solved_(delay_);
    }

private:
    void show() const {
        for (std::size_t tile = 0; tile < tiles_.size(); ++tile)
            clip_.child(fmt::format("i{}", tile + 1)).gotoAndStop(tiles_[tile]);
    }

    Clip& clip_;
    Solved solved_;
    Duration delay_;
    Tiles tiles_ = startTiles;
};

} // namespace

void turn(Tiles& tiles, int wheel) {
    // A wheel outside 1 to 5 throws here, before a tile has moved.
    const auto& block = blocks.at(wheel - 1);
    const int last = tiles[block[3]];
    // Runs backwards so that each picture is copied before its place is overwritten: wheel 1 turns
    // 1, 2, 4, 3 into 3, 1, 2, 4.
    for (int place = 3; place > 0; --place)
        tiles[block[place]] = tiles[block[place - 1]];
    tiles[block[0]] = last;
}

bool isSolved(const Tiles& tiles) {
    // Compares looks, not pictures, so tiles of one look are interchangeable.
    return std::ranges::equal(tiles, goal, {}, lookOf);
}

Handle armTileBoard(Scene& scene, Clip& board, Solved solved) {
    const auto tiles =
        std::make_shared<TileBoard>(board, std::move(solved), scene.settings().solveDelay);
    std::vector<Handle> wheels;
    for (int wheel = 1; wheel <= wheelCount; ++wheel)
        wheels.push_back(whileTappable(board.child(fmt::format("n{}", wheel)),
                                       [tiles, wheel] { tiles->press(wheel); }));
    return together(std::move(wheels));
}

} // namespace pellorin::level07
