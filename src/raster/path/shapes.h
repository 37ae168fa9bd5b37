// Boxes and angles turned into point paths. The point of an ellipse at angle a is
// (cx + rx cos a, cy - ry sin a).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster/path/point_path.h"

// From `start` counter-clockwise to `end`, in 1/10000 degree. The default is the whole ellipse.
struct ArcAngles {
    int32_t start = 0;
    int32_t end = kFullTurn;

    // The angle from start to end in 0..kFullTurn; whole turns too many or too few are not counted.
    int32_t Sweep() const;
};

struct EllipseAxes {
    Point centre;
    Point radii;

    // Halves are truncated towards zero.
    static EllipseAxes InBox(const Box& box);
};

// The distance from a box's corner to the control points of the quarter circle of radius `r` in it.
int32_t gkMulQuarterArc(int32_t r);

// The arc as cubics, running backwards from the end angle to the start angle. Angles that differ by
// whole turns give a single point.
PointPath gkArcPath(const Box& box, ArcAngles angles);

inline constexpr int32_t kWholeEllipseRadius = -1;

// A rectangle (4 points), a rounded one (16) or, with kWholeEllipseRadius, the ellipse in the box (13).
// The caller closes the path.
PointPath gkRoundRectPath(const Box& box, int32_t radius);

// The arc as the points of one quadratic spline run, from the end angle back to the start angle. Larger
// radii, counted in units of `curveStep`, get more points.
std::vector<Point> gkEllipsePolygon(const EllipseAxes& ellipse, ArcAngles angles, int maxPoints,
                                    int32_t curveStep);
// The same into `points`, which holds at least maxPoints and kFewestSplinePoints; gives how many it wrote.
size_t gkEllipsePolygon(std::span<Point> points, const EllipseAxes& ellipse, ArcAngles angles, int maxPoints,
                        int32_t curveStep);
// An arc's polygon has at least its two ends and one point between.
inline constexpr int kFewestSplinePoints = 3;
