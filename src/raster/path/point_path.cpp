/*
 * Reads a flagged path as segments, copies it, measures it and turns its point order round.
 * SegmentFrom chooses a segment by the flag of the point after its start, and ForEachSegment goes
 * on from that segment's last point, so neighbours share a point. The path's box is gathered
 * through these walks, while the points' box ignores flags.
 */
#include "raster/path/point_path.h"

#include <algorithm>

PointPath PointPath::CopyOf(PathView path) {
    // Flag masks each byte and supplies kPathLine where the view runs short, so the copy has a
    // flag for each point.
    PointPath copy{{path.points.begin(), path.points.end()}, std::vector<uint8_t>(path.Size())};
    for (size_t i = 0; i < path.Size(); ++i) copy.flags[i] = path.Flag(i);
    return copy;
}

PathSegment SegmentFrom(PathView subPath, size_t first) {
    const auto upTo = [&](PathSegment::Kind kind, size_t last) {
        return PathSegment{kind, first, subPath.points.subspan(first, last - first + 1)};
    };
    const size_t size = subPath.Size();
    const uint8_t flag = subPath.Flag(first + 1);
    if (flag == kPathCubic && first + 3 < size) return upTo(PathSegment::Kind::Cubic, first + 3);
    if ((flag == kPathQuad || flag == kPathQuadStart) && first + 2 < size) {
        // A new kPathQuadStart ends the run: with flags 6, 10, 8, 8, 10, 8 the run from point 0
        // stops at point 3, where the next begins.
        size_t last = first + 2;
        while (last + 1 < size && subPath.Flag(last + 1) == kPathQuad) ++last;
        return upTo(PathSegment::Kind::QuadraticRun, last);
    }
    return upTo(PathSegment::Kind::Line, first + 1);
}

Box grPointsBoundingBox(std::span<const Point> points) {
    if (points.empty()) return {};
    Box box = Box::Between(points[0], points[0]);
    for (Point point : points) box = box.Including(point);
    return box;
}

Box grPathBoundingBox(PathView path) {
    if (path.points.empty()) return {};
    Box box = Box::Between(path.points[0], path.points[0]);
    const auto include = [&](std::span<const Point> points) {
        for (Point point : points) box = box.Including(point);
    };
    ForEachSubPath(path, [&](PathView subPath) {
        // A sub-path of one point has no segment and would otherwise be missed.
        include(subPath.points.first(1));
        ForEachSegment(subPath, [&](const PathSegment& segment) {
            if (segment.kind == PathSegment::Kind::Cubic) {
                include(gkSplitCubicThirds(segment.AsCubic()));
            } else {
                include(segment.points);
            }
        });
    });
    return box;
}

void gkReversePoints(std::span<Point> points, std::span<uint8_t> flags) {
    std::ranges::reverse(points);
    if (flags.size() > 2) std::ranges::reverse(flags.subspan(1, flags.size() - 2));
}

void gkReverseFlags(std::span<uint8_t> flags) {
    bool afterRunStart = false;
    for (uint8_t& flag : flags) {
        const bool isRunStart = flag == kPathQuadStart;
        if (isRunStart) {
            flag = kPathQuad;
        } else if (flag == kPathQuad && afterRunStart) {
            flag = kPathQuadStart;
        }
        afterRunStart = isRunStart;
    }
}
