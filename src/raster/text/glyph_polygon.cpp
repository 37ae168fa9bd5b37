#include "raster/text/glyph_polygon.h"

#include <algorithm>
#include <cstdlib>

#include "raster/path/sweep.h"

namespace {

constexpr int kMaxBisections = 10;

class Flattener {
public:
    // Under a pen hundreds of pixels wide a coarser outline does not show.
    Flattener(const Box& window, int32_t reach)
        : origin_(window.First()),
          near_(window.Inflated(reach, reach)),
          tolerance_(std::max(kOnePixel / 4, reach)) {}

    GlyphContour Flatten(PathView subPath) {
        vctEdgeMove(subPath.points.front());
        ForEachSegment(subPath, [this](const PathSegment& segment) {
            switch (segment.kind) {
                case PathSegment::Kind::Line: return vctEdgeLine(segment.points.back());
                case PathSegment::Kind::Cubic: return vctEdgeCubic(segment.AsCubic());
                case PathSegment::Kind::QuadraticRun:
                    return ForEachQuadraticPiece(segment.points,
                                                 [this](const auto& piece) { vctEdgeQuadratic(piece); });
            }
        });
        if (subPath.points.back() != subPath.points.front()) vctEdgeLine(subPath.points.front());
        return std::move(contour_);
    }

private:
    void vctEdgeMove(Point to) {
        contour_ = {};
        vctEdgeLine(to);
    }

    void vctEdgeLine(Point to) {
        const auto inPicture = [](double subpixels, int32_t origin) {
            return subpixels / kOnePixel + 0.5 - origin;
        };
        contour_.push_back({inPicture(to.x, origin_.x), inPicture(to.y, origin_.y)});
    }

    void vctEdgeQuadratic(const QuadraticCurve& curve, int depth = 0) {
        const Point left = MidpointOf(curve[0], curve[1]);
        const Point right = MidpointOf(curve[1], curve[2]);
        const Point middle = MidpointOf(left, right);
        if (!NeedsSplit(curve, middle - curve[1], tolerance_, depth)) return ControlPolygon(curve);
        vctEdgeQuadratic({curve[0], left, middle}, depth + 1);
        vctEdgeQuadratic({middle, right, curve[2]}, depth + 1);
    }

    // Cut in three first, as the middle of an S-shaped curve can lie where that of a straight one would.
    void vctEdgeCubic(const CubicCurve& curve) {
        const auto thirds = gkSplitCubicThirds(curve);
        for (size_t at = 0; at + 3 < thirds.size(); at += 3) {
            BisectCubic({thirds[at], thirds[at + 1], thirds[at + 2], thirds[at + 3]}, 0);
        }
    }

    void BisectCubic(const CubicCurve& curve, int depth) {
        const Point first = MidpointOf(curve[0], curve[1]);
        const Point inner = MidpointOf(curve[1], curve[2]);
        const Point last = MidpointOf(curve[2], curve[3]);
        const Point left = MidpointOf(first, inner);
        const Point right = MidpointOf(inner, last);
        const Point middle = MidpointOf(left, right);
        if (!NeedsSplit(curve, middle - inner, tolerance_ / 2, depth)) return ControlPolygon(curve);
        BisectCubic({curve[0], first, left, middle}, depth + 1);
        BisectCubic({middle, right, last, curve[3]}, depth + 1);
    }

    bool NeedsSplit(std::span<const Point> curve, Point error, int64_t tolerance, int depth) const {
        if (std::max(std::abs(int64_t{error.x}), std::abs(int64_t{error.y})) <= tolerance) return false;
        const Box box = grPointsBoundingBox(curve);
        return depth < kMaxBisections &&
               gkRectsIntersect(Box::Between(PixelOf(box.First()), PixelOf(box.Last())), near_);
    }

    void ControlPolygon(std::span<const Point> curve) {
        for (Point point : curve.subspan(1)) vctEdgeLine(point);
    }

    Point origin_;
    Box near_;
    int32_t tolerance_;  // 24.8.
    GlyphContour contour_;
};

}  // namespace

std::vector<GlyphContour> vctFlattenOutline(PathView path, const Box& window, int32_t reach) {
    Flattener flattener(window, reach);
    std::vector<GlyphContour> contours;
    ForEachSubPath(path, [&](PathView subPath) { contours.push_back(flattener.Flatten(subPath)); });
    return contours;
}

std::vector<PointPath> vctSweptOutlines(PathView path, Point offset) {
    std::vector<PointPath> outlines;
    const auto add = [&](std::vector<PointPath> more) {
        std::ranges::move(more, std::back_inserter(outlines));
    };
    const auto addLine = [&](Point from, Point to) {
        if (from == to) return;
        outlines.push_back(
            {{from, from + offset, to + offset, to}, {kPathMove, kPathLine, kPathLine, kPathLine}});
    };
    ForEachSubPath(path, [&](PathView subPath) {
        ForEachSegment(subPath, [&](const PathSegment& segment) {
            if (segment.kind == PathSegment::Kind::Line) {
                addLine(segment.points.front(), segment.points.back());
            } else if (segment.kind == PathSegment::Kind::Cubic) {
                add(grSweepCubic(segment.AsCubic(), offset));
            } else {
                ForEachQuadraticPiece(segment.points,
                                      [&](const auto& piece) { add(grSweepQuadratic(piece, offset)); });
            }
        });
        addLine(subPath.points.back(), subPath.points.front());
    });
    return outlines;
}
