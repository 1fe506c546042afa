#pragma once

#include "platform/platform.h"
#include "platform/services/outside_services.h"

namespace pellorin {

/// Folders, ending in a slash. An empty one is never asked for anything.
struct Servers {
    std::string levels;
    std::string maker;
};

/// The game as it ships for a desktop.
std::unique_ptr<Clip> createShell(const Platform& platform);

std::unique_ptr<Clip> createShellWith(const Platform& platform, OutsideServices outside,
                                      Servers servers);

} // namespace pellorin
