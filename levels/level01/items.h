/*
 * Numbers the level's items from 1 for Compass to 20 for HorseDoll; a name put in between shifts
 * those after it.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level01 {

enum : Item {
    Compass = 1,
    DrawerHandle,
    Gloves,
    Magnifier,
    Book,
    Note,
    TinKey,
    DollKey,
    GloveKey,
    Pan,
    IceCube,
    IceCoin,
    MusicCoin,
    SeedCoin,
    RadioRemote,
    Jug,
    TilePattern,
    TvRemote,
    ChestDoll,
    HorseDoll,
};

} // namespace pellorin::level01
