/*
 * Bends a path by sending its points through a stack of warps. grWarpPath refines the path if
 * asked, swaps the control points of cubics for points on the curve, warps all points and then
 * turns the inner ones back into control points, so the order of these steps matters. Refining
 * builds a new path segment by segment, and each helper adds only what follows the point already
 * written.
 */
#include "raster/path/warp.h"

#include <algorithm>

namespace {

// (weight * p + q) / (weight + 1)
Point Towards(Point p, Point q, int64_t weight) {
    return SaturatedPoint((weight * p.x + q.x) / (weight + 1), (weight * p.y + q.y) / (weight + 1));
}

// Rounds to the nearest, halves up: from 0 towards 10 gives 12 >> 2 = 3, from 10 towards 0 gives
// 32 >> 2 = 8.
Point QuarterWay(Point p, Point q) {
    return SaturatedPoint((3 * int64_t{p.x} + q.x + 2) >> 2, (3 * int64_t{p.y} + q.y + 2) >> 2);
}

void AddLineAsCubic(PointPath& out, Point from, Point to) {
    out.CubicTo(Towards(from, to, 2), Towards(to, from, 2), to);
}

// One step of corner cutting, which splits each piece of the run at its middle.
void AddRefinedRun(PointPath& out, std::span<const Point> run) {
    const size_t end = run.size() - 1;
    // A run of n control points becomes one of 2n, whose joints stay implied as midpoints. The
    // start flag keeps it apart from a run just before it.
    out.Add(MidpointOf(run[0], run[1]), kPathQuadStart);
    for (size_t control = 2; control < end; ++control) {
        out.Add(QuarterWay(run[control - 1], run[control]), kPathQuad);
        out.Add(QuarterWay(run[control], run[control - 1]), kPathQuad);
    }
    out.Add(MidpointOf(run[end - 1], run[end]), kPathQuad);
    out.Add(run[end], kPathQuad);
}

void AddRefined(PointPath& out, const PathSegment& segment) {
    switch (segment.kind) {
        case PathSegment::Kind::Line: return AddLineAsCubic(out, segment.points[0], segment.points[1]);
        case PathSegment::Kind::QuadraticRun: return AddRefinedRun(out, segment.points);
        case PathSegment::Kind::Cubic:
            const auto thirds = gkSplitCubicThirds(segment.AsCubic());
            for (Point point : std::span(thirds).subspan(1)) out.Add(point, kPathCubic);
    }
}

// Replaces the two inner points of every cubic by `inner` of the curve, taken from either end.
void ReplaceInnerPoints(PointPath& path, int32_t (*inner)(int64_t, int64_t, int64_t, int64_t)) {
    ForEachSubPath(path, [&](PathView subPath) {
        ForEachSegment(subPath, [&](const PathSegment& segment) {
            if (segment.kind != PathSegment::Kind::Cubic) return;
            const auto [a, b, c, d] = segment.AsCubic();
            // The views look into path.points itself, so the distance between the pointers is the
            // index to write to. The four points were copied first, so the first write cannot
            // disturb the second.
            const size_t start = segment.points.data() - path.points.data();
            path.points[start + 1] = {inner(a.x, b.x, c.x, d.x), inner(a.y, b.y, c.y, d.y)};
            path.points[start + 2] = {inner(d.x, c.x, b.x, a.x), inner(d.y, c.y, b.y, a.y)};
        });
    });
}

}  // namespace

PointPath grRefinePath(PathView path, bool closed) {
    PointPath out;
    ForEachSubPath(path, [&](PathView subPath) {
        const Point first = subPath.points.front();
        const Point last = subPath.points.back();
        out.MoveTo(first);
        ForEachSegment(subPath, [&](const PathSegment& segment) { AddRefined(out, segment); });
        // The closing edge has no segment of its own, so it must be written out to be able to
        // bend.
        if (closed && last != first) AddLineAsCubic(out, last, first);
    });
    return out;
}

void grWarpPoints(const WarpStack& stack, std::span<Point> points) {
    std::for_each(stack.rbegin(), stack.rend(), [&](const WarpNode& node) {
        if (node.callback) {
            for (Point& point : points) node.callback(point);
        }
        // Without hasMatrix the saved matrix is the identity, and the step would change nothing.
        if (node.hasMatrix) grTransformPoints(points, node.saved);
    });
}

void grWarpPath(const WarpStack& stack, PointPath& path, bool closed, bool rewrite) {
    if (rewrite) path = grRefinePath(path, closed);
    // A warp is meant for points on the curve, which control points are not.
    ReplaceInnerPoints(path, gkCubicAtThird);
    grWarpPoints(stack, path.points);
    // Flags and point count have not changed since the first pass, so this finds the same cubics.
    // Control points of quadratic runs are warped as they are.
    ReplaceInnerPoints(path, gkCubicCtlThird);
}
