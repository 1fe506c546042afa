#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace pellorin {

/// Answers whether a name in a condition holds.
using Facts = std::function<bool(std::string_view)>;

/// Whether a condition such as "open1 !key_taken lit|day" is met: every word must hold, `!` negates
/// a name and `|` joins alternatives. The empty condition is always met.
bool isMet(std::string_view condition, const Facts& facts);

std::vector<std::string_view> namesIn(std::string_view condition);

/// A name that every clip answers by itself: whether its words read from right to left, so that
/// arrows and rows of steps can follow them.
inline constexpr std::string_view rightToLeft = "right-to-left";

} // namespace pellorin
