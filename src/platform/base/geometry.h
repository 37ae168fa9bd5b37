// Points, sizes and rectangles of whole numbers, shared by every layer. y grows downwards.
// Coordinates come from titles, so sums and differences stop at the 32-bit limits.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/arithmetic.h"

namespace platform {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point p) const {
        return {Saturate32(int64_t{x} + p.x), Saturate32(int64_t{y} + p.y)};
    }
    constexpr Point operator-(Point p) const {
        return {Saturate32(int64_t{x} - p.x), Saturate32(int64_t{y} - p.y)};
    }
    constexpr Point operator-() const { return Point{} - *this; }
    constexpr Point& operator+=(Point p) { return *this = *this + p; }
    constexpr Point& operator-=(Point p) { return *this = *this - p; }
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
};

// The right column and the bottom row lie outside.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static constexpr Rect At(Point corner, Size size) {
        const Point end = corner + Point{size.width, size.height};
        return {corner.x, corner.y, end.x, end.y};
    }
    static constexpr Rect Of(Size size) { return At({}, size); }

    constexpr bool operator==(const Rect&) const = default;
    constexpr int32_t Width() const { return Saturate32(int64_t{right} - left); }
    constexpr int32_t Height() const { return Saturate32(int64_t{bottom} - top); }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }
    constexpr Point Center() const {
        return {Wrap32((int64_t{left} + right) / 2), Wrap32((int64_t{top} + bottom) / 2)};
    }

    constexpr bool Empty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersected(other).Empty(); }

    [[nodiscard]] constexpr Rect Moved(Point by) const { return Between(TopLeft() + by, BottomRight() + by); }
    [[nodiscard]] constexpr Rect Inflated(int32_t dx, int32_t dy) const {
        return Between(TopLeft() - Point{dx, dy}, BottomRight() + Point{dx, dy});
    }
    // With left <= right and top <= bottom.
    [[nodiscard]] constexpr Rect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    // All zero when the two do not meet.
    [[nodiscard]] constexpr Rect Intersected(const Rect& other) const {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.Empty() ? Rect{} : common;
    }
    // An empty rectangle adds nothing.
    [[nodiscard]] constexpr Rect United(const Rect& other) const {
        if (other.Empty()) return Empty() ? Rect{} : *this;
        if (Empty()) return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    static constexpr Rect Between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
};

// Pixels x1..x2 of row y, both ends included: what filled shapes are made of.
struct PixelRun {
    int32_t x1;
    int32_t x2;
    int32_t y;
};

}  // namespace platform

using platform::PixelRun, platform::Point, platform::Rect, platform::Size;
