// The kernel's integer arithmetic: 32 bits in and out, 64 bits in between. Divisions truncate towards
// zero, results stop at the 32-bit limits, and a zero divisor gives 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/base/arithmetic.h"
#include "platform/base/geometry.h"

// For the few sums of products of distances that 64 bits cannot hold.
__extension__ using Int128 = __int128;

inline constexpr int32_t kFix14One = 1 << 14;  // Scale factors and gradient positions.
inline constexpr int32_t kFix16One = 1 << 16;  // Text matrices and character sizes.
inline constexpr int32_t kFix24One = 1 << 24;  // Curve parameters and matrix records.

// Device coordinates are 24.8. The centre of pixel p is p * 256; half-way belongs to the higher pixel.
inline constexpr int kSubpixelBits = 8;
inline constexpr int32_t kOnePixel = 1 << kSubpixelBits;
inline constexpr int32_t kHalfPixel = kOnePixel / 2;

constexpr int32_t PixelOf(int64_t subpixels) {
    return Saturate32((subpixels + kHalfPixel) >> kSubpixelBits);
}
constexpr Point PixelOf(Point subpixels) {
    return {PixelOf(subpixels.x), PixelOf(subpixels.y)};
}

// Angles are in 1/10000 degree, counter-clockwise as seen on the screen.
inline constexpr int32_t kOneDegree = 10000;
inline constexpr int32_t kQuarterTurn = 90 * kOneDegree;
inline constexpr int32_t kFullTurn = 360 * kOneDegree;

constexpr double AngleToRadians(double angle) {
    return angle * (2 * std::numbers::pi / kFullTurn);
}

constexpr Point SaturatedPoint(int64_t x, int64_t y) {
    return {Saturate32(x), Saturate32(y)};
}
constexpr Point TruncatedPoint(double x, double y) {
    return {Truncate32(x), Truncate32(y)};
}
// How logical geometry rounds: add a half and truncate, so that -100.0 becomes -99.
constexpr Point HalfUpPoint(double x, double y) {
    return TruncatedPoint(x + 0.5, y + 0.5);
}

// How geometry worked out on the device rounds to 24.8 units: to the nearest, a half up, below zero as
// above it, so that a shape moved by whole pixels has the same pixels, moved. Stops at the 32-bit limits;
// not-a-number gives 0.
inline int32_t NearestSubpixel(double subpixels) {
    return Truncate32(std::floor(subpixels + 0.5));
}
inline Point NearestSubpixelPoint(double x, double y) {
    return {NearestSubpixel(x), NearestSubpixel(y)};
}

// value / divisor, rounded half away from zero.
constexpr int64_t DivideRounded(int64_t value, int64_t divisor) {
    if (divisor == 0) return 0;
    const int64_t half = (divisor < 0 ? -divisor : divisor) / 2;
    return (value < 0 ? value - half : value + half) / divisor;
}

constexpr int32_t gkMulDiv(int32_t a, int32_t b, int32_t c) {
    return c == 0 ? 0 : Saturate32(int64_t{a} * b / c);
}
constexpr int32_t gkMulDivRound(int32_t a, int32_t b, int32_t c) {
    return Saturate32(DivideRounded(int64_t{a} * b, c));
}

struct QuotientAndRemainder {
    int32_t quotient = 0;
    int32_t remainder = 0;
};
constexpr QuotientAndRemainder gkMulDivRem(int32_t a, int32_t b, int32_t c) {
    return {gkMulDiv(a, b, c), c == 0 ? 0 : Wrap32(int64_t{a} * b % c)};
}

// (a * b - c * d) / e
constexpr int32_t gkMulDivDiff(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    return e == 0 ? 0 : Saturate32((int64_t{a} * b - int64_t{c} * d) / e);
}

// Only the low five bits of a shift count are used.
inline constexpr int kShiftCountMask = 31;

constexpr int32_t gkMulShift(int32_t a, int32_t b, int shift) {
    return Saturate32(int64_t{a} * b >> (shift & kShiftCountMask));
}
// (a * b - c * d) >> shift
constexpr int32_t gkMulSubShift(int32_t a, int32_t b, int32_t c, int32_t d, int shift) {
    return Saturate32((int64_t{a} * b - int64_t{c} * d) >> (shift & kShiftCountMask));
}
// (a << shift) / c
constexpr int32_t gkShlDiv(int32_t a, int shift, int32_t c) {
    return c == 0 ? 0 : Saturate32((int64_t{a} << (shift & kShiftCountMask)) / c);
}

// Products with a fraction, rounded half up.
constexpr int32_t gkMulFix14(int32_t a, int32_t b) {
    return Saturate32((int64_t{a} * b + kFix14One / 2) >> 14);
}
constexpr int32_t gkMulFix24(int32_t a, int32_t b) {
    return Saturate32((int64_t{a} * b + kFix24One / 2) >> 24);
}

// The sign of a * b - c * d.
constexpr int gkCompareProducts(int32_t a, int32_t b, int32_t c, int32_t d) {
    const int64_t left = int64_t{a} * b;
    const int64_t right = int64_t{c} * d;
    return (left > right) - (left < right);
}

// What is left of a length that is being dealt out in proportion, as in justifying a line.
struct SharePool {
    int32_t total = 0;
    int32_t count = 0;
};

// Takes the share of `n` of the remaining count. The shares of the whole count add up to the total.
constexpr int32_t gkTakeShare(SharePool& pool, int32_t n) {
    if (pool.count == 0) return 0;
    const int32_t share = gkMulDiv(pool.total, n, pool.count);
    pool = {WrapSub(pool.total, share), WrapSub(pool.count, n)};
    return share;
}
