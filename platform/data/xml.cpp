/*
 * Copies the attributes of an XML root's children into one map keyed by element and attribute
 * name, so lookups need no document.
 */
#include "platform/data/xml.h"

#include <pugixml.hpp>

#include <set>

namespace pellorin {

std::optional<XmlRecord> XmlRecord::parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return std::nullopt;

    XmlRecord record;
    // Of children with equal names only the first is recorded: from <a x="1"/><a y="2"/> only x is
    // kept.
    std::set<std::string_view> seen;
    for (const pugi::xml_node& child : document.document_element())
        if (seen.insert(child.name()).second)
            for (const pugi::xml_attribute& attribute : child.attributes())
                record.values_.try_emplace({child.name(), attribute.name()}, attribute.value());
    return record;
}

std::string XmlRecord::attribute(const std::string& element, const std::string& name) const {
    const auto found = values_.find({element, name});
    return found != values_.end() ? found->second : std::string();
}

} // namespace pellorin
