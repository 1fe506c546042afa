#pragma once

#include <algorithm>
#include <cmath>

namespace pellorin {

/// The faster the game, the higher. A game that took no time counts as one second.
inline long scoreFor(int seconds, int scoreConstant) {
    return 1000 + std::lround(static_cast<double>(scoreConstant) / std::max(seconds, 1));
}

} // namespace pellorin
