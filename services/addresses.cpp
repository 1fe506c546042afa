/*
 * Joins store and walkthrough addresses from the deployment settings.
 */
#include "services/addresses.h"

#include "deployment.h"

#include <fmt/format.h>

namespace pellorin {

std::string storePageOf(const OtherGame& game) {
    return fmt::format("{}{}", deployment::storePage, game.storeId);
}

std::string ownStoreId() {
    return fmt::format("air.{}", deployment::applicationId);
}

std::string ownStorePage() {
    return fmt::format("{}{}", deployment::storePage, ownStoreId());
}

std::string walkthroughPageOf(int level) {
    const auto& pages = deployment::walkthroughPages;
    // Levels count from 1, so level 1 reads pages[0]. A level outside the list gives an empty
    // string, which the caller has to expect.
    return level >= 1 && level <= static_cast<int>(pages.size()) ? std::string(pages[level - 1])
                                                                 : std::string();
}

} // namespace pellorin
