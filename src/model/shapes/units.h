// Between pixels and the eighths of a pixel that drawing objects store, and arithmetic on points.
#pragma once

#include <span>

#include "platform/base/geometry.h"
#include "raster/math/fixed.h"

constexpr int32_t kEighths = 8;

constexpr Point ptAdd(Point a, Point b) {
    return a + b;
}
constexpr Point ptSub(Point a, Point b) {
    return a - b;
}
constexpr Point ptMul(Point a, int32_t n) {
    return SaturatedPoint(int64_t{a.x} * n, int64_t{a.y} * n);
}
constexpr Point ptDiv(Point a, int32_t n) {
    return {gkMulDiv(a.x, 1, n), gkMulDiv(a.y, 1, n)};
}

// Point `index` of a list of x, y pairs.
constexpr Point ptGet(std::span<const int32_t> list, size_t index) {
    return {list[2 * index], list[2 * index + 1]};
}
constexpr void ptSet(std::span<int32_t> list, size_t index, Point point) {
    list[2 * index] = point.x;
    list[2 * index + 1] = point.y;
}

constexpr int32_t ToEighths(int32_t pixels) {
    return Saturate32(int64_t{pixels} * kEighths);
}
constexpr Point ToEighths(Point pixels) {
    return ptMul(pixels, kEighths);
}
constexpr Rect ToEighths(const Rect& pixels) {
    return Rect::Between(ToEighths(pixels.TopLeft()), ToEighths(pixels.BottomRight()));
}

// Truncated towards zero: -9 is pixel -1.
constexpr int32_t ToPixels(int32_t eighths) {
    return eighths / kEighths;
}
constexpr Point ToPixels(Point eighths) {
    return ptDiv(eighths, kEighths);
}
constexpr Rect ToPixels(const Rect& eighths) {
    return Rect::Between(ToPixels(eighths.TopLeft()), ToPixels(eighths.BottomRight()));
}

// With a denominator of 0 it leaves everything as it is.
struct Ratio {
    int32_t numerator = 1;
    int32_t denominator = 1;

    constexpr int32_t Of(int32_t value) const {
        return denominator == 0 ? value : gkMulDiv(value, numerator, denominator);
    }
};

struct Scaling {
    Point origin;  // in pixels
    Ratio x;
    Ratio y;

    constexpr Point OfStored(Point eighths) const {
        const Point away = eighths - ToEighths(origin);
        return ToEighths(origin) + Point{x.Of(away.x), y.Of(away.y)};
    }
};
