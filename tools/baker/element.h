#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellorin::baker {

/// An SVG element, or with an empty tag a piece of text.
struct Element {
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    std::string text;
    std::vector<Element> children;
    std::string source; ///< "file:line".

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    /// Empty if the element does not have it.
    std::string_view get(std::string_view attribute) const;
    /// All the text inside it, with runs of white space made single blanks.
    std::string content() const;

    std::string openingTag() const;
    std::string markup() const;
};

/// A mistake in a drawing, told with its file and line.
struct ArtError : std::runtime_error {
    ArtError(const Element& where, const std::string& what)
        : std::runtime_error(where.source + ": " + what) {}
};

} // namespace pellorin::baker
