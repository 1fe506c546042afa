/*
 * Fetches the latest version from the maker's server and shows a notice if it is newer than the
 * running one. Versions are turned into lists of numbers and compared part by part.
 */
#include "services/update_notice.h"

#include "deployment.h"
#include "platform/core/split.h"

#include <charconv>

namespace pellorin {
namespace {

/// Without trailing zeros; empty if the text is no version.
std::vector<unsigned> partsOf(std::string_view version) {
    std::vector<unsigned> parts;
    for (const std::string_view part : split(version, "."))
        if (std::from_chars(part.begin(), part.end(), parts.emplace_back()).ptr != part.end())
            return {};
    // Makes 1.2.0 equal to 1.2; otherwise the longer list would count as newer.
    while (!parts.empty() && parts.back() == 0)
        parts.pop_back();
    return parts;
}

} // namespace

bool isNewerVersion(std::string_view version, std::string_view than) {
    // The first differing part decides, and an empty list is greater than none.
    return partsOf(version) > partsOf(than);
}

void checkForUpdate(Clip& notice, const MakerServer& server, const Links& links) {
    notice.hide();
    notice.child("closeBtn").onClick([&notice] { notice.hide(); });
    links.wire(notice.child("goStoreBtn"), ownStorePage());
    notice.keep(server.fetchRecord("Pellorin.xml", [&notice](const XmlRecord& record) {
        notice.setVisible(isNewerVersion(record.attribute("New", "id"), deployment::version));
    }));
}

} // namespace pellorin
