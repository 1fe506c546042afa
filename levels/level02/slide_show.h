#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin::level02 {

/// Set once the last slide has been seen.
inline constexpr Flag slidesSeen = "puzzlesolved18";

/// The photo frame: each tap shows the next slide, and after the last the first again.
void setUpSlideShow(Scene& scene);

} // namespace pellorin::level02
