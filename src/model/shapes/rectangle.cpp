/*
 * Implements the box that the other box-shaped objects build on. The box is stored in eighths of a
 * pixel and may be reversed, so code that needs ordered edges normalizes it first or goes through
 * PixelBox. Requests in pixels are converted on the way in and results on the way out. Draw and
 * both trackers end in the virtual DrawOutline, and the trackers pass it a changed copy of the box
 * and leave the stored one alone.
 */
#include "model/shapes/rectangle.h"

#include "model/shapes/box_handles.h"
#include "model/shapes/shape_drawing.h"

ShapeRECT::ShapeRECT(const Rect& pixels) : bounds(ToEighths(pixels)) {
    fill = std::make_unique<FillSTRUCT>();
}

const PropertyTable& ShapeRECT::GetPropTable() const {
    static const PropertyTable table = DrawOBJ::GetPropTable().With({
        {"_Left", &ShapeRECT::bounds, &Rect::left, {.nameId = 20512}},
        {"_Top", &ShapeRECT::bounds, &Rect::top, {.nameId = 20513}},
        {"_Right", &ShapeRECT::bounds, &Rect::right, {.nameId = 20514}},
        {"_Bottom", &ShapeRECT::bounds, &Rect::bottom, {.nameId = 20515}},
    });
    return table;
}

void ShapeRECT::ConvertOldUnits() {
    bounds = ToEighths(bounds);
}

Rect ShapeRECT::GetInvalidRect() const {
    // Half the line lies outside the box, and one more pixel covers rounding: a line of 5 gives 2
    // + 1 = 3.
    const int32_t margin = ValidLineType() / 2 + 1;
    return PixelBox().Inflated(margin, margin);
}

void ShapeRECT::GetBounds(BoundsRECORD& record) const {
    const Rect stored = bounds.Normalized();
    record.origin = ToPixels(stored.TopLeft());
    // The size comes from the stored width, not from the rounded corners. Edges at 7 and 17
    // eighths lie in pixels 0 and 2, yet the width is 10 / 8 = 1.
    record.size = {ToPixels(stored.Width()), ToPixels(stored.Height())};
}

void ShapeRECT::SetBounds(const BoundsRECORD& record) {
    bounds = ToEighths(Rect::At(record.origin, record.size));
}

void ShapeRECT::Offset(Point by) {
    bounds = bounds.Moved(ToEighths(by));
}

void ShapeRECT::ScaleAbout(const Scaling& scaling) {
    // Scales the two corners separately, so a negative ratio leaves the box reversed.
    bounds = Rect::Between(scaling.OfStored(bounds.TopLeft()), scaling.OfStored(bounds.BottomRight()));
}

bool ShapeRECT::IntersectsRect(const Rect& rect) const {
    return bounds.Normalized().Overlaps(ToEighths(rect.Normalized()));
}

bool ShapeRECT::IsInsideRect(const Rect& rect) const {
    return PixelBox().Intersected(rect) == PixelBox();
}

bool ShapeRECT::ContainsPoint(Point point) const {
    return bounds.Contains(ToEighths(point));
}

int ShapeRECT::GetHandleCount() const {
    return kBoxHandleCount;
}

Point ShapeRECT::GetHandlePoint(int handle) const {
    return IsBoxHandle(handle) ? ToPixels(BoxHandlePoint(bounds, handle)) : kNowhere;
}

HandleCursor ShapeRECT::GetHandleCursor(int handle) const {
    const HandleCursor cursor = BoxHandleAt(handle).cursor;
    // The product is negative when just one axis is reversed, and then the diagonal cursors trade
    // places; with both reversed they fit again. The 64-bit product cannot overflow.
    const bool mirrored = int64_t{bounds.Width()} * bounds.Height() < 0;
    if (mirrored && cursor == HandleCursor::SizeNwSe) return HandleCursor::SizeNeSw;
    if (mirrored && cursor == HandleCursor::SizeNeSw) return HandleCursor::SizeNwSe;
    return cursor;
}

void ShapeRECT::MoveHandle(int handle, Point by) {
    if (!IsBoxHandle(handle)) return;
    const Rect moved = WithHandleMoved(bounds, handle, ToEighths(by));
    // A side dragged down to nothing is given one pixel, so the box keeps an extent: edges 80 and
    // 160 with the right one moved by -10 pixels become 80 and 88.
    const Point widening{moved.Width() == 0, moved.Height() == 0};
    bounds = Rect::Between(moved.TopLeft(), moved.BottomRight() + ToEighths(widening));
}

void ShapeRECT::Draw(WinDC& device, DrawPass pass, EditMarks) {
    // A box without width or height has nothing to fill, but its outline is still drawn as a line.
    if (HasArea()) fillDrawArea(device, InteriorOf(*this, pass), CornersOf(GetBoundRect()));
    DrawOutline(device, bounds, OutlinePen(pass));
}

void ShapeRECT::DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const {
    device.DrawRect(CornersOf(ToPixels(stored)), pen);
}

void ShapeRECT::DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) {
    DrawOutline(device, bounds.Moved(ToEighths(by)), MoveTrackerPen(gray, mode));
}

void ShapeRECT::DrawTracker(WinDC& device, int handle, Point by) {
    DrawOutline(device, WithHandleMoved(bounds, handle, ToEighths(by)), HandleTrackerPen());
}
