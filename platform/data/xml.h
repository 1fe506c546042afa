#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pellorin {

/// An XML answer of a server: a root element, whose children carry values in their attributes.
class XmlRecord {
public:
    /// Nothing if the text is not well formed. Entities from outside the text are never fetched.
    static std::optional<XmlRecord> parse(std::string_view text);

    /// Of the root's first child with that name; empty if either is missing.
    std::string attribute(const std::string& element, const std::string& name) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

} // namespace pellorin
