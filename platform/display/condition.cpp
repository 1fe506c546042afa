/*
 * Splits a condition at spaces, then each word at bars, and asks `facts` about the names from left
 * to right, stopping once the outcome is settled.
 */
#include "platform/display/condition.h"

#include "platform/core/split.h"

#include <algorithm>

namespace pellorin {

bool isMet(std::string_view condition, const Facts& facts) {
    const auto holds = [&facts](std::string_view term) {
        // `!` binds to one alternative: "!a|b" holds if a fails or b holds.
        return term.starts_with('!') ? !facts(term.substr(1)) : facts(term);
    };
    return std::ranges::all_of(split(condition, " "), [&holds](std::string_view word) {
        return std::ranges::any_of(split(word, "|"), holds);
    });
}

std::vector<std::string_view> namesIn(std::string_view condition) {
    return split(condition, " |!");
}

} // namespace pellorin
