#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level08 {

enum : Item {
    ButtonOne = 1, ///< One dot: from the wall safe.
    CrownCoin,
    ShipCoin,
    OwlCoin,
    BellCoin,
    Sun,       ///< Fits the wainscot door.
    ButtonTwo, ///< Behind the wainscot door.
    Tap,
    Bowl,
    Water,
    ButtonThree, ///< From the seed box.
    ButtonFour,  ///< From the chimes.
};

} // namespace pellorin::level08
