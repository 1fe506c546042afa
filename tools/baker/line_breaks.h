#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellorin::baker {

/// Where a line of `text` may end, as byte offsets in ascending order; the end of the text is the
/// last. Korean breaks only at blanks, Japanese between phrases (never between a kanji and the kana
/// that end its word), and Chinese between words, where a word of one character clings to its
/// neighbour. Other languages follow the usual rules.
std::vector<std::size_t> lineBreaks(std::string_view text, std::string_view locale);

/// Whether the typesetter may break `locale`'s lines only where `lineBreaks` says.
bool breaksOnlyBetweenWords(std::string_view locale);

/// `text` with a word joiner wherever a line could otherwise be broken but `lineBreaks` forbids it.
std::string joinWithinWords(std::string_view text, std::string_view locale);

/// The invisible character that `joinWithinWords` inserts.
inline constexpr std::string_view wordJoiner = "\u2060";

} // namespace pellorin::baker
