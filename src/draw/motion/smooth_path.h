// Paths whose vertices may be smooth. A smooth vertex is the control point of a quadratic curve, which
// runs from neighbour to neighbour, or only half-way to a neighbour that is smooth too.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/geometry.h"

struct PathVertex {
    Point point;
    bool smooth = false;
};

// From a title's list of x, y pairs and its list of flags. A point without a flag is a corner.
std::vector<PathVertex> PathVerticesOf(std::span<const int32_t> coordinates,
                                       std::span<const int32_t> smoothFlags);

// Start, control point, end.
using VertexCurve = std::array<Point, 3>;

// The curve of vertex `index`. Nothing is smooth at the two ends of an open path.
bool IsCurvedVertex(std::span<const PathVertex> vertices, size_t index, bool closed);
VertexCurve CurveOfVertex(std::span<const PathVertex> vertices, size_t index, bool closed);

Point pathBezierPoint(const VertexCurve& curve, double t);

// The points at t = 0, 1/8 ... 7/8.
constexpr size_t kPointsPerCurve = 8;
std::array<Point, kPointsPerCurve> pathFlattenBezier(const VertexCurve& curve);

// The path as straight pieces.
std::vector<Point> pathFlattenPolygon(std::span<const PathVertex> vertices, bool closed);
