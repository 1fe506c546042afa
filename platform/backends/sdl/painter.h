#pragma once

#include "platform/backends/sdl/decoders.h"
#include "platform/backends/sdl/field_font.h"
#include "platform/backends/sdl/recent_cache.h"

namespace pellorin {

/// Paints draw lists with an SDL renderer, stretched over its whole output.
///
/// Each item is resampled once, onto the output's own pixels, and from then on only copied. So
/// every renderer gives the same picture, and SDL's software one, which neither filters what it
/// turns nor scales quickly, is as good as any. Since that one keeps its output, only what has
/// changed is painted again there.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    void paint(const DrawList& list);
    /// Starts decoding pictures that are about to be painted.
    void prepare(const std::vector<const Picture*>& pictures) { decoders_.prepare(pictures); }
    /// For when something else has painted over the output.
    void forgetOutput() { shown_.clear(); }
    /// For when the device has lost them.
    void dropTextures() { sprites_.clear(); }

private:
    struct Sprite {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        SDL_Rect place{}; ///< In output pixels, from the item's origin.
        bool opaque = false;

        std::size_t bytes() const { return 1024 + std::size_t{4} * place.w * place.h; }
    };

    /// One copy of a sprite to the output.
    struct Stamp {
        std::string key;
        const Sprite* sprite = nullptr; ///< Only during the frame that made the stamp.
        SDL_Rect place{};
        SDL_Rect window{};
        std::uint8_t alpha = 255;

        bool operator==(const Stamp& other) const;
    };

    Stamp stampOf(const DrawItem& item, const Matrix& stageToOutput);
    SDL_Rect changedBy(const std::vector<Stamp>& stamps) const;
    void copy(const Stamp& stamp, const SDL_Rect& within);
    Bitmap bitmapOf(const DrawItem& item);
    Sprite spriteOf(const Bitmap& bitmap, const Matrix& toPixels) const;

    SDL_Renderer& renderer_;
    bool keepsOutput_;
    std::vector<Stamp> shown_;
    FieldFont font_;
    Decoders decoders_;
    RecentCache<Bitmap> bitmaps_{4 << 20};
    /// Enough for the scene on screen and the one before it, at a large window's size.
    RecentCache<Sprite> sprites_{12 << 20};
};

} // namespace pellorin
