#pragma once

#include "platform/core/language.h"
#include "platform/system/device.h"

namespace pellorin {

/// A mail to the maker with the device's details, for the player to finish.
std::string contactMailUrl(Language language, const DeviceDetails& device);

} // namespace pellorin
