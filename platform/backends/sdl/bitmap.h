#pragma once

#include "platform/display/draw_list.h"

struct SDL_Surface;

namespace pellorin {

/// Premultiplied ARGB pixels, at `bakeScale` to a unit, with the place where they lie.
struct Bitmap {
    Rect place;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool opaque = false;

    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }

    /// With its top left corner at `corner`. Null gives an empty bitmap.
    static Bitmap from(SDL_Surface* surface, Point corner);
    static Bitmap decode(const Picture& picture);

    /// The glow of its shape, without the shape.
    Bitmap halo(const Glow& glow) const;

    /// Fills a surface of straight ARGB. `toPlace` maps a position in it to the coordinates of
    /// `place`.
    void resample(const Matrix& toPlace, SDL_Surface& image) const;

private:
    void resampleRows(const Matrix& toSource, SDL_Surface& image, int firstRow, int endRow) const;
};

/// Has every freed bitmap's memory go back to the system at once, for the whole process. Left to
/// itself, the C library raises the size from which it maps blocks apart once the first large block
/// is freed, and from then on decoded pictures fill its heap, which it seldom gives back.
void returnFreedBitmapsToTheSystem();

} // namespace pellorin
