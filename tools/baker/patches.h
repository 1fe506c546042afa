#pragma once

#include "tools/baker/raster.h"

namespace pellorin::baker {

/// Splits a raster into pieces that have clear space between them, so that each can be drawn by
/// itself without a seam.
std::vector<Raster> patchesOf(const Raster& raster);

/// Whether the raster has any paint within the box.
bool paintsIn(const Raster& raster, const PixelBox& box);

} // namespace pellorin::baker
