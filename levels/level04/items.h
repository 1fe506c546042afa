#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level04 {

// The numbers are those of the strip's pictures. README.md tells which lion, chocolate, piece and
// key is which.
enum : Item {
    Hammer = 1,
    Coconut,
    Lamp,
    Cable,
    Lion1,
    Lion4,
    Lion3,
    RicePacket,
    Scissor,
    ChocoStick,
    Lion2,
    Cup,
    Bowl,
    Tong,
    Flask,
    CloverKey,
    StarKey,
    RoundSymbol,
    CrownKey,
    HouseKey,
    HeartKey,
    ChocolateA,
    ChocolateB,
    ChocolateC,
    ChocolateD,
    Knife,
    Orange,
    TrianglePiece,
    HalfMoonPiece,
    SquarePiece,
    Bottle,
};

} // namespace pellorin::level04
