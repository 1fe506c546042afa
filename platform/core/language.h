/*
 * Ties each language to its key and locale. An enumerator's value is the index of its table row,
 * so a language finds its key by plain indexing. The way back compares the rows one by one.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pellorin {

/// The languages offered, in the order of the language choosers.
enum class Language {
    English,
    Arabic,
    Danish,
    French,
    German,
    Greek,
    Italian,
    Japanese,
    Korean,
    Malay,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
};

struct LanguageNames {
    std::string_view key;    ///< In saves and analytics.
    std::string_view locale; ///< Names the `.po` files.
};

// Rows stand in the order of the enumerators: Korean has the value 8 and finds "korean" in row 8.
// A language put into one list but not at the same place in the other would give those after it
// the wrong names.
inline constexpr std::array<LanguageNames, 20> languages{{
    {"english", "en"},
    {"arabic", "ar"},
    {"danish", "da"},
    {"french", "fr"},
    {"german", "de"},
    {"greek", "el"},
    {"italian", "it"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"malay", "ms"},
    {"polish", "pl"},
    {"portuguese", "pt"},
    {"russian", "ru"},
    {"spanish", "es"},
    {"swedish", "sv"},
    {"turkish", "tr"},
    {"vietnamese", "vi"},
    {"Chinesesimplified", "zh_CN"},
    {"Chinesetraditional", "zh_TW"},
    {"dutch", "nl"},
}};

constexpr std::size_t indexOf(Language language) {
    return static_cast<std::size_t>(language);
}

constexpr std::string_view keyOf(Language language) {
    return languages[indexOf(language)].key;
}

constexpr bool readsFromTheRight(Language language) {
    return language == Language::Arabic;
}

// Capitals count: "chinesesimplified" finds nothing.
constexpr std::optional<Language> languageFromKey(std::string_view key) {
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].key == key)
            return static_cast<Language>(i);
    return std::nullopt;
}

} // namespace pellorin
