#pragma once

#include "contracts/level_host.h"
#include "platform/display/clip.h"

namespace pellorin::level01 {

/// Lays the information panel, with its link to the store, over the title.
void addInformationPanel(Clip& title, LevelHost& host);

} // namespace pellorin::level01
