/*
 * Keeps a path as x, y pairs in eighths of a pixel and turns them into pixels for each drawing,
 * hit test and bounds query. Drawing and trackers go through DevicePath, which makes lines and
 * quadratic curves of the vertices; hit tests flatten the same vertices into straight segments.
 * Handles are numbered from 1, so handle n is point n - 1 of the list. The polygon reuses all of
 * this and differs through IsClosed, its filling and its own hit test.
 */
#include "model/shapes/polyline.h"

#include <algorithm>

#include "core/object/archive.h"
#include "model/shapes/line_geometry.h"
#include "model/shapes/shape_drawing.h"

namespace {

constexpr Rect kBoundsOfNoPoints{32767, 32767, -32767, -32767};

// Pixels around the path that are repainted with it, for the spikes of sharp corners.
constexpr int32_t kCornerMargin = 10;

// From vertices in eighths to what the device draws, in pixels.
PointPath DevicePath(std::vector<PathVertex> vertices, bool closed) {
    // A path that was ended with a double click has its last point twice.
    if (vertices.size() > 2 && vertices.back().point == vertices[vertices.size() - 2].point)
        vertices.pop_back();
    PointPath path;
    // A corner adds one line point. A smooth vertex adds a line to where its curve starts, then
    // the control point and the end point, both flagged as quadratic.
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!IsCurvedVertex(vertices, i, closed)) {
            path.LineTo(ToPixels(vertices[i].point));
            continue;
        }
        const auto [start, control, end] = CurveOfVertex(vertices, i, closed);
        path.LineTo(ToPixels(start));
        path.Add(ToPixels(control), kPathQuad);
        path.Add(ToPixels(end), kPathQuad);
    }
    // Whichever branch ran first added its point with LineTo, but a path has to begin with a move.
    if (!path.flags.empty()) path.flags[0] = kPathMove;
    return path;
}

// Flattens in eighths and rounds to pixels only afterwards, so that the curves are not computed
// from coarsened points.
std::vector<Point> FlattenedPixels(const std::vector<PathVertex>& vertices, bool closed) {
    std::vector<Point> points = pathFlattenPolygon(vertices, closed);
    for (Point& point : points) point = ToPixels(point);
    return points;
}

// Of two points or more.
LineTips TipsOf(std::span<const Point> points) {
    // Each tip is an end point and the direction out of the path there: for (0,0), (10,0) the
    // directions are (-10,0) and (10,0).
    return {points[0], points[0] - points[1], points.back(), points.back() - points[points.size() - 2]};
}

}  // namespace

const PropertyTable& ShapePolyLINE::GetPropTable() const {
    static const PropertyTable table = DrawOBJ::GetPropTable().With({
        {"Path", &ShapePolyLINE::path},
        {"End", &ShapePolyLINE::end},
        {"CurveFlag", &ShapePolyLINE::curveFlag, Since(1, 5)},
    });
    return table;
}

void ShapePolyLINE::Serialize(ScriptARCHIVE& archive) {
    DrawOBJ::Serialize(archive);
    // There must be one flag for each point. If a loaded path of 6 numbers does not come with
    // exactly 3 flags, it gets 3 zeros, which makes every vertex a plain corner.
    if (archive.IsLoading() && path.size() != 2 * curveFlag.size())
        curveFlag = std::vector<int32_t>(PointCount());
}

void ShapePolyLINE::ConvertOldUnits() {
    for (int32_t& coordinate : path) coordinate = ToEighths(coordinate);
}

std::vector<Point> ShapePolyLINE::PixelPoints() const {
    std::vector<Point> points(PointCount());
    for (size_t i = 0; i < points.size(); ++i) points[i] = ToPixels(ptGet(path, i));
    return points;
}

PointPath ShapePolyLINE::BuildPath() const {
    return DevicePath(Vertices(), IsClosed());
}

// Covers the stored points, including the control points of smooth vertices, so the box can be
// larger than the visible curve.
Rect ShapePolyLINE::GetBoundRect() const {
    if (PointCount() == 0) return kBoundsOfNoPoints;
    const Box box = grPointsBoundingBox(PixelPoints());
    return Rect::Between(box.First(), box.Last());
}

Rect ShapePolyLINE::GetInvalidRect() const {
    if (PointCount() == 0) return DrawOBJ::GetInvalidRect();
    Rect area = GetBoundRect().Inflated(1, 1);
    // Room is made for the largest arrowhead whatever `end` says. A single point has no direction,
    // and TipsOf would read past it.
    if (PointCount() > 1) area = TipsOf(PixelPoints()).WithArrowheads(area, kLargestArrow);
    // A pen 6 wide gives 3 + 10 = 13 pixels on each side.
    const int32_t margin = GetPenWidth() / 2 + kCornerMargin;
    return area.Inflated(margin, margin);
}

void ShapePolyLINE::GetBounds(BoundsRECORD& record) const {
    DescribeBox(GetBoundRect(), record);
    // pointIndex is read here, not filled in: the caller sets it to ask for one point along with
    // the box.
    if (HasHandle(record.pointIndex)) record.point = GetHandlePoint(record.pointIndex);
}

void ShapePolyLINE::SetBounds(const BoundsRECORD& record) {
    // An index of 0 or less stretches the whole path to the record's box; an index that names a
    // handle moves that point alone.
    if (record.pointIndex <= 0) StretchTo(record);
    if (HasHandle(record.pointIndex)) ptSet(path, record.pointIndex - 1, ToEighths(record.point));
    ReleaseBitmaps();
}

void ShapePolyLINE::Offset(Point by) {
    for (size_t i = 0; i < PointCount(); ++i) ptSet(path, i, ptGet(path, i) + ToEighths(by));
}

void ShapePolyLINE::ScaleAbout(const Scaling& scaling) {
    for (size_t i = 0; i < PointCount(); ++i) ptSet(path, i, scaling.OfStored(ptGet(path, i)));
}

bool ShapePolyLINE::IntersectsRect(const Rect& rect) const {
    const std::vector<Point> points = FlattenedPixels(Vertices(), false);
    const auto hits = [&](Point from, Point to) { return geoLineHitsRect(from, to, ValidLineType(), rect); };
    // Treats each pair of neighbours as a segment and stops at the first hit. With fewer than two
    // points there is no pair, so the answer is false.
    return std::ranges::adjacent_find(points, hits) != points.end();
}

bool ShapePolyLINE::IsInsideRect(const Rect& rect) const {
    // Testing the points is enough for curves too, since a quadratic curve stays within the hull
    // of its control points. A path without points counts as inside.
    return std::ranges::all_of(PixelPoints(), [&](Point point) { return rect.Contains(point); });
}

Point ShapePolyLINE::GetHandlePoint(int handle) const {
    return HasHandle(handle) ? ToPixels(ptGet(path, handle - 1)) : kNowhere;
}

HandleCursor ShapePolyLINE::GetHandleCursor(int handle) const {
    return HasHandle(handle) ? HandleCursor::Cross : HandleCursor::None;
}

void ShapePolyLINE::MoveHandle(int handle, Point by) {
    if (!HasHandle(handle)) return;
    ptSet(path, handle - 1, ptGet(path, handle - 1) + ToEighths(by));
    ReleaseBitmaps();
}

void ShapePolyLINE::Draw(WinDC& device, DrawPass pass, EditMarks) {
    // TipsOf needs two points.
    if (PointCount() < 2) return;
    drawPathShape(device, BuildPath(), OutlinePen(pass), false);
    TipsOf(PixelPoints()).DrawArrowheads(device, end, OutlinePen(pass));
}

void ShapePolyLINE::DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) {
    PointPath moved = BuildPath();
    for (Point& point : moved.points) point += by;
    // Closing a single segment would draw it twice, and so rub it out.
    drawPathShape(device, std::move(moved), MoveTrackerPen(gray, mode), IsClosed() && PointCount() > 2);
}

void ShapePolyLINE::DrawTracker(WinDC& device, int handle, Point by) {
    // Works on a copy, so the stored path stays as it is until MoveHandle is called.
    std::vector<PathVertex> vertices = Vertices();
    if (HasHandle(handle)) vertices[handle - 1].point += ToEighths(by);
    drawPathShape(device, DevicePath(std::move(vertices), IsClosed()), HandleTrackerPen(), IsClosed());
}

bool ShapePOLYGON::IntersectsRect(const Rect& rect) const {
    // Limits the test to the part of the rectangle that meets the polygon's box; when nothing is
    // left, the polygon need not be flattened.
    const Rect area = platform::Region(rect).Bounds().Intersected(GetBoundRect());
    return !area.Empty() && PolygonHitsRect(FlattenedPixels(Vertices(), true), area);
}

void ShapePOLYGON::Draw(WinDC& device, DrawPass pass, EditMarks) {
    if (PointCount() < 2) return;
    PointPath outline = BuildPath();
    // Alternate filling leaves areas that the outline encloses twice empty, like the middle of a
    // five-pointed star drawn in one stroke. The fill comes first so that the outline lies on top
    // of it.
    fillDrawArea(device, InteriorOf(*this, pass), outline, FillRule::Alternate);
    drawPathShape(device, std::move(outline), OutlinePen(pass), true);
}
