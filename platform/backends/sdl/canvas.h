#pragma once

#include "platform/display/draw_list.h"

#include <filesystem>
#include <memory>

namespace pellorin {

/// A picture in memory, painted just as a window of its size would be.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();

    void paint(const DrawList& list);
    /// Draws the edge of a rectangle of the stage over the picture.
    void outline(const Rect& rect, Colour colour);

    Colour pixel(int x, int y) const;
    /// Throws `std::runtime_error` if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace pellorin
