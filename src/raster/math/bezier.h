// Integer arithmetic on Bezier curves.
#pragma once

#include <array>
#include <cstdint>

#include "raster/math/fixed.h"

using QuadraticCurve = std::array<Point, 3>;
using CubicCurve = std::array<Point, 4>;

// One coordinate of a curve at `t`, from 0 at p0 to kFix24One at the last point.
int32_t gkBezierPoint2(int32_t p0, int32_t p1, int32_t p2, int32_t t);
int32_t gkBezierPoint3(int32_t p0, int32_t p1, int32_t p2, int32_t p3, int32_t t);

// The curve cut at 1/3 and 2/3: three cubics that share points 3 and 6. Each point is the one nearest the
// exact point while the sums stay at or above zero; the divisions truncate toward zero, as the scan
// converter and the path refiner take them.
std::array<Point, 10> gkSplitCubicThirds(const CubicCurve& curve);
// The same cut of a curve of 24.8 device points, each point the nearest, a half up, below zero as above it,
// for outlines that must have the same pixels wherever on the device they lie.
std::array<Point, 10> SubpixelCubicThirds(const CubicCurve& curve);

// One coordinate of the cubic a, b, c, d at 1/3.
constexpr int32_t gkCubicAtThird(int64_t a, int64_t b, int64_t c, int64_t d) {
    return Saturate32((8 * a + 12 * b + 6 * c + d) / 27);
}

// The reverse: the first control value of the cubic that passes a, b, c, d at 0, 1/3, 2/3 and 1.
constexpr int32_t gkCubicCtlThird(int64_t a, int64_t b, int64_t c, int64_t d) {
    return Saturate32(((2 * b - c) * 9 - 5 * a + 2 * d) / 6);
}

// Truncated towards zero.
constexpr Point MidpointOf(Point p, Point q) {
    return SaturatedPoint((int64_t{p.x} + q.x) / 2, (int64_t{p.y} + q.y) / 2);
}
// Of two 24.8 device points: rounded down, below zero as above it.
constexpr Point SubpixelMidpointOf(Point p, Point q) {
    return SaturatedPoint((int64_t{p.x} + q.x) >> 1, (int64_t{p.y} + q.y) >> 1);
}
