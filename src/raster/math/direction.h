// Directions in the plane, for the geometry of pens.
#pragma once

#include <cmath>

#include "raster/math/fixed.h"

struct Vector2D {
    double x = 0;
    double y = 0;

    static constexpr Vector2D Of(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

    constexpr bool operator==(const Vector2D&) const = default;
    constexpr Vector2D operator+(Vector2D v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2D operator-(Vector2D v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2D operator-() const { return {-x, -y}; }
    constexpr Vector2D operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vector2D operator/(double divisor) const { return {x / divisor, y / divisor}; }

    constexpr bool IsZero() const { return x == 0 && y == 0; }
    constexpr double Dot(Vector2D v) const { return x * v.x + y * v.y; }
    constexpr double Cross(Vector2D v) const { return x * v.y - y * v.x; }
    double Length() const { return std::sqrt(Dot(*this)); }

    // A quarter turn to the left as seen on the screen: the side of a pen's positive offsets.
    constexpr Vector2D Normal() const { return {y, -x}; }

    // Logical points: toward zero, or a half up and then toward zero, as HalfUpPoint() rounds.
    constexpr Point Truncated() const { return TruncatedPoint(x, y); }
    constexpr Point HalfUpPoint() const { return ::HalfUpPoint(x, y); }
    // 24.8 device points, as NearestSubpixel() rounds.
    Point NearestSubpixel() const { return NearestSubpixelPoint(x, y); }
};

// The zero vector stays zero.
inline Vector2D gkUnitVector(Vector2D v) {
    return v.IsZero() ? v : v / v.Length();
}
inline Vector2D gkUnitVector(Point from, Point to) {
    return gkUnitVector(Vector2D::Of(to) - Vector2D::Of(from));
}
