#pragma once

#include "platform/platform.h"
#include "platform/services/outside_services.h"

namespace pellorin {

/// What takes the place of the outside services on a desktop. Each lets a person go through its
/// flow, and nothing leaves the machine.
OutsideServices desktopStandIns(const Platform& platform);

} // namespace pellorin
