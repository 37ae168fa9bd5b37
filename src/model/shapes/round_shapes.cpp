// The rounded rectangle and the ellipse.
#include <algorithm>

#include "model/shapes/rectangle.h"
#include "model/shapes/shape_drawing.h"

namespace {

// Eighths by which a dragged corner stays smaller than its box.
constexpr int32_t kCornerSlack = 2;

// Clamps to 0..atMost. The lower limit is applied last, so a negative atMost gives 0: Limited(50,
// -2) is 0. The 64-bit argument lets callers double and add before clamping without overflow.
int32_t Limited(int64_t value, int32_t atMost) {
    return Saturate32(std::max<int64_t>(0, std::min<int64_t>(value, atMost)));
}

int32_t LongerSide(const Rect& rect) {
    return std::max(rect.Normalized().Width(), rect.Normalized().Height());
}

// From a diameter in eighths to a radius in pixels: 50 gives 25, then 3. A negative diameter
// counts as a square corner.
int32_t CornerRadius(int32_t round) {
    return ToPixels(std::max(round, 0) / 2);
}

PointPath RoundedPath(const Rect& stored, int32_t round) {
    return gkRoundRectPath(CornersOf(ToPixels(stored)), CornerRadius(round));
}

// The pixels that an ellipse touches at its four sides.
Rect EllipseBox(const Rect& stored) {
    // Taking one eighth off before truncating keeps the far edge out of the next pixel: 0 to 80
    // eighths becomes pixels 0 to 9, which are ten pixels and not eleven.
    return ToPixels(Rect::Between(stored.TopLeft(), stored.BottomRight() - Point{1, 1}));
}

// Lets a point be tested as a rectangle of one pixel, with the same code as an area.
Rect PixelAt(Point point) {
    return Rect::At(point, {1, 1});
}

}  // namespace

const PropertyTable& ShapeRoundRECT::GetPropTable() const {
    static const PropertyTable table = ShapeRECT::GetPropTable().With({
        {"_Round", &ShapeRoundRECT::round, {.nameId = 20528}},
    });
    return table;
}

void ShapeRoundRECT::ConvertOldUnits() {
    ShapeRECT::ConvertOldUnits();
    round = ToEighths(round);
}

Rect ShapeRoundRECT::GetInvalidRect() const {
    const int32_t radius = CornerRadius(round);
    // The area is at least one radius wide and high, even if the box is smaller: a box of 10 by 4
    // with a radius of 6 gives 10 by 6.
    const Rect withCorner = Rect::At(
        PixelBox().TopLeft(), {std::max(PixelBox().Width(), radius), std::max(PixelBox().Height(), radius)});
    const int32_t margin = GetPenWidth() / 2 + 1;
    return CornersOf(withCorner).AsRect().Inflated(margin, margin);
}

void ShapeRoundRECT::GetBounds(BoundsRECORD& record) const {
    ShapeRECT::GetBounds(record);
    record.corner = ToPixels(round);
}

void ShapeRoundRECT::SetBounds(const BoundsRECORD& record) {
    ShapeRECT::SetBounds(record);
    // The new box has to be in place first, since it sets the limit. A corner of 30 pixels is 240
    // eighths, but in a box of 20 by 10 pixels it is cut to 160.
    round = Limited(ToEighths(record.corner), LongerSide(bounds));
    ReleaseBitmaps();
}

void ShapeRoundRECT::ScaleAbout(const Scaling& scaling) {
    ShapeRECT::ScaleAbout(scaling);
    // The corner has one diameter for both directions, and it follows the horizontal ratio; a
    // purely vertical scaling leaves it alone.
    round = scaling.x.Of(round);
}

bool ShapeRoundRECT::IntersectsRect(const Rect& rect) const {
    const int32_t corner = ToPixels(std::max(round, 0));
    // The plain box is tested first, so that no region is built for a rectangle that misses it.
    // The region then rules out the cut-off corners.
    return PixelBox().Overlaps(rect.Normalized()) &&
           platform::Region::RoundedRect(PixelBox(), {corner, corner}).Overlaps(rect.Normalized());
}

bool ShapeRoundRECT::ContainsPoint(Point point) const {
    return IntersectsRect(PixelAt(point));
}

Point ShapeRoundRECT::GetHandlePoint(int handle) const {
    if (handle != kCornerHandle) return ShapeRECT::GetHandlePoint(handle);
    // A quarter of the way along the top and one radius down: in a box 40 wide with round 96, that
    // is 10 to the right and 6 down.
    return PixelBox().TopLeft() + Point{PixelBox().Width() / 4, CornerRadius(round)};
}

HandleCursor ShapeRoundRECT::GetHandleCursor(int handle) const {
    return handle == kCornerHandle ? HandleCursor::SizeNs : ShapeRECT::GetHandleCursor(handle);
}

// The handle sits at the corner's radius, so the diameter changes by twice its move.
Point ShapeRoundRECT::ConstrainHandleMove(int handle, Point by) const {
    if (handle != kCornerHandle) return by;
    const int32_t corner = ToPixels(round);
    // With a corner of 10 pixels and a move of 3 down, the new diameter is 16 and the growth 6, if
    // the longer side allows it. Subtracting the old corner after clamping keeps the growth within
    // the limit.
    const int32_t growth = Limited(corner + int64_t{2} * by.y, LongerSide(GetBoundRect())) - corner;
    return {growth, growth};
}

void ShapeRoundRECT::MoveHandle(int handle, Point by) {
    if (handle != kCornerHandle) return ShapeRECT::MoveHandle(handle, by);
    // Not doubled, because x of a move from ConstrainHandleMove is already the change in diameter.
    // With a longer side of 160 eighths the result is at most 158.
    round = Limited(int64_t{round} + ToEighths(by.x), LongerSide(bounds) - kCornerSlack);
    ReleaseBitmaps();
}

void ShapeRoundRECT::Draw(WinDC& device, DrawPass pass, EditMarks) {
    if (HasArea())
        fillDrawArea(device, InteriorOf(*this, pass), RoundedPath(bounds, round), FillRule::Winding);
    DrawOutline(device, bounds, OutlinePen(pass));
}

void ShapeRoundRECT::DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const {
    // Combines the box it is given with the current corner, so a tracker for a moved or resized
    // box shows the same rounding.
    drawPathShape(device, RoundedPath(stored, round), pen, true);
}

void ShapeRoundRECT::DrawTracker(WinDC& device, int handle, Point by) {
    if (handle != kCornerHandle) return ShapeRECT::DrawTracker(device, handle, by);
    const int32_t dragged =
        Limited(round + int64_t{2} * ToEighths(by.y), bounds.Normalized().Width() - kCornerSlack);
    drawPathShape(device, RoundedPath(bounds, dragged), HandleTrackerPen(), true);
}

Rect ShapeELLIPSE::GetInvalidRect() const {
    // Going through CornersOf adds the right and bottom edge pixels to the area.
    return CornersOf(ShapeRECT::GetInvalidRect()).AsRect();
}

bool ShapeELLIPSE::IntersectsRect(const Rect& rect) const {
    // The outer half of the outline belongs to the ellipse, so a click on a wide edge is a hit.
    const Rect box = PixelBox().Inflated(GetPenWidth() / 2, GetPenWidth() / 2);
    return box.Overlaps(rect.Normalized()) && platform::Region::Ellipse(box).Overlaps(rect.Normalized());
}

bool ShapeELLIPSE::ContainsPoint(Point point) const {
    return IntersectsRect(PixelAt(point));
}

void ShapeELLIPSE::Draw(WinDC& device, DrawPass pass, EditMarks) {
    // Fill and outline share this box, so that their edges meet. It is in pixels, and
    // dcDrawInEighthUnits scales it up itself.
    const Rect box = EllipseBox(bounds);
    if (HasArea()) {
        const PointPath path = gkRoundRectPath(CornersOf(box), kWholeEllipseRadius);
        fillDrawArea(device, InteriorOf(*this, pass), path, FillRule::Winding);
    }
    dcDrawInEighthUnits(device, box, OutlinePen(pass));
}

void ShapeELLIPSE::DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const {
    // Draws nothing for a box that is a single point; one that is flat in just one direction is
    // still drawn.
    if (stored.TopLeft() != stored.BottomRight())
        device.DrawEllipse(CornersOf(EllipseBox(stored)), nullptr, {}, pen);
}
