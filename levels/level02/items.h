/*
 * Numbers the level's items from 1 for Screwdriver to 17 for GoldKey, in an order that the enum
 * alone fixes.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level02 {

enum : Item {
    Screwdriver = 1,
    GreenSymbol1,
    GreenSymbol2,
    GreenSymbol3,
    Scissors,
    Remote,
    Tape,
    GiftBox,
    CluePaper,
    BarClue,
    SymbolClue,
    Wire,
    Charger,
    Mobile,
    Magnifier,
    DeadMobile,
    GoldKey,
};

} // namespace pellorin::level02
