#pragma once

#include "platform/platform.h"

namespace pellorin {

/// Plays a game in a window until it is closed. Throws `std::runtime_error` if there is no display.
void runInWindow(const CreateRoot& createRoot, std::string_view verifyingKey);

} // namespace pellorin
