/*
 * Numbers the things that can be carried in this level, from 1 up, so 0 names none; level09.cpp
 * ties each number to its flags.
 */
#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level09 {

enum : Item {
    StarBiscuit = 1,
    HeartBiscuit,
    MoonBiscuit,
    TreeBiscuit,
    RedChocolate,
    PipingBag,
    Wafer1,
    Wafer2,
    Wafer3,
    Wafer4,
    Rod,
    GoldChocolate,
    OrderSlip,
    Spoon,
    Cup,
    Token1,
    Token2,
    Token3,
    Token4,
    Token5,
    Cone,
    IceCream,
    Wheel,
    Handle1,
    Handle2,
    Handle3,
    Handle4,
    Handle5,
    Handle6,
    PinkLollipop,
    GreenLollipop,
    Cupcake,
};

} // namespace pellorin::level09
