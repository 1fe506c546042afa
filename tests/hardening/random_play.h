#pragma once

#include "tools/driver/driver.h"

namespace pellorin {

/// One input of a player with no plan: mostly taps on what is offered, some drags, pauses and keys.
/// `shunned` names the targets that are left alone.
void playAtRandom(Driver& driver, Random& random,
                  const std::vector<std::string_view>& shunned = {});

} // namespace pellorin
