/*
 * Evaluates Bezier curves at a parameter and cuts cubics into thirds, in integers throughout.
 * Evaluation blends neighbouring control values level by level through Lerp, while cutting
 * computes ten weighted sums per coordinate in Thirds. The two public cuts share that code and
 * differ only in the division passed as a template argument.
 */
#include "raster/math/bezier.h"

namespace {

// The levels of de Casteljau's scheme carry two extra bits, which the last level drops.
constexpr int kFirstLevel = 22;
constexpr int kInnerLevel = 24;
constexpr int kLastLevel = 26;

// The weights add up to 1 << 24, so a shift of 22 leaves values in quarters, 24 keeps them so and
// 26 returns to whole units. For 0, 1, 2 at t = 1/2 the first level gives 2 and 6 quarters and the
// last gives 1; whole units would have given 0, 1 and then 0.
int64_t Lerp(int64_t from, int64_t to, int32_t t, int shift) {
    return static_cast<int64_t>((Int128{to} * t + Int128{from} * (int64_t{kFix24One} - t)) >> shift);
}

// Each sum is divided by its denominator with half of it added, by `divide`.
template <int64_t (*divide)(int64_t, int64_t)>
std::array<int64_t, 10> Thirds(int64_t a, int64_t b, int64_t c, int64_t d) {
    // For a = -1 and b = 0 the second sum is -1: truncating gives 0 and flooring gives -1, the
    // nearest to -2/3.
    return {a,
            divide(2 * a + b + 1, 3),
            divide(4 * a + 4 * b + c + 4, 9),
            divide(8 * a + 12 * b + 6 * c + d + 13, 27),
            divide(4 * a + 12 * b + 9 * c + 2 * d + 13, 27),
            divide(2 * a + 9 * b + 12 * c + 4 * d + 13, 27),
            divide(a + 6 * b + 12 * c + 8 * d + 13, 27),
            divide(b + 4 * c + 4 * d + 4, 9),
            divide(c + 2 * d + 1, 3),
            d};
}

constexpr int64_t TruncatingDivide(int64_t value, int64_t divisor) {
    return value / divisor;
}

template <int64_t (*divide)(int64_t, int64_t)>
std::array<Point, 10> SplitThirds(const CubicCurve& curve) {
    const auto x = Thirds<divide>(curve[0].x, curve[1].x, curve[2].x, curve[3].x);
    const auto y = Thirds<divide>(curve[0].y, curve[1].y, curve[2].y, curve[3].y);
    std::array<Point, 10> points;
    for (size_t i = 0; i < points.size(); ++i) points[i] = SaturatedPoint(x[i], y[i]);
    return points;
}

}  // namespace

int32_t gkBezierPoint2(int32_t p0, int32_t p1, int32_t p2, int32_t t) {
    return Saturate32(Lerp(Lerp(p0, p1, t, kFirstLevel), Lerp(p1, p2, t, kFirstLevel), t, kLastLevel));
}

int32_t gkBezierPoint3(int32_t p0, int32_t p1, int32_t p2, int32_t p3, int32_t t) {
    const int64_t a = Lerp(p0, p1, t, kFirstLevel);
    const int64_t b = Lerp(p1, p2, t, kFirstLevel);
    const int64_t c = Lerp(p2, p3, t, kFirstLevel);
    return Saturate32(Lerp(Lerp(a, b, t, kInnerLevel), Lerp(b, c, t, kInnerLevel), t, kLastLevel));
}

std::array<Point, 10> gkSplitCubicThirds(const CubicCurve& curve) {
    return SplitThirds<TruncatingDivide>(curve);
}

std::array<Point, 10> SubpixelCubicThirds(const CubicCurve& curve) {
    return SplitThirds<FloorDiv>(curve);
}
