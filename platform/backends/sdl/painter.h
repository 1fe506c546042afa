#pragma once

#include "platform/backends/sdl/field_font.h"
#include "platform/backends/sdl/recent_cache.h"

namespace pellorin {

/// Paints draw lists with an SDL renderer, stretched over its whole output.
///
/// Each item is resampled once, onto the output's own pixels, and from then on only copied. So
/// every renderer gives the same picture, and SDL's software one, which neither filters what it
/// turns nor scales quickly, is as good as any.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer_(renderer) {}

    void paint(const DrawList& list);
    /// For when the device has lost them.
    void dropTextures() { sprites_.clear(); }

private:
    struct Sprite {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        SDL_Rect place{}; ///< In output pixels, from the item's origin.
        bool opaque = false;

        std::size_t bytes() const { return 1024 + std::size_t{4} * place.w * place.h; }
    };

    void paint(const DrawItem& item, const Matrix& stageToOutput);
    Bitmap bitmapOf(const DrawItem& item) const;
    Sprite spriteOf(const Bitmap& bitmap, const Matrix& toPixels) const;

    SDL_Renderer& renderer_;
    FieldFont font_;
    RecentCache<Bitmap> bitmaps_{12 << 20};
    RecentCache<Sprite> sprites_{28 << 20};
};

} // namespace pellorin
