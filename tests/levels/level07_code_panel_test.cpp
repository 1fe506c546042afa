// What level 7's code panel takes as the answer.

#include "levels/level07/code_panel.h"

#include <gmock/gmock.h>

namespace pellorin::level07 {
namespace {

// Letter case is the only freedom: a missing or extra letter, a space at either end or an empty
// entry is wrong.
TEST(CodePanel, TakesTheWholeAnswerInEitherCase) {
    struct Case {
        std::string_view typed;
        bool right;
    };
    // The quotes in the message make a stray space visible when a case fails.
    for (const auto& [typed, right] : std::initializer_list<Case>{
             {"PLOKE", true},
             {"ploke", true},
             {"PloKe", true},
             {"PLOK", false},
             {"PLOKES", false},
             {" PLOKE", false},
             {"PLOKE ", false},
             {"", false},
         })
        EXPECT_EQ(isAnswer(typed, "PLOKE"), right) << '"' << typed << '"';
    // The slash belongs to the answer and has to be typed.
    EXPECT_TRUE(isAnswer("07/84", "07/84"));
    EXPECT_FALSE(isAnswer("0784", "07/84"));
}

} // namespace
} // namespace pellorin::level07
