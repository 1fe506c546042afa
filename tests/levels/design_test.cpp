// What must hold for every level, finished or still being made.

#include "levels/framework/design/design_check.h"

#include <gmock/gmock.h>

namespace pellorin {
namespace {

TEST(Design, RulesAndArtAgree) {
    EXPECT_THAT(faultsOf(levelDesign()), testing::IsEmpty());
}

} // namespace
} // namespace pellorin
