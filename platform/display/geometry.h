#pragma once

#include <algorithm>
#include <cstdint>

namespace pellorin {

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

    Rect intersected(const Rect& other) const;
    /// The box round both; an empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    /// Grown about its centre until neither side is shorter than `side`.
    Rect grownTo(float side) const;
    bool operator==(const Rect&) const = default;
};

/// An affine transform, with its members named as in SVG. `(m * n)` applies `n` first.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix rotation(float degrees);
    static Matrix skewingY(float degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The box round the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// A transform that flattens everything has no inverse: the result then maps far off the stage.
    Matrix inverted() const;

    friend Matrix operator*(const Matrix& m, const Matrix& n);
    bool operator==(const Matrix&) const = default;
};

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;

    bool operator==(const Colour&) const = default;
};

/// The stage, in the units of all art and input. The window stretches it to fit.
inline constexpr Rect stageBounds{0, 0, 800, 480};

/// The least that a finger can be asked to hit.
inline constexpr float minimumTargetSide = 44;

} // namespace pellorin
