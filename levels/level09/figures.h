#pragma once

// What the doll and the drummer do beyond the shared kinds of puzzle.

#include "levels/framework/design/puzzle.h"

namespace pellorin::level09 {

/// She tells her wish when tapped, but takes the ice cream whether she has told it or not.
void meetDoll(Scene& scene);
/// Until he has his cupcake, a tap makes him ask for it.
void meetDrummer(Scene& scene);
/// In the street he plays the level out, once he has both lollipops.
void watchDrummer(Scene& scene);

} // namespace pellorin::level09
