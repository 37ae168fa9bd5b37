#include "model/shapes/pie.h"

#include <cmath>

#include "draw/motion/track.h"
#include "model/shapes/shape_drawing.h"

namespace {

using std::numbers::pi;

// How far out the angle handles sit. They differ so that the two never cover each other.
constexpr double kStartHandleReach = 0.97;
constexpr double kEndHandleReach = 0.93;

enum class Closing { Open, ThroughCentre };

// In pixels.
PointPath SectorPath(const Rect& stored, double startAngle, double endAngle, Closing closing) {
    const Rect box = stored.Normalized();
    PointPath path = gkArcPath(CornersOf(box), {geoRadiansToAngle(startAngle), geoRadiansToAngle(endAngle)});
    const Point centre = SaturatedPoint(FloorDiv(int64_t{box.left} + box.right, 2),
                                        FloorDiv(int64_t{box.top} + box.bottom, 2));
    if (closing == Closing::ThroughCentre) path.LineTo(centre);
    for (Point& point : path.points) point = ToPixels(point);
    return path;
}

bool IsAngleHandle(int handle) {
    return handle == ShapePIE::kStartHandle || handle == ShapePIE::kEndHandle;
}

}  // namespace

int32_t geoRadiansToAngle(double radians) {
    return Truncate32(radians * 180 * std::numbers::inv_pi * kOneDegree);
}

const PropertyTable& ShapePIE::GetPropTable() const {
    static const PropertyTable table = ShapeRECT::GetPropTable().With({
        {"StartAng", &ShapePIE::startAng, {.nameId = 20544}},
        {"EndAng", &ShapePIE::endAng, {.nameId = 20545}},
    });
    return table;
}

Rect ShapePIE::GetInvalidRect() const {
    const int32_t margin = GetPenWidth() / 2;
    return CornersOf(PixelBox()).AsRect().Inflated(margin, margin);
}

void ShapePIE::GetBounds(BoundsRECORD& record) const {
    ShapeRECT::GetBounds(record);
    record.startAngle = startAng;
    record.endAngle = endAng;
}

void ShapePIE::SetBounds(const BoundsRECORD& record) {
    ShapeRECT::SetBounds(record);
    startAng = record.startAngle;
    endAng = record.endAngle;
    ReleaseBitmaps();
}

bool ShapePIE::Spans(double angle) const {
    return endAng > startAng ? angle > startAng && angle < endAng : angle > startAng || angle < endAng;
}

// Above 0, up to 2 pi.
double ShapePIE::AngleOf(Point point) const {
    const Rect box = PixelBox();
    const Point away = point - box.Center();
    return 2 * pi - geoAngle(double(away.y) * box.Width(), double(away.x) * box.Height());
}

bool ShapePIE::ContainsPoint(Point point) const {
    const Rect box = PixelBox();
    if (!box.Contains(point)) return false;
    if (point == box.Center()) return true;
    const double angle = AngleOf(point);
    const Point away = point - box.Center();
    const Point rim = TruncatedPoint(std::cos(angle) * box.Width() / 2, std::sin(angle) * box.Height() / 2);
    return Spans(angle) && std::hypot(away.x, away.y) < std::hypot(rim.x, rim.y);
}

// Judged by the rectangle's corner that faces the centre.
bool ShapePIE::IntersectsRect(const Rect& rect) const {
    const Point away = rect.Center() - ToPixels(bounds.Center());
    const bool useTop = away.y >= 0;
    const bool useLeft = useTop ? away.x >= 0 : away.x > 0;
    return ContainsPoint({useLeft ? rect.left : rect.right, useTop ? rect.top : rect.bottom});
}

Rect ShapePIE::pieQuadrantRect(double angle) const {
    const Rect box = PixelBox();
    const bool upper = angle >= 0 && angle <= pi;
    const bool left = angle > pi / 2 && angle <= 3 * pi / 2;
    return Rect::Between(box.Center(), {left ? box.left : box.right, upper ? box.top : box.bottom})
        .Normalized();
}

// The quarters that the sector reaches into.
Rect ShapePIE::pieExtentRect() const {
    Rect extent = pieQuadrantRect(startAng).United(pieQuadrantRect(endAng));
    for (const double diagonal : {pi / 4, 3 * pi / 4, 5 * pi / 4, 7 * pi / 4}) {
        if (Spans(diagonal)) extent = extent.United(pieQuadrantRect(diagonal));
    }
    return extent;
}

bool ShapePIE::IsInsideRect(const Rect& rect) const {
    const Rect extent = pieExtentRect();
    return extent.Intersected(rect) == extent;
}

Point ShapePIE::GetHandlePoint(int handle) const {
    if (!IsAngleHandle(handle)) return ShapeRECT::GetHandlePoint(handle);
    const double angle = handle == kStartHandle ? startAng : endAng;
    const double reach = (handle == kStartHandle ? kStartHandleReach : kEndHandleReach) / 2;
    const Rect box = PixelBox();
    return TruncatedPoint(box.Center().x + box.Width() * reach * std::cos(angle),
                          box.Center().y - box.Height() * reach * std::sin(angle));
}

HandleCursor ShapePIE::GetHandleCursor(int handle) const {
    return IsAngleHandle(handle) ? HandleCursor::Cross : ShapeRECT::GetHandleCursor(handle);
}

// The centre has no angle, so a handle that is dropped there stays as it was.
double ShapePIE::AngleAfterDrag(int handle, Point by) const {
    const Point dropped = GetHandlePoint(handle) + by;
    if (dropped != PixelBox().Center()) return AngleOf(dropped);
    return handle == kStartHandle ? startAng : endAng;
}

void ShapePIE::MoveHandle(int handle, Point by) {
    if (!IsAngleHandle(handle)) return ShapeRECT::MoveHandle(handle, by);
    (handle == kStartHandle ? startAng : endAng) = AngleAfterDrag(handle, by);
    ReleaseBitmaps();
}

void ShapePIE::Draw(WinDC& device, DrawPass pass, EditMarks) {
    PointPath path = SectorPath(bounds, startAng, endAng, Closing::ThroughCentre);
    if (HasArea()) fillDrawArea(device, InteriorOf(*this, pass), path, FillRule::Alternate);
    drawPathShape(device, std::move(path), OutlinePen(pass), true);
}

void ShapePIE::DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const {
    drawPathShape(device, SectorPath(stored, startAng, endAng, Closing::ThroughCentre), pen, true);
}

void ShapePIE::DrawTracker(WinDC& device, int handle, Point by) {
    if (!IsAngleHandle(handle)) return ShapeRECT::DrawTracker(device, handle, by);
    const double start = handle == kStartHandle ? AngleAfterDrag(handle, by) : startAng;
    const double end = handle == kEndHandle ? AngleAfterDrag(handle, by) : endAng;
    drawPathShape(device, SectorPath(bounds, start, end, Closing::ThroughCentre), HandleTrackerPen(), true);
}

void ShapeARC::Draw(WinDC& device, DrawPass pass, EditMarks) {
    drawPathShape(device, SectorPath(bounds, startAng, endAng, Closing::Open), OutlinePen(pass), false);
}
