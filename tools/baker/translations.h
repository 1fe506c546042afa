#pragma once

#include "platform/core/language.h"
#include "tools/baker/element.h"

#include <filesystem>

namespace pellorin::baker {

/// The texts of some `po/<domain>` folders.
class Translations {
public:
    /// The area's own folder comes first: a text there hides the same text in the folders after it.
    /// In a draft, a missing translation is a warning and the English stands in.
    Translations(const std::vector<std::filesystem::path>& folders, bool draft);

    /// The text of a `data-words` element.
    std::string of(const Element& words, Language language) const;
    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    using Key = std::tuple<Language, std::string, std::string>; ///< With context and English.

    void read(const std::filesystem::path& file, Language language);

    bool draft_;
    std::vector<std::filesystem::path> files_;
    std::map<Key, std::string> texts_;
};

} // namespace pellorin::baker
