/*
 * Does the rectangle and matrix arithmetic that painting and hit testing rest on. Rectangles are
 * combined by their edges, and a transformed rectangle becomes an upright box again.
 */
#include "platform/display/geometry.h"

#include <cmath>
#include <numbers>

namespace pellorin {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Edges that cross give a side of 0: spans 0 to 10 and 20 to 30 intersect as left 20, right 10,
// width 0.
Rect between(float left, float top, float right, float bottom) {
    return {left, top, std::max(right - left, 0.0F), std::max(bottom - top, 0.0F)};
}

} // namespace

Rect Rect::intersected(const Rect& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Rect Rect::united(const Rect& other) const {
    // Lets a caller gather boxes from a default `Rect` without drawing the origin into the result.
    if (empty() || other.empty())
        return empty() ? other : *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::grownTo(float side) const {
    const float newWidth = std::max(width, side);
    const float newHeight = std::max(height, side);
    // Half the growth goes to each side: a width of 20 at x = 100 grown to 44 starts at 88.
    return {x - (newWidth - width) / 2, y - (newHeight - height) / 2, newWidth, newHeight};
}

Matrix Matrix::rotation(float degrees) {
    const float cos = std::cos(radians(degrees));
    const float sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::skewingY(float degrees) {
    return {1, std::tan(radians(degrees)), 0, 1, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    // All four corners count, since after a rotation any of them may be the outermost.
    const Point p = apply(Point{rect.x, rect.y});
    const Point q = apply(Point{rect.right(), rect.y});
    const Point r = apply(Point{rect.x, rect.bottom()});
    const Point s = apply(Point{rect.right(), rect.bottom()});
    return between(std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y}),
                   std::max({p.x, q.x, r.x, s.x}), std::max({p.y, q.y, r.y, s.y}));
}

Matrix Matrix::inverted() const {
    const float determinant = a * d - b * c;
    // Keeps the divisions below from blowing up, as for a clip scaled to 0. Every point then maps
    // to (-1e6, -1e6).
    if (std::abs(determinant) < 1e-9F)
        return {0, 0, 0, 0, -1e6F, -1e6F};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * f - d * e) / determinant,
            (b * e - a * f) / determinant};
}

Matrix operator*(const Matrix& m, const Matrix& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

} // namespace pellorin
