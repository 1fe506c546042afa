#pragma once

#include <array>
#include <string>

namespace pellorin {

struct OtherGame {
    std::string_view title;
    std::string_view storeId;
};

/// In the order of their posters in art/other_games.svg.
inline constexpr std::array<OtherGame, 5> otherGames{{
    {"Lantern Hollow", "com.Kordel.LanternHollow"},
    {"The Clockmaker's Attic", "com.Kordel.ClockmakersAttic"},
    {"Tidewater Manor", "com.Kordel.TidewaterManor"},
    {"Frostpeak Express", "com.Kordel.FrostpeakExpress"},
    {"Orchid Conservatory", "com.Kordel.OrchidConservatory"},
}};

std::string storePageOf(const OtherGame& game);
/// This application, as the store knows it.
std::string ownStoreId();
std::string ownStorePage();
std::string walkthroughPageOf(int level);

} // namespace pellorin
