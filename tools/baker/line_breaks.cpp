#include "tools/baker/line_breaks.h"

#include "platform/core/owned.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pellorin::baker {
namespace {

enum class Rule { Usual, AtBlanks, BetweenPhrases, BetweenWords };

Rule ruleFor(std::string_view locale) {
    if (locale == "ko")
        return Rule::AtBlanks;
    if (locale == "ja")
        return Rule::BetweenPhrases;
    if (locale.starts_with("zh"))
        return Rule::BetweenWords;
    return Rule::Usual;
}

/// The boundaries that ICU finds in UTF-8 text, as byte offsets, without the start.
std::vector<std::size_t> boundaries(std::string_view text, const std::string& locale, bool lines) {
    UErrorCode status = U_ZERO_ERROR;
    const Owned<UText, utext_close> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    const icu::Locale where(locale.c_str());
    const std::unique_ptr<icu::BreakIterator> iterator(
        lines ? icu::BreakIterator::createLineInstance(where, status)
              : icu::BreakIterator::createWordInstance(where, status));
    if (U_SUCCESS(status))
        iterator->setText(utf8.get(), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot find the breaks of a text: ") +
                                 u_errorName(status));

    std::vector<std::size_t> found;
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
        found.push_back(static_cast<std::size_t>(at));
    return found;
}

/// Letters and ideographs between `from` and `to`, not counting punctuation and blanks.
int lettersIn(std::string_view text, std::size_t from, std::size_t to) {
    int letters = 0;
    for (auto at = static_cast<int32_t>(from); at < static_cast<int32_t>(to);) {
        UChar32 character = 0;
        U8_NEXT(text.data(), at, static_cast<int32_t>(to), character);
        letters += u_isalpha(character) ? 1 : 0;
    }
    return letters;
}

/// Keeps words of one letter from standing alone: one by itself goes with the word before it (or
/// after it, if it comes first), and a run of them, most likely a word that the dictionary lacks,
/// holds together in twos and threes.
std::vector<std::size_t> withoutLoneLetters(std::string_view text,
                                            const std::vector<std::size_t>& words) {
    const auto lone = [&](std::size_t i) {
        return lettersIn(text, i == 0 ? 0 : words[i - 1], words[i]) == 1;
    };
    std::vector<std::size_t> breaks;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t run = 0;
        while (i + run < words.size() && lone(i + run))
            ++run;
        if (run == 0) {
            breaks.push_back(words[i++]);
        } else if (run == 1 && !breaks.empty()) {
            breaks.back() = words[i++];
        } else if (run == 1) {
            ++i; // The next word's end takes it along.
        } else {
            for (std::size_t left = run; left > 0;) {
                const std::size_t taken = left == 3 ? 3 : 2;
                i += taken;
                left -= taken;
                breaks.push_back(words[i - 1]);
            }
        }
    }
    if (breaks.empty() || breaks.back() != words.back())
        breaks.push_back(words.back());
    return breaks;
}

/// Whether `at` falls between a kanji and the kana that end its word, as in 出|ていれば, which the
/// phrases that ICU finds may split.
bool splitsAnEnding(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return false;
    auto before = static_cast<int32_t>(at);
    auto after = static_cast<int32_t>(at);
    UChar32 last = 0;
    UChar32 next = 0;
    U8_PREV(text.data(), 0, before, last);
    U8_NEXT(text.data(), after, static_cast<int32_t>(text.size()), next);
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(last, &status) == USCRIPT_HAN &&
           uscript_getScript(next, &status) == USCRIPT_HIRAGANA;
}

} // namespace

std::vector<std::size_t> lineBreaks(std::string_view text, std::string_view locale) {
    const Rule rule = ruleFor(locale);
    std::vector<std::size_t> breaks =
        boundaries(text, rule == Rule::BetweenPhrases ? "ja@lw=phrase" : std::string(locale), true);
    if (rule == Rule::BetweenPhrases)
        std::erase_if(breaks, [&](std::size_t at) { return splitsAnEnding(text, at); });
    if (rule == Rule::AtBlanks)
        std::erase_if(breaks,
                      [&](std::size_t at) { return at < text.size() && text[at - 1] != ' '; });
    if (rule == Rule::BetweenWords) {
        const std::vector<std::size_t> words = boundaries(text, std::string(locale), false);
        std::erase_if(breaks,
                      [&](std::size_t at) { return !std::ranges::binary_search(words, at); });
        breaks = withoutLoneLetters(text, breaks);
    }
    return breaks;
}

bool breaksOnlyBetweenWords(std::string_view locale) {
    return ruleFor(locale) != Rule::Usual;
}

std::string joinWithinWords(std::string_view text, std::string_view locale) {
    if (!breaksOnlyBetweenWords(locale))
        return std::string(text);
    const std::vector<std::size_t> allowed = lineBreaks(text, locale);
    std::string joined;
    std::size_t copied = 0;
    for (const std::size_t at : boundaries(text, std::string(locale), true)) {
        if (at == text.size() || std::ranges::binary_search(allowed, at))
            continue;
        joined.append(text.substr(copied, at - copied)).append(wordJoiner);
        copied = at;
    }
    return joined.append(text.substr(copied));
}

} // namespace pellorin::baker
