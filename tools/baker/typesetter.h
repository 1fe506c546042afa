#pragma once

#include "tools/baker/element.h"

namespace pellorin::baker {

/// A text as it is set in its box.
struct SetText {
    std::vector<std::string> lines; ///< Without the blanks at which they were broken.
    std::string outline;            ///< SVG path data.
};

/// Sets `text` in the box of a `data-words` element. Throws `ArtError` if a glyph is missing or the
/// text cannot be made to fit.
SetText typeset(const Element& words, const std::string& text, std::string_view locale);

} // namespace pellorin::baker
