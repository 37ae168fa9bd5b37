// The point path, which every vector operation of the kernel takes: points, each with a flag byte that
// says how the path reaches it. The first point is a move whatever its flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/math/bezier.h"
#include "raster/math/box.h"

inline constexpr uint8_t kPathLine = 2;
inline constexpr uint8_t kPathCubic = 4;  // This point and the next are control points; the third ends it.
inline constexpr uint8_t kPathMove = 6;
// A quadratic spline run: control points, with the curve passing midway between each two, and last the
// end point. kPathQuadStart on the first point tells a run from the one just before it.
inline constexpr uint8_t kPathQuad = 8;
inline constexpr uint8_t kPathQuadStart = 10;
inline constexpr uint8_t kPathFlagMask = 0x0E;

enum class FillRule : uint8_t { Alternate = 0, Winding = 1 };

// Titles and drivers give the rule as a number.
constexpr FillRule FillRuleFrom(int32_t number) {
    return number == 0 ? FillRule::Alternate : FillRule::Winding;
}

// What the maker of a path knows of its shape, which spares the scan converter asking its points.
enum class PathForm : uint8_t {
    Unknown = 0,
    // One sub-path whose points, taken in turn, go down once and up once in y on their way round (or stay
    // level). A mapping to the device keeps this, as it keeps or reverses the order of every y at once; a
    // rotation need not. Its rows are taken as pairs of crossings, as far as the curves between the points
    // keep to that.
    MonotoneLoop = 1,
};

// A path that someone else owns. Points without a flag byte are line points.
struct PathView {
    std::span<const Point> points;
    std::span<const uint8_t> flags;

    size_t Size() const { return points.size(); }
    uint8_t Flag(size_t index) const {
        return index < flags.size() ? flags[index] & kPathFlagMask : kPathLine;
    }
    PathView Slice(size_t first, size_t count) const {
        return {points.subspan(first, count), flags.subspan(std::min(first, flags.size()))};
    }
};

struct PointPath {
    std::vector<Point> points;
    std::vector<uint8_t> flags;  // One for each point.

    static PointPath CopyOf(PathView path);
    operator PathView() const { return {points, flags}; }

    size_t Size() const { return points.size(); }
    void Add(Point point, uint8_t flag) {
        points.push_back(point);
        flags.push_back(flag);
    }
    void MoveTo(Point point) { Add(point, kPathMove); }
    void LineTo(Point point) { Add(point, kPathLine); }
    void CubicTo(Point control1, Point control2, Point end) {
        for (Point point : {control1, control2, end}) Add(point, kPathCubic);
    }
};

// One step of a sub-path.
struct PathSegment {
    enum class Kind : uint8_t { Line, Cubic, QuadraticRun };

    Kind kind = Kind::Line;
    size_t first = 0;               // Index of its start point in the sub-path.
    std::span<const Point> points;  // From the start point to the end point.

    size_t Last() const { return first + points.size() - 1; }
    CubicCurve AsCubic() const { return {points[0], points[1], points[2], points[3]}; }
};

// The segment that leaves point `first`, which is not the sub-path's last. A curve that the end of the
// sub-path cuts short is read as lines.
PathSegment SegmentFrom(PathView subPath, size_t first);

// Calls visit(PathView) for each sub-path; it has at least one point.
template <class Visit>
void ForEachSubPath(PathView path, Visit visit) {
    size_t first = 0;
    for (size_t end = 1; end <= path.Size(); ++end) {
        if (end < path.Size() && path.Flag(end) != kPathMove) continue;
        visit(path.Slice(first, end - first));
        first = end;
    }
}

// Calls visit(const PathSegment&) for each segment of one sub-path, without a closing line.
template <class Visit>
void ForEachSegment(PathView subPath, Visit visit) {
    for (size_t first = 0; first + 1 < subPath.Size();) {
        const PathSegment segment = SegmentFrom(subPath, first);
        visit(segment);
        first = segment.Last();
    }
}

// Calls visit(const QuadraticCurve&) for each piece of a run: start point, control points, end point.
// The points between pieces are `midpoint` of two control points.
template <class Visit>
void ForEachQuadraticPiece(std::span<const Point> run, Visit visit,
                           Point (*midpoint)(Point, Point) = MidpointOf) {
    if (run.empty()) return;
    Point start = run[0];
    for (size_t control = 1; control + 1 < run.size(); ++control) {
        const bool last = control + 2 == run.size();
        const Point end = last ? run.back() : midpoint(run[control], run[control + 1]);
        visit(QuadraticCurve{start, run[control], end});
        start = end;
    }
}

// The least and greatest coordinates; all zero for no points.
Box grPointsBoundingBox(std::span<const Point> points);

// The same, but closer around cubics than their control points are.
Box grPathBoundingBox(PathView path);

// Reverses the points, and the flags between the first and the last.
void gkReversePoints(std::span<Point> points, std::span<uint8_t> flags);

// After gkReversePoints: moves each run's kPathQuadStart to what is now the run's first point.
void gkReverseFlags(std::span<uint8_t> flags);
