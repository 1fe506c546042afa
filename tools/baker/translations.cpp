/*
 * Collects translations from gettext files and finds them by language, context and English text.
 * The constructor goes through the folders in order and reads the file of each language that has
 * one there, noting its path for callers to list. A text without a translation stops the work with
 * an error, or in draft mode stays English.
 */
#include "tools/baker/translations.h"

#include "platform/core/owned.h"

#include <fmt/format.h>
#include <gettext-po.h>

namespace pellorin::baker {
namespace {

// The library's own handlers must not return from a fatal error.
void report(int severity, po_message_t, const char* file, std::size_t line, std::size_t, int,
            const char* message) {
    // Reading goes on after a warning; anything graver ends the program here.
    if (severity == PO_SEVERITY_WARNING)
        return;
    fmt::print(stderr, "{}:{}: {}\n", file != nullptr ? file : "", line, message);
    std::exit(EXIT_FAILURE);
}

void reportPair(int severity, po_message_t entry, const char* file, std::size_t line,
                std::size_t column, int multiline, const char* message, po_message_t, const char*,
                std::size_t, std::size_t, int, const char*) {
    report(severity, entry, file, line, column, multiline, message);
}

} // namespace

Translations::Translations(const std::vector<std::filesystem::path>& folders, bool draft)
    : draft_(draft) {
    for (const auto& folder : folders)
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (const auto file = folder / fmt::format("{}.po", languages[i].locale); exists(file))
                read(file, static_cast<Language>(i));
}

void Translations::read(const std::filesystem::path& file, Language language) {
    static constexpr po_xerror_handler handler{report, reportPair};
    const Owned<po_file, po_file_free> po(po_file_read(file.c_str(), &handler));
    if (!po)
        throw std::runtime_error("cannot read " + file.string());
    files_.push_back(file);

    const Owned<struct po_message_iterator, po_message_iterator_free> messages(
        po_message_iterator(po.get(), nullptr));
    while (po_message_t message = po_next_message(messages.get())) {
        const char* context = po_message_msgctxt(message);
        const std::string text = po_message_msgstr(message);
        // Empty, fuzzy and obsolete entries are skipped, so their texts count as missing. An entry
        // that is already there is kept, which gives folders named earlier precedence over later
        // ones.
        if (!text.empty() && !po_message_is_fuzzy(message) && !po_message_is_obsolete(message))
            texts_.try_emplace(
                {language, context != nullptr ? context : "", po_message_msgid(message)}, text);
    }
}

std::string Translations::of(const Element& words, Language language) const {
    std::string english = words.content();
    if (language == Language::English || words.has("data-verbatim"))
        return english;
    // The English key has its white space made single blanks, so a msgid must be written that way
    // to match. An element without a context finds the entries without one, as both use an empty
    // string.
    const auto found = texts_.find({language, std::string(words.get("data-context")), english});
    if (found != texts_.end())
        return found->second;

    // Built before the draft check, because the exception and the printed message share its
    // wording.
    const ArtError missing(
        words, fmt::format("\"{}\" is not in {}.po", english, languages[indexOf(language)].locale));
    if (!draft_)
        throw ArtError(missing);
    if (language == Language::Arabic) // Once is enough.
        fmt::print(stderr, "{}\n", missing.what());
    return english;
}

} // namespace pellorin::baker
