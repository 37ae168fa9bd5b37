/*
 * Measures a path once, when it is built, and then answers by distance: time and speed give the
 * distance gone, a binary search finds its segment, and position or direction come from that
 * segment. The search needs at least two points, so its callers deal with shorter tracks first.
 * The nearest point is found separately, by trying each segment.
 */
#include "draw/motion/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "raster/math/fixed.h"

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

struct Vector {
    double x;
    double y;

    Vector(Point from, Point to) : x(double(to.x) - from.x), y(double(to.y) - from.y) {}
    double Dot(const Vector& other) const { return x * other.x + y * other.y; }
    double Length() const { return std::sqrt(Dot(*this)); }
};

int64_t DistanceAfter(int64_t time, int32_t speed) {
    // Neither factor exceeds 2^31, so the product fits int64_t, and widening before abs admits the
    // lowest int32_t. A negative time counts as 0; 1500 ms at speed -100 gives 150.
    return std::clamp<int64_t>(time, 0, MovingTRACK::kNever) * std::abs(int64_t{speed}) /
           kMillisecondsPerSecond;
}

}  // namespace

double geoAngle(double y, double x) {
    if (x == 0 && y == 0) return 0;
    const double angle = std::atan2(y, x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

Point pathNearestOnSegment(Point from, Point to, Point point) {
    if (from == to) return from;
    const Vector along(from, to);
    // The projection onto the line, held to the segment: from (0, 0) to (10, 0), the point (14, 3)
    // gives t = 1 and so the end.
    const double t = std::clamp(Vector(from, point).Dot(along) / along.Dot(along), 0.0, 1.0);
    return HalfUpPoint(from.x + along.x * t, from.y + along.y * t);
}

MovingTRACK::MovingTRACK(std::vector<Point> points) : points_(std::move(points)), reached_(points_.size()) {
    for (size_t i = 1; i < points_.size(); ++i) {
        const auto length = static_cast<int64_t>(Vector(points_[i - 1], points_[i]).Length());
        // The least step of 1 keeps the sums rising for the search and the divisor in PointAtTime
        // above 0: (0, 0), (3, 4), (3, 4) give 0, 5, 6.
        reached_[i] = reached_[i - 1] + std::max<int64_t>(length, 1);
    }
}

int32_t MovingTRACK::GetSteps(int32_t speed) const {
    if (speed == 0) return kNever;
    return std::max(1, Truncate32(double(Length()) * kMillisecondsPerSecond / std::abs(double(speed))));
}

size_t MovingTRACK::SegmentAt(int64_t distance) const {
    // The first and last sums are left out, so the result is a real segment: with 0, 5, 12,
    // distance 4 gives 0, while 5 and 99 give 1.
    const auto end = std::upper_bound(reached_.begin() + 1, reached_.end() - 1, distance);
    return end - reached_.begin() - 1;
}

double MovingTRACK::Direction(size_t segment) const {
    const Vector along(points_[segment], points_[segment + 1]);
    return geoAngle(along.y, along.x);
}

Point MovingTRACK::PointAtTime(int64_t time, int32_t speed) const {
    if (points_.size() < 2) return points_.empty() ? Point{} : points_[0];
    const int64_t distance = DistanceAfter(time, speed);
    const size_t segment = SegmentAt(distance);
    const Vector along(points_[segment], points_[segment + 1]);
    const auto gone = double(distance - reached_[segment]);
    const auto length = double(reached_[segment + 1] - reached_[segment]);
    return points_[segment] + TruncatedPoint(along.x * gone / length, along.y * gone / length);
}

double MovingTRACK::TurnAtTime(int64_t time, int32_t speed) const {
    return points_.size() < 2 ? 0 : Direction(SegmentAt(DistanceAfter(time, speed))) - Direction(0);
}

Point MovingTRACK::NearestPoint(Point point) const {
    Point nearest = points_.empty() ? Point{} : points_[0];
    double least = INFINITY;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Point candidate = pathNearestOnSegment(points_[i - 1], points_[i], point);
        // Rounding makes near ties equal, and the earlier segment keeps them: 3.2 stays ahead of a
        // later 2.9.
        const double distance = std::round(Vector(candidate, point).Length());
        if (distance >= least) continue;
        least = distance;
        nearest = candidate;
    }
    return nearest;
}

MovingTRACK pathBuildMovePath(std::vector<PathVertex> vertices, Point place, PathAnchor anchor) {
    if (anchor != PathAnchor::None) {
        // An anchored path without vertices becomes one point, on which the object stays.
        if (vertices.empty()) vertices.emplace_back();
        (anchor == PathAnchor::First ? vertices.front() : vertices.back()).point = place;
    }
    return MovingTRACK(pathFlattenPolygon(vertices, false));
}
