/*
 * Swaps neighbouring tiles on a two-row board until their pictures match a fixed goal.
 * armTileBoard makes one TileBoard and shares it among the tap handlers. A first tap picks a tile,
 * a second on a neighbour starts a timer, and swap then changes the layout, redraws and tests for
 * the goal. The clips are drawn from the layout and the two picks, so a change to these must be
 * followed by show.
 */
#include "levels/level02/tile_board.h"

#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <utility>

namespace pellorin::level02 {
namespace {

/// What a tile shows, as the frame of its clip.
enum Picture { Start = 2, Record, Pause };

constexpr int columnCount = 6;
constexpr int tileCount = 2 * columnCount;
using Layout = std::array<Picture, tileCount>;
// Both layouts hold four Start, five Record and three Pause. Swaps only reorder the tiles, so an
// edit must keep these counts equal or the goal is out of reach.
constexpr Layout shuffled{Start,  Record, Pause, Record, Pause,  Start, //
                          Record, Pause,  Start, Start,  Record, Record};
constexpr Layout goal{Pause,  Start,  Pause,  Record, Start,  Start, //
                      Record, Record, Record, Start,  Record, Pause};

constexpr Duration swapDelay = 200ms;

// Tiles 5 and 6 follow each other but are not neighbours: their rows differ by 1 and their columns
// by 5, which makes 6. A tile is not its own neighbour either, so tapping the picked one again
// drops the pick.
bool areNeighbours(int a, int b) {
    return std::abs(a / columnCount - b / columnCount) +
               std::abs(a % columnCount - b % columnCount) ==
           1;
}

Clip& tileOf(const Clip& board, int tile) {
    return board.child(fmt::format("i{}", tile + 1));
}

/// The mark between two neighbours, the first above or left of the second.
Clip& seamOf(const Clip& board, int first, int second) {
    return board.child(fmt::format("j{}_{}", first + 1, second + 1));
}

class TileBoard : public std::enable_shared_from_this<TileBoard> {
public:
    TileBoard(Scene& scene, Clip& clip, Solved solved)
        : scene_(scene), clip_(clip), solved_(std::move(solved)) {
        show();
    }

    void tap(int tile) {
        // Taps are ignored while a swap is pending, so both picks still stand when swap reads
        // them.
        if (second_)
            return;
        if (!first_) {
            first_ = tile;
        } else if (areNeighbours(*first_, tile)) {
            second_ = tile;
            // The captured pointer keeps the board alive until the timer lets go of it;
            // shared_from_this needs the board to be owned by a shared_ptr, as armTileBoard sees
            // to.
            clip_.after(swapDelay, [self = shared_from_this()] { self->swap(); });
        } else {
            first_.reset();
        }
        show();
    }

private:
    void swap() {
        std::swap(layout_[*first_], layout_[*second_]);
        first_ = second_ = std::nullopt;
        show();
        if (layout_ == goal && scene_.state().isSet("scissor_hit"))
            solved_(scene_.settings().solveDelay);
    }

    void show() const {
        for (int tile = 0; tile < tileCount; ++tile) {
            Clip& clip = tileOf(clip_, tile);
            clip.gotoAndStop(layout_[tile]);
            // An empty pick compares unequal to every tile number.
            clip.child("b1").setVisible(tile == first_ || tile == second_);
        }
        // The marks on the seams of the picked tile light up, showing where it may go; once its
        // neighbour is picked, only the mark between the two.
        for (int a = 0; a < tileCount; ++a)
            for (const int b : {a + 1, a + columnCount})
                if (b < tileCount && areNeighbours(a, b))
                    seamOf(clip_, a, b).gotoAndStop(isLit(a, b) ? 2 : 1);
    }

    bool isLit(int a, int b) const {
        if (!first_)
            return false;
        if (second_)
            return (a == *first_ && b == *second_) || (a == *second_ && b == *first_);
        return a == *first_ || b == *first_;
    }

    Scene& scene_;
    Clip& clip_;
    Solved solved_;
    Layout layout_ = shuffled;
    std::optional<int> first_;
    std::optional<int> second_;
};

} // namespace

Handle armTileBoard(Scene& scene, Clip& board, Solved solved) {
    const auto tiles = std::make_shared<TileBoard>(scene, board, std::move(solved));
    std::vector<Handle> taps;
    taps.reserve(tileCount);
    for (int tile = 0; tile < tileCount; ++tile)
        taps.push_back(whileTappable(tileOf(board, tile), [tiles, tile] { tiles->tap(tile); }));
    return together(std::move(taps));
}

} // namespace pellorin::level02
