#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

/// Shows the next face. The last one stays, unless the dial `wraps`.
void turnDial(Clip& dial, bool wraps);

Handle armKind(const Dials& dials, Scene& scene, Clip& lock, const Solved& solved);
Handle armKind(const DialOrder& order, Scene& scene, Clip& lock, const Solved& solved);
void showAnswer(const Dials& dials, const Scene& scene, Clip& lock);
void showAnswer(const DialOrder& order, Clip& lock);

} // namespace pellorin
