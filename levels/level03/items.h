/*
 * Numbers the level's items from 1 to 20; inserting one in the middle shifts the values after it.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level03 {

enum : Item {
    Arrow1 = 1,
    Arrow2,
    Arrow3,
    PhoneNote,
    PadNote,
    Phone,
    Clock,
    Battery1,
    Battery2,
    Scale,
    Football,
    Basketball,
    TennisBall,
    Stick1,
    Stick2,
    BeatNote,
    LockerKey,
    Knife,
    Marbles,
    DoorKey,
};

} // namespace pellorin::level03
