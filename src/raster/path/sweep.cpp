/*
 * Cuts a curve where its tangent is parallel to the offset and outlines the strip that each piece
 * sweeps. The two entry points write the cross product of derivative and offset as a polynomial in
 * t, Roots solves it, and Sweep cuts at the roots inside the curve. The cutting is done in
 * doubles, and a piece is rounded only when it is stored.
 */
#include "raster/path/sweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "raster/math/direction.h"

namespace {

template <size_t N>
using Curve = std::array<Vector2D, N>;

template <size_t N>
Curve<N> Exactly(const std::array<Point, N>& points) {
    Curve<N> curve;
    std::ranges::transform(points, curve.begin(), Vector2D::Of);
    return curve;
}

// De Casteljau: returns the part before t and leaves the part after it.
template <size_t N>
Curve<N> CutOff(Curve<N>& curve, double t) {
    Curve<N> front;
    // The first point of each level belongs to the front; the entries that later levels leave
    // alone become the rest, which starts at the point at t.
    for (size_t level = 0; level < N; ++level) {
        front[level] = curve[0];
        for (size_t i = 0; i + level + 1 < N; ++i) curve[i] = curve[i] + (curve[i + 1] - curve[i]) * t;
    }
    return front;
}

// Along the piece, across by the offset, and back along the moved piece.
template <size_t N>
PointPath Outline(const std::array<Point, N>& piece, Point offset) {
    constexpr uint8_t kCurveFlag = N == 3 ? kPathQuad : kPathCubic;
    PointPath outline;
    for (size_t i = 0; i < N; ++i) outline.Add(piece[i], i == 0 ? kPathMove : kCurveFlag);
    for (size_t i = 0; i < N; ++i) outline.Add(piece[N - 1 - i] + offset, i == 0 ? kPathLine : kCurveFlag);
    return outline;
}

template <size_t N>
std::vector<PointPath> Sweep(const std::array<Point, N>& points, Point offset, std::vector<double> cuts) {
    constexpr double kSameCut = 1e-8;
    // The negated test also drops a root that is not a number. A cut at 0 or 1 would leave a piece
    // without length.
    std::erase_if(cuts, [](double t) { return !(t > 0 && t < 1); });
    std::ranges::sort(cuts);
    if (cuts.size() == 2 && cuts[1] - cuts[0] < kSameCut) cuts.pop_back();
    if (cuts.empty()) return {Outline(points, offset)};

    std::vector<PointPath> outlines;
    Point joint = points.front();
    const auto add = [&](const Curve<N>& exact, Point end) {
        std::array<Point, N> piece;
        std::ranges::transform(exact, piece.begin(), &Vector2D::HalfUpPoint);
        // Both neighbours take the same rounded joint, so they meet exactly.
        piece.front() = std::exchange(joint, end);
        piece.back() = end;
        outlines.push_back(Outline(piece, offset));
    };
    Curve<N> rest = Exactly(points);
    double done = 0;
    for (double t : cuts) {
        // t counts along the whole curve, but `rest` begins at `done`: cuts at 0.25 and 0.5 give
        // the fractions 0.25 and 1/3.
        const Curve<N> front = CutOff(rest, (t - done) / (1 - done));
        add(front, front.back().HalfUpPoint());
        done = t;
    }
    add(rest, points.back());
    return outlines;
}

// Of a t^2 + b t + c.
std::vector<double> Roots(double a, double b, double c) {
    constexpr double kNearlyLinear = 4096;
    // If a is not zero, the roots add up to -b / a, here at least 4096 in size, so at most one
    // lies in 0..1. A zero offset makes all three coefficients zero and gives no cut.
    if (std::abs(a) * kNearlyLinear <= std::abs(b))
        return b == 0 ? std::vector<double>{} : std::vector{-c / b};
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return {};
    return {(-b - std::sqrt(discriminant)) / (2 * a), (-b + std::sqrt(discriminant)) / (2 * a)};
}

}  // namespace

std::vector<PointPath> grSweepQuadratic(const QuadraticCurve& curve, Point offset) {
    const auto [p0, p1, p2] = Exactly(curve);
    const Vector2D d = Vector2D::Of(offset);
    // Half the derivative is (p1 - p0) + t (p0 - 2 p1 + p2); the factor does not move the root.
    return Sweep(curve, offset, Roots(0, (p0 - p1 * 2 + p2).Cross(d), (p1 - p0).Cross(d)));
}

std::vector<PointPath> grSweepCubic(const CubicCurve& curve, Point offset) {
    const auto [p0, p1, p2, p3] = Exactly(curve);
    const Vector2D d = Vector2D::Of(offset);
    return Sweep(
        curve, offset,
        Roots((p3 - p0 + (p1 - p2) * 3).Cross(d), 2 * (p0 - p1 * 2 + p2).Cross(d), (p1 - p0).Cross(d)));
}
