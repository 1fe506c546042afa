/*
 * Moves marbles along fixed tracks between ten places until the layout equals the goal.
 * armMarbleBoard creates one Board, shared by the tap handlers; each tap changes the board,
 * redraws the whole door from it and then tests for the goal.
 */
#include "levels/level03/marble_board.h"

#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace pellorin::level03 {
namespace {

/// What lies on a place, as the frame of its clip.
enum Marble { None = 1, Star, Moon };

constexpr int placeCount = 10;
using Layout = std::array<Marble, placeCount>;
// Four Star, four Moon and two free places, as in the goal. Moves only swap places, so the counts
// must stay equal.
constexpr Layout start{Star, Star, None, Moon, Star, Moon, None, Star, Moon, Moon};
constexpr Layout goal{Moon, Moon, Moon, Moon, None, None, Star, Star, Star, Star};

/// Three rings in a row. Places count from 1, and the lower one comes first.
constexpr std::pair<int, int> tracks[]{
    {1, 2}, {1, 4}, {2, 3},  {3, 4}, //
    {3, 5}, {3, 6}, {5, 7},  {6, 7}, //
    {7, 8}, {7, 9}, {8, 10}, {9, 10},
};

constexpr Duration openingDelay = 500ms;
/// Round the marble that has been picked, so that the player sees which one will move.
constexpr Glow picked{{255, 226, 140}, 12, 5};

// The pair is put in ascending order to match the table: 3 and 2 are looked up as {2, 3}.
bool areNeighbours(int a, int b) {
    return std::ranges::count(tracks, std::pair{std::min(a, b), std::max(a, b)}) > 0;
}

Clip& placeOf(const Clip& door, int place) {
    return door.child(fmt::format("g{}", place));
}

class Board {
public:
    // The old choice is cleared first, so a tap on a free place out of reach just drops it. From
    // the start, tapping 2 and then 3 moves a Star to place 3, while tapping 2 and then 7 moves
    // nothing. Tapping another marble changes the choice.
    void tap(int place) {
        const std::optional<int> from = std::exchange(chosen_, std::nullopt);
        if (at(place) != None)
            chosen_ = place;
        else if (from && areNeighbours(*from, place))
            std::swap(at(*from), at(place));
    }

    bool isSorted() const { return layout_ == goal; }

    void showOn(const Clip& door) const {
        for (int place = 1; place <= placeCount; ++place) {
            Clip& shown = placeOf(door, place);
            shown.gotoAndStop(layout_[place - 1]);
            shown.setGlow(chosen_ == place ? std::optional(picked) : std::nullopt);
        }
    }

private:
    // Places count from 1 and the array from 0; the place must lie between 1 and placeCount.
    Marble& at(int place) { return layout_[place - 1]; }

    Layout layout_ = start;
    std::optional<int> chosen_;
};

} // namespace

Handle armMarbleBoard(Scene&, Clip& door, Solved solved) {
    const auto board = std::make_shared<Board>();
    board->showOn(door);

    const auto tap = [board, &door, solved = std::move(solved)](int place) {
        board->tap(place);
        board->showOn(door);
        if (board->isSorted())
            solved(openingDelay);
    };
    std::vector<Handle> taps;
    for (int place = 1; place <= placeCount; ++place)
        taps.push_back(whileTappable(placeOf(door, place), [tap, place] { tap(place); }));
    return together(std::move(taps));
}

} // namespace pellorin::level03
