#pragma once

#include "platform/core/bytes.h"

#include <string>

namespace pellorin::baker {

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
};

/// Premultiplied, in the order in which cairo keeps it.
struct Pixel {
    std::uint8_t blue = 0, green = 0, red = 0, alpha = 0;
};

enum class Blend { Normal, Multiply, Screen, Dodge };

/// The pixels of one part of the canvas; everything outside it is clear.
class Raster {
public:
    Raster() = default;
    explicit Raster(PixelBox box) : box_(box), pixels_(std::size_t(box.width) * box.height) {}
    /// Renders a complete SVG over the whole canvas.
    Raster(const std::string& svg, int width, int height);

    const PixelBox& box() const { return box_; }
    /// In the canvas's coordinates, within `box`.
    Pixel& at(int x, int y) { return pixels_[offset(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[offset(x, y)]; }

    /// The box round the pixels with at least this alpha, on whole stage units.
    PixelBox boxOf(int alpha) const;
    /// Without its clear margins.
    Raster cropped() const;

    /// Paints `top`, which must lie within the box, over this.
    void paint(const Raster& top);
    /// Changes the colours as `light` would if they were opaque, and leaves the alpha alone.
    void relight(const Raster& light, Blend blend);

    Bytes toWebp() const;

private:
    std::size_t offset(int x, int y) const {
        return std::size_t(y - box_.y) * box_.width + (x - box_.x);
    }

    PixelBox box_;
    std::vector<Pixel> pixels_;
};

} // namespace pellorin::baker
