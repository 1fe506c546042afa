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

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/deployment.h CONTENT [[
#pragma once

#include <string_view>

namespace pellorin::deployment {

${deployment_constants}
} // namespace pellorin::deployment
]])
add_library(pellorin_deployment INTERFACE)
target_include_directories(pellorin_deployment INTERFACE ${PROJECT_BINARY_DIR}/generated)
