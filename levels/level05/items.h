/*
 * Numbers the level's items from 1 to 20, the values by which its item table, puzzles and pick-ups
 * refer to them.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level05 {

enum : Item {
    Hammer = 1,
    Cutter,
    Wire,
    RoundEye,
    Spanner,
    Rope,
    ChestKey,
    SkullToken,
    StarEye,
    Crowbar,
    SprayCan,
    BrokenKey,
    Ball,
    Stick,
    PaintGun,
    DiamondEye,
    FireExtinguisher,
    CrescentEye,
    SunDisc,
    IronKey,
};

} // namespace pellorin::level05
