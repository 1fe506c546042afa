/*
 * Turns a draw list into stamps, each a sprite at whole output pixels with a window and an alpha,
 * and copies them in list order. A sprite comes from one cache or is resampled from a bitmap,
 * which comes from a second cache or is decoded or set on demand. On a software renderer the
 * stamps are compared with the last frame's, and only the box round the differences is painted.
 * The caches are trimmed after the copying, since the stamps point into one of them.
 */
#include "platform/backends/sdl/painter.h"

#include <fmt/format.h>

#include <cmath>

namespace pellorin {
namespace {

std::string keyOf(const Picture& picture) {
    return fmt::format("{:x} {} {}", picture.id, picture.place.x, picture.place.y);
}

std::string keyOf(Colour colour) {
    return fmt::format("{} {} {} {}", colour.red, colour.green, colour.blue, colour.alpha);
}

std::string keyOf(const DrawItem::Image& image) {
    return keyOf(*image.picture);
}

std::string keyOf(const DrawItem::Halo& halo) {
    return fmt::format("halo {} {} {} {}", keyOf(*halo.picture), keyOf(halo.glow.colour),
                       halo.glow.blur, halo.glow.strength);
}

std::string keyOf(const DrawItem::Text& text) {
    const Field& field = *text.field;
    // Holds all that `FieldFont::set` reads. A property used there but left out here would bring
    // back a bitmap made for another value.
    return fmt::format("text {} {} {} {} {} {} {} {}", field.box.x, field.box.centre().y,
                       field.box.width, field.fontSize, keyOf(field.colour),
                       static_cast<int>(field.align), text.caret, text.text);
}

/// The pixels whose centres lie in the rectangle, or with `touching` all that it touches.
SDL_Rect pixelsOf(const Rect& rect, bool touching) {
    // A span from 10.2 to 12.3 touches pixels 10 to 12: the slack makes it 9.71 to 12.79, which
    // rounds to 10 and 13. Without slack it rounds to 10 and 12, which leaves pixels 10 and 11.
    const float slack = touching ? 0.49F : 0;
    const auto left = static_cast<int>(std::lround(rect.x - slack));
    const auto top = static_cast<int>(std::lround(rect.y - slack));
    return {left, top, static_cast<int>(std::lround(rect.right() + slack)) - left,
            static_cast<int>(std::lround(rect.bottom() + slack)) - top};
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

// The sprite pointer is left out, since in a stamp of the last frame it may point to a sprite that
// has been dropped. The key stands for it.
bool Painter::Stamp::operator==(const Stamp& other) const {
    return key == other.key && alpha == other.alpha && SDL_RectEquals(&place, &other.place) &&
           SDL_RectEquals(&window, &other.window);
}

Painter::Painter(SDL_Renderer& renderer)
    : renderer_(renderer), keepsOutput_(isSoftware(renderer)) {}

void Painter::paint(const DrawList& list) {
    SDL_Rect output{};
    SDL_GetRendererOutputSize(&renderer_, &output.w, &output.h);
    const Matrix stageToOutput =
        Matrix::scaling(output.w / stageBounds.width, output.h / stageBounds.height);
    std::vector<Stamp> stamps;
    for (const DrawItem& item : list)
        stamps.push_back(stampOf(item, stageToOutput));

    // Whatever lies under a picture that fills the output cannot be seen.
    const auto fillsOutput = [&output](const Stamp& stamp) {
        return stamp.sprite->opaque && stamp.alpha == 255 &&
               SDL_RectEquals(&stamp.place, &output) && SDL_RectEquals(&stamp.window, &output);
    };
    const auto ground = std::find_if(stamps.rbegin(), stamps.rend(), fillsOutput);
    // Nothing shown, as at the start or after `forgetOutput`, means that the whole output is
    // painted.
    const SDL_Rect changed = keepsOutput_ && !shown_.empty() ? changedBy(stamps) : output;
    if (ground == stamps.rend()) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        SDL_SetRenderDrawColor(&renderer_, 0x16, 0x0C, 0x22, 0xFF);
        if (!SDL_RectEmpty(&changed))
            SDL_RenderFillRect(&renderer_, &changed);
    }
    // The `base()` of a reverse iterator lies one past its element, so `std::prev` gives the
    // covering stamp itself.
    std::for_each(ground == stamps.rend() ? stamps.begin() : std::prev(ground.base()), stamps.end(),
                  [&](const Stamp& stamp) { copy(stamp, changed); });
    SDL_RenderFlush(&renderer_);

    shown_ = std::move(stamps);
    bitmaps_.endFrame();
    sprites_.endFrame();
}

/// The box round all stamps between the first and the last that differ from those shown.
SDL_Rect Painter::changedBy(const std::vector<Stamp>& stamps) const {
    const auto [oldFirst, newFirst] =
        std::mismatch(shown_.begin(), shown_.end(), stamps.begin(), stamps.end());
    // The search from the back stops where the one from the front did, so the two never overlap.
    // With A C shown and A B C to come, only B is left between them, and only its place is painted
    // again.
    const auto [oldLast, newLast] =
        std::mismatch(shown_.rbegin(), std::make_reverse_iterator(oldFirst), stamps.rbegin(),
                      std::make_reverse_iterator(newFirst));
    SDL_Rect box{};
    const auto include = [&box](const Stamp& stamp) { SDL_UnionRect(&box, &stamp.place, &box); };
    std::for_each(oldFirst, oldLast.base(), include);
    std::for_each(newFirst, newLast.base(), include);
    return box;
}

Painter::Stamp Painter::stampOf(const DrawItem& item, const Matrix& stageToOutput) {
    // Whole pixels of the position are left to the copy, and quarters are fine enough for the rest:
    // a thing that only moves needs few sprites.
    Matrix toPixels = stageToOutput * item.toStage;
    // An offset of 37.6 splits into 37 and 0.6, which becomes 0.5. At 52.6 the rest is the same,
    // so the same sprite serves, copied 15 pixels further on.
    const Point whole{std::floor(toPixels.e), std::floor(toPixels.f)};
    toPixels.e = std::round((toPixels.e - whole.x) * 4) / 4;
    toPixels.f = std::round((toPixels.f - whole.y) * 4) / 4;

    const std::string key = std::visit([](const auto& what) { return keyOf(what); }, item.what);
    Stamp stamp{.key = fmt::format("{} {} {} {} {} {} {}", toPixels.a, toPixels.b, toPixels.c,
                                   toPixels.d, toPixels.e, toPixels.f, key),
                .window = pixelsOf(stageToOutput.apply(item.window), false),
                .alpha = static_cast<std::uint8_t>(std::min(item.opacity, 1.0F) * 255)};
    // The bitmap is asked for only if the sprite is missing, so a cached sprite stays usable after
    // its bitmap has been dropped. The pointer holds until `endFrame`.
    stamp.sprite = &sprites_.get(stamp.key, [&] {
        return spriteOf(bitmaps_.get(key, [&] { return bitmapOf(item); }), toPixels);
    });
    stamp.place = stamp.sprite->place;
    stamp.place.x += static_cast<int>(whole.x);
    stamp.place.y += static_cast<int>(whole.y);
    return stamp;
}

void Painter::copy(const Stamp& stamp, const SDL_Rect& within) {
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&stamp.window, &within, &clip) ||
        !SDL_HasIntersection(&clip, &stamp.place))
        return;
    SDL_Texture* texture = stamp.sprite->texture.get();
    const bool blends = !stamp.sprite->opaque || stamp.alpha < 255;
    // Set for each copy, because stamps of different alpha can share a sprite.
    SDL_SetTextureBlendMode(texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, stamp.alpha);
    SDL_RenderSetClipRect(&renderer_, &clip);
    SDL_RenderCopy(&renderer_, texture, nullptr, &stamp.place);
}

Bitmap Painter::bitmapOf(const DrawItem& item) {
    if (const auto* image = std::get_if<DrawItem::Image>(&item.what))
        return decoders_.take(*image->picture);
    // `take` gives a prepared bitmap away, so the halo decodes its own and leaves that one to the
    // image.
    if (const auto* halo = std::get_if<DrawItem::Halo>(&item.what))
        return Bitmap::decode(*halo->picture).halo(halo->glow);
    return font_.set(std::get<DrawItem::Text>(item.what));
}

Painter::Sprite Painter::spriteOf(const Bitmap& bitmap, const Matrix& toPixels) const {
    // A turned or slanted picture covers its edge pixels only in part, so its sprite has to blend
    // and takes in every pixel touched.
    const bool opaque = bitmap.opaque && toPixels.b == 0 && toPixels.c == 0;
    const SDL_Rect place = pixelsOf(toPixels.apply(bitmap.place), !opaque);
    // An empty sprite has no texture, but its empty place makes `copy` return before it needs one.
    if (bitmap.pixels.empty() || SDL_RectEmpty(&place))
        return {};

    // Read from right to left: from the sprite's corner to output pixels, then back to the
    // bitmap's own coordinates.
    const Matrix toPlace =
        toPixels.inverted() * Matrix::translation({float(place.x), float(place.y)});
    Sprite sprite{{SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, place.w, place.h),
                   {}},
                  place,
                  opaque};
    SDL_Surface* image = nullptr;
    if (SDL_LockTextureToSurface(sprite.texture.get(), nullptr, &image) != 0)
        return {};
    bitmap.resample(toPlace, *image);
    SDL_UnlockTexture(sprite.texture.get());
    return sprite;
}

} // namespace pellorin
