#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level03 {

/// The keypad. Its `ok` answers only while the singer's number, once seen, stands in the display.
Handle armPhone(Scene& scene, Clip& phone, Solved solved);

} // namespace pellorin::level03
