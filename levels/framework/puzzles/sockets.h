/*
 * Declares how sockets are armed, and how filled ones are shown when a step comes to rest.
 */
#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

Handle armKind(const Sockets& sockets, Scene& scene, Clip& board, const Solved& solved);
void showFilled(const Sockets& sockets, const Scene& scene, Clip& board);

} // namespace pellorin
