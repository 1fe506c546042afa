/*
 * Makes, blurs and resamples pictures held as 32-bit pixels with alpha in the top byte. `from` and
 * `decode` bring in a surface or a WebP picture, and `halo` derives a glow from the alpha of
 * another bitmap; all three store colours multiplied by alpha, so that blending does not bleed
 * colour out of transparent pixels. `resample` maps each pixel of a target image back into the
 * bitmap, blends the four nearest pixels, and divides the alpha out again on writing. An empty
 * bitmap stands for a failure.
 */
#include "platform/backends/sdl/bitmap.h"

#include "platform/core/owned.h"

#include <SDL.h>
#include <malloc.h>
#include <webp/decode.h>

#include <bit>
#include <cmath>
#include <thread>

namespace pellorin {

void returnFreedBitmapsToTheSystem() {
    // Far smaller than a room, far larger than most other blocks.
    constexpr int smallestMapped = 256 << 10;
    // Blocks from 256 KiB up, the size of 65,536 pixels, get a mapping of their own, which goes
    // back to the system when they are freed.
    mallopt(M_MMAP_THRESHOLD, smallestMapped);
}

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// From `a` to `b` by `amount` of 256, on two channels at a time.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t amount) {
    // Every other byte is masked out, which leaves each channel 16 bits: the largest sum, 255 *
    // 256, just fits and cannot spill into its neighbour. An amount of 256 gives `b` exactly.
    constexpr std::uint32_t even = 0x00FF00FF;
    const std::uint32_t rest = 256 - amount;
    return (((a & even) * rest + (b & even) * amount) >> 8 & even) |
           (((a >> 8 & even) * rest + (b >> 8 & even) * amount) & ~even);
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Adding the top bit stretches 255 to 256, so solid pixels keep their colour exactly. With
    // alpha 128 the amount is 129, and a channel of 255 becomes 128.
    return (mix(0, pixel, alpha + (alpha >> 7)) & 0xFFFFFF) | alpha << 24;
}

std::uint32_t straight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and 255 has nothing to undo.
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) {
        // A channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. The limit keeps a result
        // from running into the next channel.
        return std::min((pixel >> shift & 255) * 255 / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// A box blur along the rows, which also swaps rows and columns.
std::vector<float> blurredAndTurned(const std::vector<float>& values, int width, int radius) {
    const int height = static_cast<int>(values.size()) / width;
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        float sum = 0;
        // A running sum: each step adds the value entering the window and takes off the one
        // leaving it. With radius 1, the sum at x = 2 gains value 3, loses value 0 and so holds 1
        // to 3. Starting at -radius fills the window before the first result. Values outside the
        // row count as zero, but the divisor stays the same, so edges fade.
        for (int x = -radius; x < width; ++x) {
            sum += x + radius < width ? values[y * width + x + radius] : 0;
            sum -= x - radius > 0 ? values[y * width + x - radius - 1] : 0;
            if (x >= 0)
                result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

Rect placeOf(Point corner, int width, int height) {
    return {corner.x, corner.y, float(width) / bakeScale, float(height) / bakeScale};
}

} // namespace

Bitmap Bitmap::from(SDL_Surface* surface, Point corner) {
    const Surface argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
        return {};
    // A surface without an alpha mask is solid, and needs no premultiplying.
    Bitmap bitmap{
        placeOf(corner, argb->w, argb->h), argb->w, argb->h, {}, surface->format->Amask == 0};
    const auto* first = static_cast<const std::uint32_t*>(argb->pixels);
    bitmap.pixels.assign(first, first + argb->w * argb->h);
    if (!bitmap.opaque)
        std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), premultiplied);
    return bitmap;
}

// Straight into place and premultiplied: by way of a surface it takes two more copies of each
// picture.
Bitmap Bitmap::decode(const Picture& picture) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    if (WebPGetFeatures(picture.webp.data(), picture.webp.size(), &config.input) != VP8_STATUS_OK)
        return {};

    Bitmap bitmap{
        picture.place, config.input.width, config.input.height, {}, config.input.has_alpha == 0};
    // Sized before its address is given to the decoder, which writes straight into it.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // The pixels are read as whole numbers with alpha on top, which in little-endian memory is the
    // byte order B, G, R, A. The lower-case letters in the mode's name mean premultiplied colours.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width * 4,
                            bitmap.bytes()};
    if (WebPDecode(picture.webp.data(), picture.webp.size(), &config) != VP8_STATUS_OK)
        return {};
    return bitmap;
}

Bitmap Bitmap::halo(const Glow& glow) const {
    // Two box blurs each way, of half the reach each.
    const int radius = std::max(static_cast<int>(glow.blur * bakeScale / 2), 1);
    // Each of the two blurs spreads the shape by `radius`, so this margin holds all of it.
    const int margin = 2 * radius;
    Bitmap result{{}, width + 2 * margin, height + 2 * margin};
    result.place = placeOf(Point{place.x, place.y} - Point{1, 1} * (float(margin) / bakeScale),
                           result.width, result.height);

    std::vector<float> alpha(result.width * result.height);
    // The shift leaves the top bit of alpha: pixels of 128 and more count fully, fainter ones not
    // at all.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alpha[(y + margin) * result.width + x + margin] = pixels[y * width + x] >> 31 ? 1 : 0;
    // Every pass turns the picture, so the row length alternates, and after four passes it is
    // upright again.
    for (const int length : {result.width, result.height, result.width, result.height})
        alpha = blurredAndTurned(alpha, length, radius);

    const Colour colour = glow.colour;
    for (const float value : alpha) {
        const auto opacity = static_cast<std::uint32_t>(
            std::clamp(value * glow.strength, 0.0F, 1.0F) * colour.alpha);
        result.pixels.push_back(
            premultiplied(opacity << 24 | colour.red << 16 | colour.green << 8 | colour.blue));
    }
    return result;
}

void Bitmap::resample(const Matrix& toPlace, SDL_Surface& image) const {
    // Read from right to left: image to place, place to its own corner, then to source pixels. The
    // last half pixel moves pixel centres onto whole numbers, so a point on a centre takes that
    // pixel alone.
    const Matrix toSource = Matrix::translation({-0.5F, -0.5F}) *
                            Matrix::scaling(bakeScale, bakeScale) *
                            Matrix::translation({-place.x, -place.y}) * toPlace;
    // A room is worth sharing among the cores: it is what the player waits for after a tap.
    constexpr int rowsWorthAThread = 128;
    const int threads = std::clamp<int>(image.h / rowsWorthAThread, 1,
                                        static_cast<int>(std::thread::hardware_concurrency()));
    // Rounded up so that no row is left over. With 1080 rows and eight threads each takes 135:
    // seven helpers, and the calling thread for the first share.
    const int rowsEach = (image.h + threads - 1) / threads;
    // The threads join when this goes out of scope, before `toSource` does. They write separate
    // rows and only read the bitmap, so they need no lock.
    std::vector<std::jthread> helpers;
    for (int first = rowsEach; first < image.h; first += rowsEach)
        helpers.emplace_back([this, &toSource, &image, first, rowsEach] {
            resampleRows(toSource, image, first, std::min(first + rowsEach, image.h));
        });
    resampleRows(toSource, image, 0, std::min(rowsEach, image.h));
}

void Bitmap::resampleRows(const Matrix& toSource, SDL_Surface& image, int firstRow,
                          int endRow) const {
    // The edge pixels reach half a pixel further, so that a picture that fills its place stays
    // solid.
    const auto at = [this](int x, int y) -> std::uint32_t {
        if (x < -1 || y < -1 || x > width || y > height)
            return 0;
        return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    };
    // Sixteen bits of fraction: 2.75 becomes 180224, of which `>> 16` gives pixel 2 and `>> 8 &
    // 255` gives 192, the weight of the next pixel out of 256.
    const auto fixed = [](float value) { return std::llround(double{value} * 65536); };

    const long long stepX = fixed(toSource.a);
    const long long stepY = fixed(toSource.b);
    std::vector<std::uint32_t> blended;
    for (int row = firstRow; row < endRow; ++row) {
        auto* out = static_cast<std::uint32_t*>(image.pixels) + row * image.pitch / 4;
        // Worked out afresh for each row, so that the rounding of the steps does not build up down
        // the image.
        const Point start = toSource.apply(Point{0.5F, static_cast<float>(row) + 0.5F});
        long long u = fixed(start.x);
        long long v = fixed(start.y);

        // A row that keeps to two rows of the source, as in every picture that is not turned:
        // those are blended once for each source pixel, and then only across.
        const auto sourceRow = static_cast<int>(v >> 16);
        const long long lastU = u + stepX * (image.w - 1);
        // Both ends must leave room for a neighbour to the right and below, as this path reads
        // without the bounds checks of `at`.
        if (stepY == 0 && stepX >= 0 && sourceRow >= 0 && sourceRow < height - 1 && u >= 0 &&
            (lastU >> 16) < width - 1) {
            const std::uint32_t down = v >> 8 & 255;
            const auto first = static_cast<int>(u >> 16);
            const auto last = static_cast<int>(lastU >> 16) + 1;
            const std::uint32_t* above = &pixels[sourceRow * width];
            const std::uint32_t* below = above + width;
            // Includes the right neighbour of the last column: source pixels 3 to 7 need entries
            // for 3 to 8.
            blended.resize(last - first + 1);
            for (int x = first; x <= last; ++x)
                blended[x - first] = mix(above[x], below[x], down);
            for (int column = 0; column < image.w; ++column, u += stepX) {
                const std::uint32_t* pair = &blended[(u >> 16) - first];
                const std::uint32_t pixel = mix(pair[0], pair[1], u >> 8 & 255);
                *out++ = opaque ? pixel : straight(pixel);
            }
            continue;
        }

        for (int column = 0; column < image.w; ++column, u += stepX, v += stepY) {
            const auto x = static_cast<int>(u >> 16);
            const auto y = static_cast<int>(v >> 16);
            const std::uint32_t across = u >> 8 & 255;
            const std::uint32_t down = v >> 8 & 255;
            // Inside the picture all four neighbours exist and are read directly; at the border
            // `at` supplies repeated or transparent ones.
            if (x >= 0 && y >= 0 && x < width - 1 && y < height - 1) {
                const std::uint32_t* p = &pixels[y * width + x];
                *out++ = straight(
                    mix(mix(p[0], p[1], across), mix(p[width], p[width + 1], across), down));
            } else {
                *out++ = straight(mix(mix(at(x, y), at(x + 1, y), across),
                                      mix(at(x, y + 1), at(x + 1, y + 1), across), down));
            }
        }
    }
}

} // namespace pellorin
