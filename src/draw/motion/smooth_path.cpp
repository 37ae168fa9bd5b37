/*
 * Turns lists of coordinates and flags into vertices, and these into straight pieces. A vertex
 * that counts as curved is sampled along a quadratic curve, while the others pass through as they
 * are. Consecutive curves join because each one leaves its end point to whatever follows.
 */
#include "draw/motion/smooth_path.h"

#include "raster/math/fixed.h"

namespace {

// Where a curve around `vertex` meets the way to its neighbour.
Point CurveEndTowards(std::span<const PathVertex> vertices, size_t vertex, size_t neighbour, bool closed) {
    const Point other = vertices[neighbour].point;
    if (!IsCurvedVertex(vertices, neighbour, closed)) return other;
    return Rect::Between(vertices[vertex].point, other).Center();
}

Point Interpolate(Point from, Point to, double t) {
    // The difference is taken in double, as that of two far-apart int32_t values could overflow.
    return HalfUpPoint(from.x + (double(to.x) - from.x) * t, from.y + (double(to.y) - from.y) * t);
}

}  // namespace

std::vector<PathVertex> PathVerticesOf(std::span<const int32_t> coordinates,
                                       std::span<const int32_t> smoothFlags) {
    std::vector<PathVertex> vertices(coordinates.size() / 2);
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {{coordinates[2 * i], coordinates[2 * i + 1]},
                       i < smoothFlags.size() && smoothFlags[i] != 0};
    }
    return vertices;
}

bool IsCurvedVertex(std::span<const PathVertex> vertices, size_t index, bool closed) {
    return vertices[index].smooth && (closed || (index > 0 && index + 1 < vertices.size()));
}

VertexCurve CurveOfVertex(std::span<const PathVertex> vertices, size_t index, bool closed) {
    const size_t count = vertices.size();
    // Adding count first keeps the unsigned index from going below 0: vertex 0 of 4 has vertex 3
    // before it.
    return {CurveEndTowards(vertices, index, (index + count - 1) % count, closed), vertices[index].point,
            CurveEndTowards(vertices, index, (index + 1) % count, closed)};
}

Point pathBezierPoint(const VertexCurve& curve, double t) {
    // Blending twice gives the curve: (0, 0), (8, 0), (8, 8) at 0.5 give (4, 0) and (8, 4), then
    // (6, 2).
    return Interpolate(Interpolate(curve[0], curve[1], t), Interpolate(curve[1], curve[2], t), t);
}

std::array<Point, kPointsPerCurve> pathFlattenBezier(const VertexCurve& curve) {
    std::array<Point, kPointsPerCurve> points;
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = pathBezierPoint(curve, double(i) / kPointsPerCurve);
    return points;
}

std::vector<Point> pathFlattenPolygon(std::span<const PathVertex> vertices, bool closed) {
    // There and back again, with the smooth flags ignored.
    if (closed && vertices.size() == 2) return {vertices[0].point, vertices[1].point, vertices[0].point};
    std::vector<Point> points;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!IsCurvedVertex(vertices, i, closed)) {
            points.push_back(vertices[i].point);
            continue;
        }
        // The curves next to the ends of an open path leave out their point nearest to that end.
        const bool nextToFirst = !closed && i == 1;
        const bool nextToLast = !closed && i + 2 == vertices.size();
        const auto curve = pathFlattenBezier(CurveOfVertex(vertices, i, closed));
        // An open path's ends are pushed as corners, and the first curve's point at t = 0 would
        // repeat the start. Three vertices with a smooth middle give 1 + 6 + 1 points.
        points.insert(points.end(), curve.begin() + nextToFirst, curve.end() - nextToLast);
    }
    return points;
}
