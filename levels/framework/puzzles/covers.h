#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

/// Lets the cover be opened and shut for the rest of the visit.
void setUpCover(Scene& scene, const Cover& cover);

} // namespace pellorin
