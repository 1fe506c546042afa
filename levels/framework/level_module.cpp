// The entry of every level's module.

#include "levels/framework/level_root.h"
#include "platform/display/clip.h"

PELLORIN_MODULE({"LevelRootMc", [](const pellorin::ModuleContext& context) {
                     return createLevelRoot(context, pellorin::levelDesign());
                 }})
