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
    // The second site numbers its pages in the order of publication; one page there has a name.
    constexpr int firstOnSecondSite = 402;
    constexpr int lastOnSecondSite = 500;
    constexpr int firstPageNumber = 310'000;
    constexpr int named = 416;
    if (level < firstOnSecondSite || level > lastOnSecondSite)
        return fmt::format("{}{}", deployment::walkthroughSite, level);
    if (level == named)
        return fmt::format("{}pellorin-level-{}", deployment::secondWalkthroughSite, level);
    return fmt::format("{}{}", deployment::secondWalkthroughSite,
                       firstPageNumber + level - firstOnSecondSite);
}

} // namespace pellorin
