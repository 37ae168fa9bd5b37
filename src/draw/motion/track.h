// The path of a moving or dragged object: where it is after some time, and where it comes nearest to
// the mouse. Lengths are pixels, times milliseconds, speeds pixels a second.
#pragma once

#include <span>
#include <vector>

#include "draw/motion/smooth_path.h"

// The angle of the vector (x, y) in radians, from 0 to below 2 pi; 0 for the null vector.
double geoAngle(double y, double x);

// The point of the segment that is nearest to `point`.
Point pathNearestOnSegment(Point from, Point to, Point point);

class MovingTRACK {
public:
    static constexpr int32_t kNever = 0x7FFFFFFF;

    MovingTRACK() = default;
    // Along straight segments. A track of one point stays there, and one of none stays at (0, 0).
    explicit MovingTRACK(std::vector<Point> points);

    std::span<const Point> Points() const { return points_; }
    // Each segment counts at least 1.
    int64_t Length() const { return reached_.empty() ? 0 : reached_.back(); }

    // The time at which the end is reached: at least 1, and kNever at speed 0. The sign of a speed is
    // ignored.
    int32_t GetSteps(int32_t speed) const;

    // After the end it goes on along the last segment's line.
    Point PointAtTime(int64_t time, int32_t speed) const;
    // The direction at that time less that of the first segment, in radians.
    double TurnAtTime(int64_t time, int32_t speed) const;

    Point NearestPoint(Point point) const;

private:
    size_t SegmentAt(int64_t distance) const;
    double Direction(size_t segment) const;

    std::vector<Point> points_;
    std::vector<int64_t> reached_;  // the distance from the start, for each point
};

// Which end of a path is replaced by the place of the object.
enum class PathAnchor { None = 0, First = 1, Last = 2 };

// For a SimpleMOVE the vertices are `move.Vertices()`.
MovingTRACK pathBuildMovePath(std::vector<PathVertex> vertices, Point place = {},
                              PathAnchor anchor = PathAnchor::None);
