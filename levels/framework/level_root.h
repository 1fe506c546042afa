#pragma once

#include "levels/framework/design/level_design.h"
#include "platform/system/module.h"

namespace pellorin {

/// The root of the module that plays `design`, which must outlive it.
std::unique_ptr<Clip> createLevelRoot(const ModuleContext& context, const LevelDesign& design);

} // namespace pellorin
