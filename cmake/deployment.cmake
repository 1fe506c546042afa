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
pellorin_setting(WALKTHROUGH_SITE walkthroughSite "https://kordel.example/games/pellorin-level-" "With a number, the walkthrough of levels 1-401 and 501")
pellorin_setting(SECOND_WALKTHROUGH_SITE secondWalkthroughSite "https://guides.kordel.example/games/" "With a page, the walkthrough of levels 402-500")
pellorin_setting(CONTACT_TO contactTo "support@kordel.example" "Where the contact mail goes")
pellorin_setting(CONTACT_COPIES contactCopies "games@kordel.example,quality@kordel.example" "Who gets copies of it")

pellorin_setting(LEADERBOARD_ID leaderboardId "levels-completed" "The leaderboard in the games service")
pellorin_setting(AD_APPLICATION_UNIT adApplicationUnit "pellorin" "The unit that advertising starts with")
pellorin_setting(AD_VIDEO_UNIT adVideoUnit "pellorin-rewarded" "The unit of the rewarded video")
pellorin_setting(SOCIAL_APP_ID socialAppId "pellorin" "The application in the social network")
pellorin_setting(TRACKING_ID trackingId "pellorin" "The analytics tracker")
pellorin_setting(PUSH_APP_ID pushAppId "00000000-0000-0000-0000-000000000000" "The application in the push service")
pellorin_setting(PUSH_SENDER pushSender "000000000000" "The push sender number")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/deployment.h CONTENT [[
#pragma once

#include <string_view>

namespace pellorin::deployment {

${deployment_constants}
} // namespace pellorin::deployment
]])
add_library(pellorin_deployment INTERFACE)
target_include_directories(pellorin_deployment INTERFACE ${PROJECT_BINARY_DIR}/generated)
