#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level03 {

/// The scale weighs one ball at a time, and gives it back at a tap.
void setUpScale(Scene& scene);

} // namespace pellorin::level03
