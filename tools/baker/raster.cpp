/*
 * Renders SVG with librsvg and cairo, and crops, composes, lights and encodes the pixels. Colours
 * are stored premultiplied; relighting and encoding divide by alpha for their own calculations.
 * Coordinates are those of the canvas, so rasters with different boxes line up without conversion.
 */
#include "tools/baker/raster.h"

#include "platform/core/owned.h"
#include "platform/display/art.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <cmath>
#include <stdexcept>

namespace pellorin::baker {
namespace {

// The channels that lighting and encoding change; alpha is left out.
constexpr std::uint8_t Pixel::*colours[]{&Pixel::blue, &Pixel::green, &Pixel::red};

/// All from 0 to 1, and not premultiplied.
float blended(Blend blend, float under, float light) {
    switch (blend) {
    case Blend::Multiply:
        return under * light;
    case Blend::Screen:
        return under + light - under * light;
    case Blend::Dodge:
        // Black stays black under any light, and the lower limit on the divisor avoids a division
        // by zero. Under a light of 0.5, a value of 0.3 becomes 0.6, while 0.8 would become 1.6
        // and is capped at 1.
        return under == 0 ? 0 : std::min(under / std::max(1 - light, 1e-4F), 1.0F);
    case Blend::Normal:
        break;
    }
    return light;
}

} // namespace

Raster::Raster(const std::string& svg, int width, int height) : Raster({0, 0, width, height}) {
    // Cairo draws straight into pixels_, which the delegated constructor has already sized and
    // cleared. Rows follow each other without padding, as offset expects.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(width), double(height)};

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error));
    // The exception copies the message before the temporary owner frees the error.
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
        throw std::runtime_error(Owned<GError, g_error_free>(error)->message);
    // Drawing that cairo still holds back must reach pixels_ before they are read directly.
    cairo_surface_flush(surface.get());
}

PixelBox Raster::boxOf(int alpha) const {
    // Starts inside out, so that the first match sets all four sides. A match makes right at least
    // 1, so a right of 0 afterwards means that there was none.
    int left = box_.right(), top = box_.bottom(), right = 0, bottom = 0;
    for (int y = box_.y; y < box_.bottom(); ++y)
        for (int x = box_.x; x < box_.right(); ++x)
            if (at(x, y).alpha >= alpha) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (right == 0)
        return {};
    // The left and top edges round down and the others up. At a scale of 4, say, matches in
    // columns 5 to 9 give a box from 4 to 12.
    const auto down = [](int n) { return n / bakeScale * bakeScale; };
    const auto up = [&down](int n) { return down(n + bakeScale - 1); };
    return {down(left), down(top), up(right) - down(left), up(bottom) - down(top)};
}

Raster Raster::cropped() const {
    // An alpha of 1 keeps even the faintest paint. A clear raster gives an empty box, and nothing
    // is copied.
    Raster result(boxOf(1));
    const PixelBox& box = result.box_;
    for (int y = box.y; y < box.bottom(); ++y)
        std::copy_n(&at(box.x, y), box.width, &result.at(box.x, y));
    return result;
}

void Raster::paint(const Raster& top) {
    for (int y = top.box_.y; y < top.box_.bottom(); ++y)
        for (int x = top.box_.x; x < top.box_.right(); ++x) {
            const Pixel over = top.at(x, y);
            Pixel& under = at(x, y);
            // Adding 127 rounds the division to the nearest number. A channel of 64 with alpha 128
            // over a channel of 200 gives 64 + (200 * 127 + 127) / 255 = 164.
            for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha})
                under.*channel = over.*channel + (under.*channel * (255 - over.alpha) + 127) / 255;
        }
}

void Raster::relight(const Raster& light, Blend blend) {
    const PixelBox& lit = light.box_;
    for (int y = std::max(box_.y, lit.y); y < std::min(box_.bottom(), lit.bottom()); ++y)
        for (int x = std::max(box_.x, lit.x); x < std::min(box_.right(), lit.right()); ++x) {
            const Pixel over = light.at(x, y);
            Pixel& under = at(x, y);
            // Besides having no effect, such pixels would cause a division by zero below.
            if (over.alpha == 0 || under.alpha == 0)
                continue;
            for (const auto channel : colours) {
                // A channel of 100 at alpha 200 is 0.5. Multiplied by a light of 64 at alpha 128,
                // also about 0.5, it would become 0.25; the light's alpha takes it about halfway
                // there, to 0.37, which is stored as 75.
                const float plain = float(under.*channel) / under.alpha;
                const float full = blended(blend, plain, float(over.*channel) / over.alpha);
                const float mixed = plain + (full - plain) * over.alpha / 255;
                under.*channel = static_cast<std::uint8_t>(std::lround(mixed * under.alpha));
            }
        }
}

Bytes Raster::toWebp() const {
    // WebP takes colours that are not premultiplied, so a copy is converted and this raster stays
    // as it is: 64 at alpha 128 becomes 127. Pixels of alpha 0 cannot be divided, and those of 255
    // need no change.
    std::vector<Pixel> plain = pixels_;
    for (Pixel& pixel : plain)
        if (pixel.alpha != 0 && pixel.alpha != 255)
            for (const auto channel : colours)
                pixel.*channel = std::min(pixel.*channel * 255 / pixel.alpha, 255);

    // Small pictures are what the player looks at closely, and cost little.
    constexpr std::size_t small = 400 * 400;
    WebPConfig config;
    WebPConfigPreset(&config, WEBP_PRESET_DRAWING, pixels_.size() < small ? 92 : 86);
    config.method = 3;

    WebPMemoryWriter memory;
    WebPMemoryWriterInit(&memory);
    // The owners release the encoder's memory on the throw as well as on the return, where the
    // bytes are copied first.
    const Owned<WebPMemoryWriter, WebPMemoryWriterClear> clearMemory(&memory);
    WebPPicture picture;
    WebPPictureInit(&picture);
    const Owned<WebPPicture, WebPPictureFree> freePicture(&picture);
    picture.width = box_.width;
    picture.height = box_.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &memory;
    if (!WebPPictureImportBGRA(&picture, reinterpret_cast<const std::uint8_t*>(plain.data()),
                               box_.width * 4) ||
        !WebPEncode(&config, &picture))
        throw std::runtime_error("a picture cannot be encoded");
    return {memory.mem, memory.mem + memory.size};
}

} // namespace pellorin::baker
