/*
 * Draws the body of a wide pen's line by filling shapes, one set for each parallel stroke of the
 * pen. The constructor fixes the strokes' device offsets, so the mapping has to stay the same
 * while the object is in use. A sub-path is mapped to 24.8 device points, then walked segment by
 * segment with the nearest distinct points on both sides, from which the corners at the joints are
 * worked out. Straight segments become snapped quadrilaterals; curves become outlines whose edges
 * are curves too. Line ends come last, from the logical points, on open sub-paths.
 */
#include "raster/stroke/wide_stroker.h"

#include <algorithm>

#include "raster/device/mapping.h"
#include "raster/stroke/line_ends.h"
#include "raster/stroke/segment_quad.h"

namespace {

// The first of the points that differs from `from`.
std::optional<Point> grNextDistinctPoint(std::span<const Point> points, Point from) {
    const auto found = std::ranges::find_if(points, [&](Point point) { return point != from; });
    return found == points.end() ? std::nullopt : std::optional(*found);
}

// The last of the points that differs from `from`.
std::optional<Point> grLastDistinctPoint(std::span<const Point> points, Point from) {
    const auto found =
        std::find_if(points.rbegin(), points.rend(), [&](Point point) { return point != from; });
    return found == points.rend() ? std::nullopt : std::optional(*found);
}

// The directions in which the control polygon of a cubic cut in thirds leaves its points 1 to 8.
std::array<Vector2D, 8> grCubicTangents(const CubicCurve& curve) {
    // Differences of the cut curve's control points without their positive factors, as just the
    // direction matters. With p0 = (0,0), p1 = (0,9), p2 = (9,9) and p3 = (9,0), point 1 is (0,3)
    // and point 2 is (1,5); the first entry gives (9,18), nine times their difference.
    const Vector2D p0 = Vector2D::Of(curve[0]), p1 = Vector2D::Of(curve[1]);
    const Vector2D p2 = Vector2D::Of(curve[2]), p3 = Vector2D::Of(curve[3]);
    const Vector2D atFirstThird = p2 * 3 + p3 - p0 * 4;
    const Vector2D atSecondThird = p3 * 4 - p1 * 3 - p0;
    return {p1 + p2 - p0 * 2, atFirstThird,  atFirstThird,     (p3 - p0) * 2 + (p2 - p1) * 3,
            atSecondThird,    atSecondThird, p3 * 2 - p2 - p1, p3 - (p3 == p2 ? p1 : p2)};
}

bool IsStraight(const CubicCurve& curve) {
    const auto [start, control1, control2, end] = curve;
    return (control1 == start && (control2 == start || control2 == end)) ||
           (control1 == end && control2 == end);
}

bool DrawnStraight(const PathSegment& segment) {
    return segment.kind == PathSegment::Kind::Line ||
           (segment.kind == PathSegment::Kind::Cubic && IsStraight(segment.AsCubic()));
}

// Whether the segment that leads from point `index` to the next point that differs from it is drawn
// straight. A closed sub-path goes on with its closing line, then from its start.
bool GoesOnStraight(PathView subPath, size_t index, bool closed) {
    const Point from = subPath.points[index];
    for (; index + 1 < subPath.Size();) {
        const PathSegment segment = SegmentFrom(subPath, index);
        if (grLastDistinctPoint(segment.points, from)) return DrawnStraight(segment);
        index = segment.Last();
    }
    if (!closed) return false;
    return subPath.points.back() != subPath.points.front() || GoesOnStraight(subPath, 0, false);
}

}  // namespace

WideStroker::WideStroker(DeviceCONTEXT& device, const Pen& pen)
    : device_(device),
      pen_(pen),
      strokes_(gkPenOffsets(device, pen.width, CompoundPen::OfKind(pen.style.CompoundKind()))) {}

void WideStroker::Stroke(PathView subPath, bool closed) {
    std::vector<Point> mapped(subPath.points.begin(), subPath.points.end());
    gkLPtoDPFixed(device_, mapped);
    StrokeOnDevice({mapped, subPath.flags}, closed);
    if (!closed) gkDrawLineEnds(device_, subPath.points, pen_);
}

void WideStroker::StrokeOnDevice(PathView subPath, bool closed) {
    const std::span<const Point> points = subPath.points;
    const bool closedByLine = closed && points.back() != points.front();
    Neighbours neighbours;
    if (closed) {
        // For A B C D with a closing line this is D; for A B C A it is C.
        neighbours.previous = grLastDistinctPoint(points, points.front());
        neighbours.previousStraight = closedByLine;
        if (!closedByLine) {
            ForEachSegment(subPath, [&](const PathSegment& segment) {
                if (grLastDistinctPoint(segment.points, segment.points.back()))
                    neighbours.previousStraight = DrawnStraight(segment);
            });
        }
    }

    ForEachSegment(subPath, [&](const PathSegment& segment) {
        const Point end = segment.points.back();
        const std::optional<Point> beforeEnd = grLastDistinctPoint(segment.points, end);
        // A collapsed segment draws nothing and leaves the neighbours as they are, so the joint
        // forms between the segments around it.
        if (!beforeEnd) return;
        // On a curve this can be a control point, which gives the direction in which the path
        // leaves the joint.
        neighbours.next = grNextDistinctPoint(points.subspan(segment.Last()), end);
        if (closed && !neighbours.next) neighbours.next = grNextDistinctPoint(points, end);
        neighbours.nextStraight = GoesOnStraight(subPath, segment.Last(), closed);
        StrokeSegment(segment, neighbours);
        neighbours.previous = beforeEnd;
        neighbours.previousStraight = DrawnStraight(segment);
    });

    if (closedByLine) {
        neighbours.next = grNextDistinctPoint(points, points.front());
        neighbours.nextStraight = GoesOnStraight(subPath, 0, false);
        StrokeLine(points.back(), points.front(), neighbours);
    }
}

void WideStroker::StrokeSegment(const PathSegment& segment, const Neighbours& neighbours) {
    switch (segment.kind) {
        case PathSegment::Kind::Line: return StrokeLine(segment.points[0], segment.points[1], neighbours);
        case PathSegment::Kind::Cubic: return StrokeCubic(segment.AsCubic(), neighbours);
        case PathSegment::Kind::QuadraticRun: return StrokeQuadraticRun(segment.points, neighbours);
    }
}

void WideStroker::StrokeLine(Point from, Point to, const Neighbours& neighbours) {
    if (from == to) return;
    SnapFlags snap{.segment = Alignment::Of(from, to)};
    if (neighbours.previous) snap.previous = Alignment::Of(*neighbours.previous, from);
    if (neighbours.next) snap.next = Alignment::Of(to, *neighbours.next);

    for (DeviceStroke stroke : strokes_) {
        const PathCorner startCorner{neighbours.previous, from, to}, endCorner{from, to, neighbours.next};
        auto start = grJoinCorners(device_, startCorner, {.isStart = true}, stroke, pen_);
        auto end = grJoinCorners(device_, endCorner, {}, stroke, pen_);
        // An upright segment is moved by gkSnapQuad below. A slanting one follows its neighbour
        // only if that is drawn straight, since the edges of curves are not snapped, and only if
        // the two meet on a miter line.
        if (!snap.segment.sameX && !snap.segment.sameY) {
            if (neighbours.previousStraight && MeetOnMiterLine(startCorner, pen_))
                gkSnapSharedEnd(start.outer, start.inner, snap.previous);
            if (neighbours.nextStraight && MeetOnMiterLine(endCorner, pen_))
                gkSnapSharedEnd(end.outer, end.inner, snap.next);
        }
        Quadrilateral corners{start.outer, start.inner, end.inner, end.outer};
        gkSnapQuad(corners, snap);
        // A stroke half a pixel thick can pass between pixel centres and would leave gaps if
        // filled by centres alone; the convex fill also sets a line along each edge.
        if (stroke.IsHairline()) {
            gkFillConvexPolygon(device_, grFixQuad(corners), pen_.ink);
        } else {
            FillInsideQuad(device_, grFixQuad(corners), pen_.ink);
        }
    }
}

void WideStroker::StrokeCubic(const CubicCurve& curve, const Neighbours& neighbours) {
    // DrawnStraight has to agree with this test, because neighbouring lines rely on it to know
    // whether this one is snapped.
    if (IsStraight(curve)) return StrokeLine(curve.front(), curve.back(), neighbours);
    FillCurve(curve, grOffsetCubic(curve), kPathCubic, neighbours);
}

std::array<WideStroker::Guide, 8> WideStroker::grOffsetCubic(const CubicCurve& curve) {
    const auto thirds = SubpixelCubicThirds(curve);
    const auto tangents = grCubicTangents(curve);
    // StrokeCubic has taken out the straight cubics, so when the first control lies on the start
    // the second does not, and the direction is not zero.
    Vector2D in = gkUnitVector(curve[0], curve[1] == curve[0] ? curve[2] : curve[1]);
    std::array<Guide, 8> guides;
    for (size_t i = 0; i < guides.size(); ++i) {
        const Vector2D out = gkUnitVector(tangents[i]);
        guides[i] = Guide::At(thirds[i + 1], in, out);
        // Where a tangent vanishes, the last usable direction carries over to the next guide.
        if (!out.IsZero()) in = out;
    }
    return guides;
}

WideStroker::Guide WideStroker::Guide::At(Point point, Vector2D in, Vector2D out) {
    const Vector2D along = gkUnitVector(in + out);
    return {point, grBisector(in, out).Miter(), along.IsZero() ? out : along};
}

void WideStroker::StrokeQuadraticRun(std::span<const Point> run, const Neighbours& neighbours) {
    // A run is a start, its controls and an end: five points hold three pieces. Collapsed pieces
    // are counted down as well.
    size_t piecesLeft = run.size() - 2;
    std::optional<Point> previous = neighbours.previous;
    ForEachQuadraticPiece(
        run,
        [&](const QuadraticCurve& piece) {
            const auto [start, control, end] = piece;
            const bool isLast = --piecesLeft == 0;
            if (start == control && control == end) return;

            // The piece is cut at its middle, where it runs parallel to its chord.
            const Vector2D chord = gkUnitVector(start, end);
            const Guide guides[] = {
                Guide::At(SubpixelMidpointOf(start, control), gkUnitVector(start, control), chord),
                Guide::At(SubpixelMidpointOf(control, end), chord, gkUnitVector(control, end))};
            FillCurve(piece, guides, kPathQuad, {previous, isLast ? neighbours.next : std::nullopt});
            // Later pieces get no previous neighbour: within a run they meet at the midpoint of
            // two controls, where the tangents agree.
            previous.reset();
        },
        SubpixelMidpointOf);
}

void WideStroker::FillCurve(std::span<const Point> curve, std::span<const Guide> guides, uint8_t flag,
                            const Neighbours& neighbours) {
    const PathCorner start{neighbours.previous, curve.front(), grNextDistinctPoint(curve, curve.front())};
    const PathCorner end{grLastDistinctPoint(curve, curve.back()), curve.back(), neighbours.next};

    // Along the outer edge, across the end, and back along the inner edge.
    const size_t edgePoints = guides.size() + 2;
    // Eight guides of a cubic make 10 points an edge and 20 in all: 1 to 9 are three cubics out,
    // 10 is the line across the end, and 11 to 19 are three cubics back. A quadratic piece has two
    // guides and 8 points.
    PointPath outline{std::vector<Point>(2 * edgePoints), std::vector<uint8_t>(2 * edgePoints, flag)};
    outline.flags[edgePoints] = kPathLine;
    const auto place = [&](size_t index, StrokeCorners corners) {
        outline.points[index] = corners.outer;
        outline.points[outline.Size() - 1 - index] = corners.inner;
    };
    for (DeviceStroke stroke : strokes_) {
        place(0, grJoinCorners(device_, start, {.isStart = true, .curved = true}, stroke, pen_));
        for (size_t i = 0; i < guides.size(); ++i) {
            const Guide& guide = guides[i];
            // The path fill also sets pixels along the edges, so these move in by an amount that
            // depends on direction: a stroke from 150 to -150 becomes 22 to -22 along a
            // horizontal, and about 59.5 to -59.5 at 45 degrees.
            place(i + 1, StrokeCorners::Across(Vector2D::Of(guide.point), guide.miter,
                                               stroke.Narrowed(guide.along)));
        }
        place(edgePoints - 1, grJoinCorners(device_, end, {.curved = true}, stroke, pen_));
        FillOnDevice(device_, outline, pen_.ink);
    }
}
