#pragma once

#include "platform/display/geometry.h"
#include "tools/baker/element.h"

#include <filesystem>
#include <set>

namespace pellorin::baker {

/// An SVG file with everything that it includes, its references checked.
class Document {
public:
    /// Includes are looked for beside the including file, then in `projectRoot`.
    Document(const std::filesystem::path& file, std::filesystem::path projectRoot);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Element& root() const { return root_; }
    const Element& byId(std::string_view id) const { return *ids_.find(id)->second; }
    const std::set<std::filesystem::path>& files() const { return files_; }
    Rect canvas() const { return canvas_; }

    /// A complete SVG of `body`, with the styles and just those definitions that it needs.
    std::string standAlone(const std::string& body) const;

private:
    Element load(const std::filesystem::path& file);
    void resolveIncludes(Element& element, const std::filesystem::path& folder);
    void index(const Element& element);
    void checkReferences(const Element& element) const;

    std::filesystem::path projectRoot_;
    std::set<std::filesystem::path> files_;
    Element root_;
    std::map<std::string_view, const Element*> ids_;
    std::string styles_;
    Rect canvas_;
};

} // namespace pellorin::baker
