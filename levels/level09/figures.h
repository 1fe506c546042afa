#pragma once

// What the doll and the drummer do beyond the shared kinds of puzzle.

#include "levels/framework/design/puzzle.h"

namespace pellorin::level09 {

/// She tells her wish when tapped, but takes the ice cream whether she has told it or not.
void meetDoll(Scene& scene);
/// Until he has his cupcake, a tap makes him ask for it.
void meetDrummer(Scene& scene);
/// The lollipops in his hands follow the order in which they went in, as far as it can be told.
/// `figure` is the path to the figure's hands, ending in a dot; empty for the garden's.
void holdLollipops(Scene& scene, std::string_view figure);
void holdLollipops(Scene& scene);
/// In the street he plays the level out, once he has both lollipops.
void watchDrummer(Scene& scene);

} // namespace pellorin::level09
