#pragma once

#include "services/links.h"
#include "services/maker_server.h"

namespace pellorin {

/// Compares dot-separated numbers: 1.10 is newer than 1.9. Anything else is never newer.
bool isNewerVersion(std::string_view version, std::string_view than);

/// Keeps the notice hidden unless the server tells of a newer version while the notice exists.
void checkForUpdate(Clip& notice, const MakerServer& server, const Links& links);

} // namespace pellorin
