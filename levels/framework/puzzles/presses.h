/*
 * Declares the overload that arm() picks for a trigger of kind Presses.
 */
#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

Handle armKind(const Presses& presses, Scene& scene, Clip& panel, const Solved& solved);

} // namespace pellorin
