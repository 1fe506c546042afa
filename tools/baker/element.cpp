/*
 * Turns parsed elements back into text, as SVG markup or as plain reading text, by walking the
 * tree of children.
 */
#include "tools/baker/element.h"

#include "platform/core/split.h"

#include <fmt/format.h>

namespace pellorin::baker {
namespace {

// An ampersand becomes a numeric reference to 38, its character code. The result is built apart
// from the input, so the ampersand of a new reference is not escaped again.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"')
            result += fmt::format("&#{};", static_cast<int>(c));
        else
            result += c;
    }
    return result;
}

} // namespace

std::string_view Element::get(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found != attributes.end() ? found->second : std::string_view();
}

std::string Element::content() const {
    std::string all = text;
    for (const Element& child : children)
        all += child.content();
    return fmt::to_string(fmt::join(split(all, " \t\r\n"), " "));
}

std::string Element::openingTag() const {
    std::string result = '<' + tag;
    for (const auto& [name, value] : attributes)
        result += fmt::format(" {}=\"{}\"", name, escaped(value));
    return result + '>';
}

std::string Element::markup() const {
    // A piece of text has no tags to write, and its children are left out.
    if (tag.empty())
        return escaped(text);
    std::string result = openingTag();
    for (const Element& child : children)
        result += child.markup();
    return result + "</" + tag + '>';
}

} // namespace pellorin::baker
