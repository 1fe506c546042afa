#pragma once

#include "tools/baker/element.h"

namespace pellorin::baker {

/// Sets `text` in the box of a `data-words` element, and gives its outline as SVG path data. Throws
/// `ArtError` if a glyph is missing or the text cannot be made to fit.
std::string outlineOf(const Element& words, const std::string& text, std::string_view locale);

} // namespace pellorin::baker
