/*
 * Reads the project's translations with libgettextpo and checks their wording, one language at a
 * time. `textsIn` gathers the texts of every area and `termsOf` reads the language's list of
 * terms; the tests compare the two by way of `folded`, so case does not matter. A broken PO file
 * ends the test with an exception, while a line of terms that makes no sense is reported and
 * passed over.
 */
#include "platform/core/language.h"
#include "platform/core/owned.h"

#include <fmt/format.h>
#include <gettext-po.h>
#include <gmock/gmock.h>
#include <unicode/unistr.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>

namespace pellorin {
namespace {

namespace fs = std::filesystem;

const fs::path textsFolder = fs::path(PELLORIN_SOURCE_DIR) / "po";

struct Text {
    std::string area; ///< The folder, such as "shell" or "level09".
    // Empty if the entry has none.
    std::string context;
    std::string english;
    std::string translation;
};

void stopOnError(int severity, po_message_t, const char* file, std::size_t line, std::size_t, int,
                 const char* message) {
    // Warnings are let through; anything graver is thrown with its file and line.
    if (severity != PO_SEVERITY_WARNING)
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file != nullptr ? file : "", line, message));
}

// The library uses this form for a problem between two entries. Only the first entry's place and
// message are passed on.
void stopOnPairError(int severity, po_message_t entry, const char* file, std::size_t line,
                     std::size_t column, int multiline, const char* message, po_message_t,
                     const char*, std::size_t, std::size_t, int, const char*) {
    stopOnError(severity, entry, file, line, column, multiline, message);
}

/// Every area's texts in one language, levels that are yet to come included.
std::vector<Text> textsIn(std::string_view locale) {
    static constexpr po_xerror_handler handler{stopOnError, stopOnPairError};
    std::vector<Text> texts;
    // The folder of terms lies here too, but it is skipped below like any area without a PO file
    // for this language.
    for (const fs::directory_entry& area : fs::directory_iterator(textsFolder)) {
        const fs::path file = area.path() / fmt::format("{}.po", locale);
        if (!exists(file))
            continue;
        // Declared before the iterator and so freed after it. The message strings belong to the
        // file, which is why they are copied into `Text` while it is open.
        const Owned<po_file, po_file_free> po(po_file_read(file.c_str(), &handler));
        const Owned<struct po_message_iterator, po_message_iterator_free> messages(
            po_message_iterator(po.get(), nullptr));
        while (po_message_t message = po_next_message(messages.get())) {
            const char* context = po_message_msgctxt(message);
            // The entry with the empty msgid is the file's header, not a text. An untranslated
            // entry is kept, with an empty translation.
            if (*po_message_msgid(message) != '\0' && !po_message_is_obsolete(message))
                texts.push_back({area.path().filename(), context != nullptr ? context : "",
                                 po_message_msgid(message), po_message_msgstr(message)});
        }
    }
    return texts;
}

std::string folded(std::string_view text) {
    std::string result;
    // Folding goes further than lower case: "Straße" and "STRASSE" both become "strasse".
    icu::UnicodeString::fromUTF8(text).foldCase().toUTF8String(result);
    return result;
}

/// Whether `word` is in `text`, in any case and perhaps inside a longer word: a stem, a compound.
bool contains(std::string_view text, std::string_view word) {
    return folded(text).find(folded(word)) != std::string::npos;
}

/// Whether English `words` appear in `text` from the start of a word on, as "token" in "Five
/// tokens".
bool mentions(std::string_view text, std::string_view words) {
    const std::string haystack = folded(text);
    const std::string needle = folded(words);
    // Goes on after a find inside a word. For "art" in "start the art", the find at 2 follows a
    // "t" and is refused, and the one at 10 follows a blank and counts. The end of the word is not
    // checked, so plurals match.
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1))
        if (at == 0 || std::isalnum(static_cast<unsigned char>(haystack[at - 1])) == 0)
            return true;
    return false;
}

/// A language's list of terms: for each thing or action, the one word that it takes.
struct Terms {
    /// English, and the word used: one of its forms, for a language that inflects the stem.
    std::vector<std::pair<std::string, std::vector<std::string>>> words;
    std::vector<std::string> shunned; ///< Used nowhere.
};

/// Reads lines such as `token = penning`, `level = مرحلة | مراحل` and `not muntje`; quotes keep
/// blanks, as in `not " !"`.
Terms termsOf(const fs::path& file) {
    const auto unquoted = [](std::string word) {
        // Quotes are taken off only as a pair; a single one stays part of the word.
        return word.size() > 1 && word.front() == '"' && word.back() == '"'
                   ? word.substr(1, word.size() - 2)
                   : word;
    };
    Terms terms;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        // Tested before " = ", so "not a = b" shuns "a = b".
        if (line.starts_with("not ")) {
            terms.shunned.push_back(unquoted(line.substr(4)));
        } else if (const std::size_t equals = line.find(" = "); equals != std::string::npos) {
            std::vector<std::string> forms;
            // For "a | b" the first round takes "a" and erases up to the "b"; the second finds no
            // bar, takes the rest and stops. At least one form is thus always stored, which the
            // test's use of `forms.front()` relies on.
            for (std::string rest = line.substr(equals + 3);;) {
                const std::size_t bar = rest.find(" | ");
                forms.push_back(unquoted(rest.substr(0, bar)));
                if (bar == std::string::npos)
                    break;
                rest.erase(0, bar + 3);
            }
            // An English term listed on two lines makes two entries, and both must then be met.
            terms.words.emplace_back(line.substr(0, equals), forms);
        } else {
            // Marks the test as failed but goes on, so all the bad lines of a file are reported at
            // once.
            ADD_FAILURE() << file << ": cannot make sense of '" << line << "'";
        }
    }
    return terms;
}

TEST(TextsTest, ATextReadsTheSameInEveryArea) {
    for (const LanguageNames& language : languages | std::views::drop(1)) {
        std::map<std::pair<std::string, std::string>, Text> first;
        for (const Text& text : textsIn(language.locale)) {
            // The first text seen for a context and its English stays in the map, and later ones
            // are compared with it. The same English may differ between contexts. Folders come in
            // no fixed order, so which area is named first can vary.
            const auto [seen, isNew] = first.try_emplace({text.context, text.english}, text);
            EXPECT_TRUE(isNew || seen->second.translation == text.translation)
                << language.locale << ": \"" << text.english << "\" is \""
                << seen->second.translation << "\" in " << seen->second.area << " but \""
                << text.translation << "\" in " << text.area;
        }
    }
}

TEST(TextsTest, EachLanguageKeepsToItsOwnTerms) {
    for (const LanguageNames& language : languages | std::views::drop(1)) {
        const fs::path file = textsFolder / "terms" / fmt::format("{}.txt", language.locale);
        // Ends the whole test, so languages after the one without a list are not checked.
        ASSERT_TRUE(exists(file)) << file;
        const Terms terms = termsOf(file);
        for (const Text& text : textsIn(language.locale)) {
            const std::string where =
                fmt::format("{} {}: \"{}\"", language.locale, text.area, text.translation);
            // A term binds only where the English mentions it, and then any one of its forms will
            // do. With `token = penning`, "Five tokens" passes with "Vijf penningen", as the form
            // may stand inside a longer word.
            for (const auto& [english, forms] : terms.words)
                EXPECT_TRUE(!mentions(text.english, english) ||
                            std::ranges::any_of(forms,
                                                [&](const std::string& form) {
                                                    return contains(text.translation, form);
                                                }))
                    << where << " says \"" << english << "\" without \"" << forms.front() << "\"";
            // Looked for in every text, whatever its English says, and inside longer words too, so
            // a short entry can strike more than it names.
            for (const std::string& word : terms.shunned)
                EXPECT_FALSE(contains(text.translation, word))
                    << where << " has \"" << word << "\"";
        }
    }
}

} // namespace
} // namespace pellorin
