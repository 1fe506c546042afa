/*
 * Numbers the things that can be carried in the playroom, from 1 up; level10.cpp ties each to its
 * flags.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level10 {

enum : Item {
    Screwdriver = 1,
    Tin,
    Plug,
    SmallKey,
    MuralPiece,
    RedButton,
    MusicSheet,
    Candle,
    Crank,
    MagicLantern,
    Lever,
    Pin,
    BlueKey,
    ClockStrip,
    NestingDoll,
    WoodenLever,
    CapsuleBall,
    GoldKey,
};

} // namespace pellorin::level10
