#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

Handle armKind(const Dials& dials, Scene& scene, Clip& lock, const Solved& solved);
void showAnswer(const Dials& dials, const Scene& scene, Clip& lock);

} // namespace pellorin
