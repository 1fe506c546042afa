#pragma once

// Reads the values of attributes. Each function throws `ArtError` for a value it cannot read.

#include "platform/display/art.h"
#include "tools/baker/element.h"

namespace pellorin::baker {

/// Exactly `count` numbers; zeros if the element lacks the attribute.
std::vector<float> numbersOf(const Element& element, std::string_view attribute, std::size_t count);
float numberOf(const Element& element, std::string_view attribute);
Point pointOf(const Element& element, std::string_view attribute);
Rect rectOf(const Element& element, std::string_view attribute);
Colour colourOf(const Element& element, std::string_view attribute);

/// Its `transform`, and for a `<use>` its `x` and `y`.
Matrix transformOf(const Element& element);
Field::Align alignmentOf(const Element& element);

/// Frames must lie on a timeline of `frameCount` frames.
std::vector<FrameRange> framesOf(const Element& element, int frameCount);
std::vector<KeyFrame> keysOf(const Element& element, int frameCount);
std::vector<FrameLabel> labelsOf(const Element& element, int frameCount);

/// Whether the attribute makes its element a clip.
bool isClipAttribute(std::string_view name);
/// Refuses any `data-` attribute that means nothing.
void checkAttributes(const Element& element);

} // namespace pellorin::baker
