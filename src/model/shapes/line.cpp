#include "model/shapes/line.h"

#include "model/shapes/line_geometry.h"
#include "model/shapes/shape_drawing.h"

namespace {

LineTips TipsOf(const ShapeLINE& line) {
    const Point along = ToPixels(line.second - line.first);
    return {ToPixels(line.first), -along, ToPixels(line.second), along};
}

}  // namespace

const PropertyTable& ShapeLINE::GetPropTable() const {
    static const PropertyTable table = DrawOBJ::GetPropTable().With({
        {"_X1", &ShapeLINE::first, &Point::x, {.nameId = 20560}},
        {"_Y1", &ShapeLINE::first, &Point::y, {.nameId = 20561}},
        {"_X2", &ShapeLINE::second, &Point::x, {.nameId = 20562}},
        {"_Y2", &ShapeLINE::second, &Point::y, {.nameId = 20563}},
        {"End", &ShapeLINE::end},
    });
    return table;
}

void ShapeLINE::ConvertOldUnits() {
    first = ToEighths(first);
    second = ToEighths(second);
}

Rect ShapeLINE::GetBoundRect() const {
    const Rect box = ToPixels(Rect::Between(first, second)).Normalized();
    return Rect::At(box.TopLeft(), {std::max(box.Width(), 1), std::max(box.Height(), 1)});
}

Rect ShapeLINE::GetInvalidRect() const {
    const int32_t margin = ValidLineType() / 2 + 2;
    return TipsOf(*this)
        .WithArrowheads(GetBoundRect().Inflated(1, 1), GetPenWidth())
        .Inflated(margin, margin);
}

void ShapeLINE::GetBounds(BoundsRECORD& record) const {
    record.origin = ToPixels(first);
    record.secondEnd = ToPixels(second);
}

void ShapeLINE::SetBounds(const BoundsRECORD& record) {
    first = ToEighths(record.origin);
    second = ToEighths(record.secondEnd);
}

void ShapeLINE::Offset(Point by) {
    first += ToEighths(by);
    second += ToEighths(by);
}

void ShapeLINE::ScaleAbout(const Scaling& scaling) {
    first = scaling.OfStored(first);
    second = scaling.OfStored(second);
}

bool ShapeLINE::IntersectsRect(const Rect& rect) const {
    return geoLineHitsRect(ToPixels(first), ToPixels(second), ValidLineType(), rect);
}

bool ShapeLINE::IsInsideRect(const Rect& rect) const {
    return rect.Contains(ToPixels(first)) && rect.Contains(ToPixels(second));
}

Point ShapeLINE::GetHandlePoint(int handle) const {
    return handle == kFirstHandle ? ToPixels(first) : handle == kSecondHandle ? ToPixels(second) : kNowhere;
}

HandleCursor ShapeLINE::GetHandleCursor(int handle) const {
    return HasHandle(handle) ? HandleCursor::Cross : HandleCursor::None;
}

void ShapeLINE::MoveHandle(int handle, Point by) {
    if (HasHandle(handle)) (handle == kFirstHandle ? first : second) += ToEighths(by);
}

void ShapeLINE::Draw(WinDC& device, DrawPass pass, EditMarks) {
    dcDrawInQuarterUnits(device, ToPixels(first), ToPixels(second), OutlinePen(pass));
    TipsOf(*this).DrawArrowheads(device, end, OutlinePen(pass));
}

void ShapeLINE::DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) {
    dcDrawInQuarterUnits(device, ToPixels(first) + by, ToPixels(second) + by, MoveTrackerPen(gray, mode));
}

void ShapeLINE::DrawTracker(WinDC& device, int handle, Point by) {
    const auto dragged = [&](int each) { return GetHandlePoint(each) + (each == handle ? by : Point{}); };
    dcDrawInQuarterUnits(device, dragged(kFirstHandle), dragged(kSecondHandle), HandleTrackerPen());
}
