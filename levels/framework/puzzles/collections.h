#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

/// Shows the counters of the collections whose pieces lie in the scene, and lets the pieces be
/// picked up.
void setUpCollections(Scene& scene);

} // namespace pellorin
