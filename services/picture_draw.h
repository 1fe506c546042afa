#pragma once

#include "platform/system/random.h"

#include <algorithm>
#include <cmath>

namespace pellorin {

/// Picks a picture from 1 to `highest`: the first comes up most often, the last least.
inline int drawPicture(Random& random, int highest) {
    return std::max(static_cast<int>(std::lround(random.next() * highest)), 1);
}

} // namespace pellorin
