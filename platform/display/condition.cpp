#include "platform/display/condition.h"

#include <algorithm>

namespace pellorin {
namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace

bool isMet(std::string_view condition, const Facts& facts) {
    const auto holds = [&facts](std::string_view term) {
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
