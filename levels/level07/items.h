/*
 * Numbers the items that the level's item table, drops and offers refer to.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level07 {

// Unvalued names count up from the one before, so Salt is 9; a name inserted there would renumber
// those down to WetFloor, 32.
enum : Item {
    Pizza = 1,
    CupboardKey,
    AtmCard,
    Fork,
    ForkWithNoodles,
    ChocolatePot,
    Mobile,
    RoundChocolate,
    Salt,
    Paper,
    Rod,
    Book,
    Straw1,
    Straw2,
    Straw3,
    Straw4,
    HeartChocolate,
    SquareChocolate,
    FruitBowl,
    GlassSymbol,
    BonbonSymbol,
    NoodleSymbol,
    FruitSymbol,
    Knife,
    AttaSack,
    Water,
    Bowl,
    Scissor,
    PooriStick,
    NonStick,
    Atta,
    WetFloor,
    // No item has the number 33.
    Suitcase = 34,
    DoorKey,
    Envelope,
    Pepper,
};

} // namespace pellorin::level07
