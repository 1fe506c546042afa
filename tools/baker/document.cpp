/*
 * Loads a drawing and the files it includes into one tree of elements, checks it, and hands out
 * pieces of it as complete SVG. The constructor sets the order: load, number the frames, index the
 * ids, then check references, which may point forwards. ids_ points into root_, so the tree must
 * not be rearranged once index() has run.
 */
#include "tools/baker/document.h"

#include "platform/core/owned.h"
#include "tools/baker/attributes.h"

#include <fmt/format.h>
#include <libxml/parser.h>

namespace pellorin::baker {
namespace {

std::string textOf(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

Element convert(const xmlNode& node, const std::string& file) {
    Element element{.tag = textOf(node.name),
                    .source = fmt::format("{}:{}", file, xmlGetLineNo(&node))};
    // libxml2 keeps a declared prefix apart from the name, so xlink:href is stored as href. An
    // empty attribute has no child node to read.
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.attributes[textOf(attribute->name)] =
            attribute->children != nullptr ? textOf(attribute->children->content) : "";

    // Text counts inside these elements; elsewhere, as with the indentation between tags, it is
    // dropped.
    const bool holdsText = element.tag == "text" || element.tag == "tspan" ||
                           element.tag == "textPath" || element.tag == "style";
    for (const xmlNode* child = node.children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && textOf(child->name) != "title")
            element.children.push_back(convert(*child, file));
        else if (holdsText && child->type == XML_TEXT_NODE)
            element.children.push_back({.text = textOf(child->content), .source = element.source});
    }
    return element;
}

/// Spells out `data-frames="each"` as a frame count, and a `data-on` for each child.
void numberFrames(Element& element) {
    for (Element& child : element.children)
        numberFrames(child);
    if (element.get("data-frames") != "each")
        return;
    int frame = 0;
    // Definitions and styles are not drawn and take no frame: a group, a defs and a path give
    // frames 1 and 2 and a count of 2.
    for (Element& child : element.children)
        if (child.tag != "defs" && child.tag != "style")
            child.attributes["data-on"] = std::to_string(++frame);
    element.attributes["data-frames"] = std::to_string(frame);
}

/// The ids that a piece of markup refers to.
std::vector<std::string_view> referencesIn(std::string_view markup) {
    // These are views into the markup, which must outlive them.
    std::vector<std::string_view> ids;
    for (const std::string_view opening : {"url(#", "href=\"#"})
        for (auto at = markup.find(opening); at != markup.npos; at = markup.find(opening, at)) {
            at += opening.size();
            ids.push_back(markup.substr(at, markup.find_first_of(")\"", at) - at));
        }
    return ids;
}

} // namespace

Document::Document(const std::filesystem::path& file, std::filesystem::path projectRoot)
    : projectRoot_(std::move(projectRoot)), root_(load(file)), canvas_(rectOf(root_, "viewBox")) {
    numberFrames(root_);
    index(root_);
    checkReferences(root_);
}

Element Document::load(const std::filesystem::path& file) {
    // Noted before the includes are resolved, so that files which include each other end in an
    // empty defs and not in endless loading.
    files_.insert(std::filesystem::weakly_canonical(file));
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const Owned<xmlDoc, xmlFreeDoc> xml(xmlReadFile(file.c_str(), nullptr, options));
    if (!xml) {
        const xmlError* error = xmlGetLastError();
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error ? error->line : 0,
                                             error ? error->message : "cannot be read"));
    }
    // Copies all it needs, since the libxml2 tree is freed on return.
    Element element = convert(*xmlDocGetRootElement(xml.get()), file.string());
    resolveIncludes(element, file.parent_path());
    return element;
}

void Document::resolveIncludes(Element& element, const std::filesystem::path& folder) {
    if (element.tag != "include") {
        for (Element& child : element.children)
            resolveIncludes(child, folder);
        return;
    }
    const std::string_view href = element.get("href");
    // A path is tried beside the including file first, then from the project root.
    const auto file = exists(folder / href) ? folder / href : projectRoot_ / href;
    if (!is_regular_file(file))
        throw ArtError(element, fmt::format("there is no file '{}'", href));

    Element included{.tag = "defs", .source = element.source};
    // A file met before adds nothing, since a second copy would repeat its ids and index() would
    // refuse them.
    if (!files_.contains(weakly_canonical(file)))
        included.children = load(file).children;
    // Assigned last, because href is a view into the element that this overwrites.
    element = std::move(included);
}

void Document::index(const Element& element) {
    if (element.has("id"))
        if (const auto [first, isNew] = ids_.emplace(element.get("id"), &element); !isNew)
            throw ArtError(element, fmt::format("the id '{}' is taken by {}", first->first,
                                                first->second->source));
    if (element.tag == "style")
        styles_ += element.markup();
    for (const Element& child : element.children)
        index(child);
}

void Document::checkReferences(const Element& element) const {
    // Leaves the children out, so that an error names the very element that holds the bad
    // reference.
    const std::string own = element.openingTag() + element.text;
    for (const std::string_view id : referencesIn(own))
        if (!ids_.contains(id))
            throw ArtError(element, fmt::format("nothing has the id '{}'", id));
    for (const Element& child : element.children)
        checkReferences(child);
}

std::string Document::standAlone(const std::string& body) const {
    std::string definitions;
    std::set<const Element*> defined;
    for (std::vector<std::string> unread{styles_ + body}; !unread.empty();) {
        // Needs a home of its own: the ids found below are views into it, while unread grows and
        // may move its strings.
        const std::string markup = std::move(unread.back());
        unread.pop_back();
        // Follows references to their end: if the body names a and a names b, both are defined.
        // The set gives an element one definition however often it is named, which also ends
        // loops.
        for (const std::string_view id : referencesIn(markup))
            if (const Element& element = byId(id); defined.insert(&element).second)
                definitions += unread.emplace_back(element.markup());
    }
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">{}<defs>{}</defs>{}</svg>)",
        root_.get("viewBox"), styles_, definitions, body);
}

} // namespace pellorin::baker
