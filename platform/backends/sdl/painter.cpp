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
    return fmt::format("text {} {} {} {} {} {} {} {}", field.box.x, field.box.centre().y,
                       field.box.width, field.fontSize, keyOf(field.colour),
                       static_cast<int>(field.align), text.caret, text.text);
}

/// The pixels whose centres lie in the rectangle, or with `touching` all that it touches.
SDL_Rect pixelsOf(const Rect& rect, bool touching) {
    const float slack = touching ? 0.49F : 0;
    const auto left = static_cast<int>(std::lround(rect.x - slack));
    const auto top = static_cast<int>(std::lround(rect.y - slack));
    return {left, top, static_cast<int>(std::lround(rect.right() + slack)) - left,
            static_cast<int>(std::lround(rect.bottom() + slack)) - top};
}

} // namespace

void Painter::paint(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0x16, 0x0C, 0x22, 0xFF);
    SDL_RenderClear(&renderer_);

    const Matrix stageToOutput =
        Matrix::scaling(width / stageBounds.width, height / stageBounds.height);
    for (const DrawItem& item : list)
        paint(item, stageToOutput);
    SDL_RenderFlush(&renderer_);
    bitmaps_.endFrame();
    sprites_.endFrame();
}

void Painter::paint(const DrawItem& item, const Matrix& stageToOutput) {
    // Whole pixels of the position are left to the copy, and quarters are fine enough for the rest:
    // a thing that only moves needs few sprites.
    Matrix toPixels = stageToOutput * item.toStage;
    const Point whole{std::floor(toPixels.e), std::floor(toPixels.f)};
    toPixels.e = std::round((toPixels.e - whole.x) * 4) / 4;
    toPixels.f = std::round((toPixels.f - whole.y) * 4) / 4;

    const std::string key = std::visit([](const auto& what) { return keyOf(what); }, item.what);
    const auto& [a, b, c, d, e, f] = toPixels;
    const Sprite& sprite =
        sprites_.get(fmt::format("{} {} {} {} {} {} {}", a, b, c, d, e, f, key), [&] {
            return spriteOf(bitmaps_.get(key, [&] { return bitmapOf(item); }), toPixels);
        });
    const SDL_Rect window = pixelsOf(stageToOutput.apply(item.window), false);
    if (!sprite.texture || SDL_RectEmpty(&window))
        return;

    SDL_Texture* texture = sprite.texture.get();
    SDL_SetTextureBlendMode(texture, sprite.opaque && item.opacity >= 1 ? SDL_BLENDMODE_NONE
                                                                        : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::min(item.opacity, 1.0F) * 255));
    const SDL_Rect place{sprite.place.x + static_cast<int>(whole.x),
                         sprite.place.y + static_cast<int>(whole.y), sprite.place.w,
                         sprite.place.h};
    SDL_RenderSetClipRect(&renderer_, &window);
    SDL_RenderCopy(&renderer_, texture, nullptr, &place);
}

Bitmap Painter::bitmapOf(const DrawItem& item) const {
    if (const auto* image = std::get_if<DrawItem::Image>(&item.what))
        return Bitmap::decode(*image->picture);
    if (const auto* halo = std::get_if<DrawItem::Halo>(&item.what))
        return Bitmap::decode(*halo->picture).halo(halo->glow);
    return font_.set(std::get<DrawItem::Text>(item.what));
}

Painter::Sprite Painter::spriteOf(const Bitmap& bitmap, const Matrix& toPixels) const {
    const bool opaque = bitmap.opaque && toPixels.b == 0 && toPixels.c == 0;
    const SDL_Rect place = pixelsOf(toPixels.apply(bitmap.place), !opaque);
    if (bitmap.pixels.empty() || SDL_RectEmpty(&place))
        return {};

    const Matrix toPlace =
        toPixels.inverted() * Matrix::translation({float(place.x), float(place.y)});
    Sprite sprite{{SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, place.w, place.h),
                   {}},
                  place,
                  opaque};
    SDL_UpdateTexture(sprite.texture.get(), nullptr,
                      bitmap.resampled(place.w, place.h, toPlace).data(), place.w * 4);
    return sprite;
}

} // namespace pellorin
