#pragma once

#include "levels/framework/design/level_design.h"

namespace pellorin {

/// Holds a level's tables against its art, and says what does not fit: a clip, frame or scene that
/// one names and the other lacks, a flag that nothing sets, an item that nothing offers.
std::vector<std::string> faultsOf(const LevelDesign& design);

} // namespace pellorin
