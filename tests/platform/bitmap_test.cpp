// Resampling a picture onto the window's pixels: the quick way for pictures that are not turned and
// the general way must both give plain bilinear filtering.

#include "platform/backends/sdl/bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace pellorin {
namespace {

/// Premultiplied, with clear, half and solid pixels; the picture lies at the origin.
Bitmap patternedBitmap(bool opaque) {
    Bitmap bitmap{{0, 0, 20.0F / bakeScale, 14.0F / bakeScale}, 20, 14, {}, opaque};
    std::mt19937 random(5);
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
        const std::uint32_t alpha = opaque ? 255 : std::array{0U, 128U, 255U}[random() % 3];
        std::uint32_t pixel = alpha << 24;
        for (const int shift : {16, 8, 0})
            pixel |= (random() % (alpha + 1)) << shift;
        bitmap.pixels.push_back(pixel);
    }
    return bitmap;
}

/// The premultiplied channel at `shift` that bilinear filtering gives at `source`.
float reference(const Bitmap& bitmap, Point source, int shift) {
    const auto at = [&](int x, int y) -> float {
        if (x < -1 || y < -1 || x > bitmap.width || y > bitmap.height)
            return 0;
        const std::uint32_t pixel =
            bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * bitmap.width +
                          std::clamp(x, 0, bitmap.width - 1)];
        return static_cast<float>(pixel >> shift & 255);
    };
    const auto x = static_cast<int>(std::floor(source.x));
    const auto y = static_cast<int>(std::floor(source.y));
    const float across = source.x - static_cast<float>(x);
    const float down = source.y - static_cast<float>(y);
    return std::lerp(std::lerp(at(x, y), at(x + 1, y), across),
                     std::lerp(at(x, y + 1), at(x + 1, y + 1), across), down);
}

TEST(Bitmap, ResamplesAsBilinearFilteringWhetherTurnedOrNot) {
    for (const bool opaque : {true, false}) {
        const Bitmap bitmap = patternedBitmap(opaque);
        // Enlarged a little as a window does, then also turned, and shifted by a part of a pixel.
        for (const Matrix toPlace :
             {Matrix::translation({0.3F, 0.2F}) * Matrix::scaling(0.31F, 0.31F),
              Matrix::translation({3, 0.5F}) * Matrix::rotation(7) *
                  Matrix::scaling(0.31F, 0.31F)}) {
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
                SDL_CreateRGBSurfaceWithFormat(0, 26, 17, 32, SDL_PIXELFORMAT_ARGB8888),
                SDL_FreeSurface);
            bitmap.resample(toPlace, *image);

            const Matrix toSource = Matrix::translation({-0.5F, -0.5F}) *
                                    Matrix::scaling(bakeScale, bakeScale) * toPlace;
            int worst = 0;
            for (int row = 0; row < image->h; ++row)
                for (int column = 0; column < image->w; ++column) {
                    const std::uint32_t pixel = static_cast<const std::uint32_t*>(
                        image->pixels)[row * image->pitch / 4 + column];
                    // The window gets straight colour: premultiplied again, it is compared.
                    const float alpha = static_cast<float>(pixel >> 24);
                    const Point source = toSource.apply(
                        Point{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F});
                    for (const int shift : {24, 16, 8, 0}) {
                        const float channel = static_cast<float>(pixel >> shift & 255);
                        const float premultiplied = shift == 24 ? channel : channel * alpha / 255;
                        worst =
                            std::max(worst, static_cast<int>(std::abs(
                                                premultiplied - reference(bitmap, source, shift))));
                    }
                }
            EXPECT_LE(worst, 3) << (opaque ? "opaque" : "with alpha");
        }
    }
}

} // namespace
} // namespace pellorin
