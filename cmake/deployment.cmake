# The deployment settings: addresses, identifiers and the verifying key. A publisher overrides any of
# them when configuring, as in `cmake --preset release -DPELLORIN_LEVEL_SERVER=https://...`.
#
# As they stand, no server is set, so the game makes no request, and links lead to reserved hosts.

set(deployment_constants "")
macro(pellorin_setting variable constant default meaning)
  set(PELLORIN_${variable} "${default}" CACHE STRING "${meaning}")
  string(APPEND deployment_constants
    "/// ${meaning}\ninline constexpr std::string_view ${constant} = R\"(${PELLORIN_${variable}})\";\n")
endmacro()

pellorin_setting(APPLICATION_ID applicationId "com.Kordel.Pellorin" "The application's identifier")
pellorin_setting(VERSION version "${PROJECT_VERSION}" "The application's version number")
pellorin_setting(VERIFYING_KEY verifyingKey "" "The key that downloaded modules are checked with")
pellorin_setting(LEVEL_SERVER levelServer "" "The folder of levels 11 to 501, ending in a slash")
pellorin_setting(MAKER_SERVER makerServer "" "The folder of the promotion and version records, ending in a slash")

pellorin_setting(STORE_PAGE storePage "https://store.example/app/" "With an application's identifier, its page in the store")
pellorin_setting(MAKER_SEARCH makerSearch "https://store.example/search?q=Kordel" "The store's list of the maker's games")
pellorin_setting(MAKER_PAGE makerPage "https://store.example/developer/Kordel" "The maker's page in the store")
pellorin_setting(PROMO_CODE_PAGE promoCodePage "https://kordel.example/games/lantern-hollow" "Where the earn-coins page's link leads")
pellorin_setting(SHARE_PICTURE sharePicture "https://kordel.example/pellorin.png" "The picture of a share")
pellorin_setting(CONTACT_TO contactTo "support@kordel.example" "Where the contact mail goes")
pellorin_setting(CONTACT_COPIES contactCopies "games@kordel.example,quality@kordel.example" "Who gets copies of it")

pellorin_setting(LEADERBOARD_ID leaderboardId "levels-completed" "The leaderboard in the games service")
pellorin_setting(AD_APPLICATION_UNIT adApplicationUnit "pellorin" "The unit that advertising starts with")
pellorin_setting(AD_VIDEO_UNIT adVideoUnit "pellorin-rewarded" "The unit of the rewarded video")
pellorin_setting(SOCIAL_APP_ID socialAppId "pellorin" "The application in the social network")
pellorin_setting(TRACKING_ID trackingId "pellorin" "The analytics tracker")
pellorin_setting(PUSH_APP_ID pushAppId "00000000-0000-0000-0000-000000000000" "The application in the push service")
pellorin_setting(PUSH_SENDER pushSender "000000000000" "The push sender number")

# Each level's walkthrough page lies where the maker's sites put it, so the addresses are a table.
set(PELLORIN_WALKTHROUGH_PAGES "${CMAKE_CURRENT_LIST_DIR}/walkthrough_pages.txt" CACHE FILEPATH
  "The walkthrough page of each level, one address a line")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PELLORIN_WALKTHROUGH_PAGES}")
file(STRINGS "${PELLORIN_WALKTHROUGH_PAGES}" walkthrough_pages REGEX "^[^#]")
list(LENGTH walkthrough_pages walkthrough_page_count)
if(NOT walkthrough_page_count EQUAL 501)
  message(FATAL_ERROR "${PELLORIN_WALKTHROUGH_PAGES} gives ${walkthrough_page_count} walkthrough pages, not one for each of the 501 levels")
endif()
list(JOIN walkthrough_pages ")\",\n    R\"(" walkthrough_page_list)
string(APPEND deployment_constants
  "/// The walkthrough page of each level, from level 1 on\n"
  "inline constexpr std::array<std::string_view, 501> walkthroughPages{\n    R\"(${walkthrough_page_list})\"};\n")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/deployment.h CONTENT [[
#pragma once

#include <array>
#include <string_view>

namespace pellorin::deployment {

${deployment_constants}
} // namespace pellorin::deployment
]])
add_library(pellorin_deployment INTERFACE)
target_include_directories(pellorin_deployment INTERFACE ${PROJECT_BINARY_DIR}/generated)
