/*
 * Gives the level's items consecutive numbers, from Axe at 1 to Purse at 22; an entry put in
 * between shifts each later value.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level06 {

enum : Item {
    Axe = 1,
    Log,
    YellowDiamond,
    Map,
    PinkDiamond,
    Trophy,
    GreenDiamond,
    LightBlueDiamond,
    Binocular,
    Arrow,
    Bow,
    Bag,
    RedDiamond,
    Lever,
    Crown,
    WhiteDiamond,
    Coin,
    OrangeDiamond,
    BlueDiamond,
    Stick,
    SundialSheet,
    Purse,
};

} // namespace pellorin::level06
