/*
 * Draws the mark at one end of a line as a filled ellipse or polygon. gkLineEnd works out a size
 * from the pen and, for arrows, scales the inward direction into a vector that their corners are
 * built from. gkDrawLineEnds finds that direction itself, looking into the path from either end.
 */
#include "raster/stroke/line_ends.h"

#include <algorithm>

#include "raster/device/mapping.h"
#include "raster/scan/convex_fill.h"

namespace {

// So that even the thinnest line has an arrowhead that can be seen.
constexpr int32_t kArrowGrowth = 5;

// Never negative: width 10 at an average scale of 4 gives 6, or 16 for a compound pen, and width 3
// gives 0.
int32_t MarkSize(const DeviceCONTEXT& device, const Pen& pen) {
    const int64_t width = pen.style.IsCompound() ? 2 * int64_t{pen.width} : pen.width;
    return Saturate32(std::max<int64_t>(width - gkAverageScale(device), 0));
}

void DrawDot(DeviceCONTEXT& device, Point centre, int32_t size, Ink ink) {
    const int32_t before = size / 2;
    const int32_t after = size - before;
    device.FillEllipse(Box::Between(centre - Point{before, before}, centre + Point{after, after}), ink);
}

// Three times as long as `v`, twice as wide, and centred on the end of the line.
void DrawArrow(DeviceCONTEXT& device, Vector2D end, Vector2D v, Ink ink) {
    const Point tip = (end - v * 1.5).Truncated();
    // Mirrors the truncated tip, not the exact one, so the end stays midway. End (100,100) and v
    // (10,0) give tip (85,100) and base (115,100).
    const Vector2D base = end * 2 - Vector2D::Of(tip);
    Point corners[] = {tip, (base - v.Normal()).Truncated(), (base + v.Normal()).Truncated()};
    if (device.deviceFlags.Has(DeviceFlag::Raster) && device.wideLineCaps == WideLines::ByKernel) {
        // Maps the corners in place for the convex fill; FillPath below is given them unmapped.
        MapConvexPolygon(device, corners);
        gkFillConvexPolygon(device, corners, ink);
    } else {
        device.FillPath({corners}, ink, FillRule::Alternate);
    }
}

void DrawBarbedArrow(DeviceCONTEXT& device, Vector2D end, Vector2D v, Ink ink) {
    const Vector2D back = Vector2D::Of((end + v * 2).Truncated());
    const Vector2D barb = v.Normal() * 1.5;
    // The third corner is a notch, which makes the shape concave and so unfit for the convex fill
    // that DrawArrow can use.
    const Point corners[] = {(end - v).Truncated(), (back + barb).Truncated(), (end + v * 0.5).Truncated(),
                             (back - barb).Truncated()};
    device.FillPath({corners}, ink, FillRule::Alternate);
}

// From the first point to the first one that differs from it.
template <class Iterator>
Vector2D Inwards(Iterator first, Iterator last) {
    const Iterator other = std::find_if(first, last, [&](Point point) { return point != *first; });
    // Points that all coincide give a zero vector, and an arrow's corners then all fall on the end
    // point.
    return other == last ? Vector2D{} : gkUnitVector(*first, *other);
}

}  // namespace

void gkLineEnd(DeviceCONTEXT& device, Point end, Vector2D inwards, LineEndKind kind, const Pen& pen) {
    const int32_t size = MarkSize(device, pen);
    const double growth = kArrowGrowth * (device.mappingOn ? static_cast<double>(device.curveScale) : 1);
    const Vector2D v = inwards * (size + growth);
    switch (kind) {
        case LineEndKind::Dot: return DrawDot(device, end, size, pen.ink);
        case LineEndKind::Arrow: return DrawArrow(device, Vector2D::Of(end), v, pen.ink);
        case LineEndKind::BarbedArrow: return DrawBarbedArrow(device, Vector2D::Of(end), v, pen.ink);
        default: return;
    }
}

void gkDrawLineEnds(DeviceCONTEXT& device, std::span<const Point> points, const Pen& pen) {
    if (!pen.style.HasLineEnds() || points.empty()) return;
    gkLineEnd(device, points.front(), Inwards(points.begin(), points.end()), pen.style.StartMark(), pen);
    gkLineEnd(device, points.back(), Inwards(points.rbegin(), points.rend()), pen.style.EndMark(), pen);
}
