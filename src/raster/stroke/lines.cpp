// Single straight lines: thin, wide, compound and dashed.
#include <algorithm>
#include <cstdlib>

#include "raster/device/mapping.h"
#include "raster/scan/convex_fill.h"
#include "raster/scan/edge_walker.h"
#include "raster/stroke/line_ends.h"
#include "raster/stroke/pen_geometry.h"
#include "raster/stroke/segment_quad.h"

namespace {

constexpr size_t kMostLineDashes = 5;

struct LineDirection {
    Vector2D unit;
    int64_t length = 0;
};

// A line of no length points upwards.
LineDirection gkLineDirection(Point from, Point to) {
    const Vector2D delta = Vector2D::Of(to) - Vector2D::Of(from);
    if (delta.IsZero()) return {{0, -1}, 0};
    return {gkUnitVector(delta), std::llround(delta.Length())};
}

// A piece of a line. It has the direction of the whole line, which its rounded ends may not show.
struct Segment {
    Point from;
    Point to;
    Vector2D direction;

    Point Beside(Point point, double offset) const {
        return (Vector2D::Of(point) + direction.Normal() * offset).Truncated();
    }
};

// A box of whole pixels around the line, centred as the upright segments of paths are.
void FillUprightSegment(DeviceCONTEXT& device, const Segment& segment, int32_t width, Ink ink) {
    const bool vertical = segment.from.x == segment.to.x;
    const int32_t scaled = vertical ? gkScaleWidth(device, width) : gkScaleHeight(device, width);
    const int64_t pixels = std::max<int64_t>(std::abs(int64_t{scaled}), 1);
    const Point middle = gkLPtoDPFixed(device, segment.from);
    const int32_t first =
        PixelOf(NearestRunMiddle(vertical ? middle.x : middle.y, pixels) - (pixels - 1) * kHalfPixel);
    const int32_t last = Saturate32(first + pixels - 1);
    const Box line = gkLPtoDP(device, Box::Between(segment.from, segment.to)).Ordered();
    device.FillBox(vertical ? Box{first, line.y1, last, line.y2} : Box{line.x1, first, line.x2, last}, ink);
}

// The direction on the device of a logical direction.
Vector2D OnDevice(const DeviceCONTEXT& device, Vector2D direction) {
    if (!device.mappingOn) return direction;
    return gkUnitVector(Vector2D{direction.x * device.viewportExtX / device.windowExtX,
                                 direction.y * device.viewportExtY / device.windowExtY});
}

// Each stroke of the pen as a quadrilateral worked out on the device, with square ends at the end points.
void FillSlantingSegment(DeviceCONTEXT& device, const Segment& segment, int32_t width, Ink ink,
                         const CompoundPen& compound) {
    Point ends[] = {segment.from, segment.to};
    gkLPtoDPFixed(device, ends);
    // Square ends half a pixel beyond the end points, as far as the fills of upright lines reach. A
    // one-pixel line takes in its end pixels itself.
    const Vector2D along = OnDevice(device, segment.direction);
    const Vector2D normal = along.Normal();
    for (DeviceStroke stroke : gkPenOffsets(device, width, compound)) {
        const double reach = stroke.IsHairline() ? 0 : ReachBeyond(along);
        const Vector2D from = Vector2D::Of(ends[0]) - along * reach;
        const Vector2D to = Vector2D::Of(ends[1]) + along * reach;
        const DeviceStroke edges = stroke.IsHairline() ? stroke.MiddleLine() : stroke;
        const Quadrilateral corners{
            (from + normal * edges.outer).NearestSubpixel(), (from + normal * edges.inner).NearestSubpixel(),
            (to + normal * edges.inner).NearestSubpixel(), (to + normal * edges.outer).NearestSubpixel()};
        if (stroke.IsHairline()) {
            gkFillQuad(device, corners, /*halfOpen=*/false, ink);
        } else {
            FillInsideQuad(device, corners, ink);
        }
    }
}

bool IsUpright(const Segment& segment) {
    return segment.from.x == segment.to.x || segment.from.y == segment.to.y;
}

// One straight segment of a given width with square ends at its end points.
void gkWideSegment(DeviceCONTEXT& device, const Segment& segment, int32_t width, Ink ink) {
    if (IsUpright(segment)) return FillUprightSegment(device, segment, width, ink);
    if (device.wideLineMode == WideLines::ByDevice)
        return device.NativeWideLine(segment.from, segment.to, width, ink);
    FillSlantingSegment(device, segment, width, ink, CompoundPen::OfKind(0));
}

void gkCompoundSegment(DeviceCONTEXT& device, const Segment& segment, const Pen& pen) {
    const uint32_t kind = pen.style.BasicCompoundKind();
    if (kind == 0) return gkWideSegment(device, segment, pen.width, pen.ink);
    const CompoundPen& compound = CompoundPen::OfKind(kind);
    // Slanting strokes are placed apart on the device, where their offsets need no rounding to whole
    // logical units.
    if (!IsUpright(segment) && device.wideLineMode != WideLines::ByDevice)
        return FillSlantingSegment(device, segment, pen.width, pen.ink, compound);

    for (const auto [a, b] : compound.Strokes()) {
        const int32_t aside = gkMulDiv(a + b, pen.width, 2 * compound.denominator);
        const Segment stroke{segment.Beside(segment.from, aside), segment.Beside(segment.to, aside),
                             segment.direction};
        gkWideSegment(device, stroke, gkMulDiv(a - b, pen.width, compound.denominator), pen.ink);
    }
}

// The distances along a line between which it can be seen, however wide it is.
DashPattern::Piece VisibleStretch(const DeviceCONTEXT& device, const Segment& line) {
    const Box box = LogicalBoxAround(device, device.VisibleBox()).Inflated(2, 2);
    const auto along = [&](int32_t x, int32_t y) {
        return std::llround((Vector2D::Of({x, y}) - Vector2D::Of(line.from)).Dot(line.direction));
    };
    const auto [start, end] = std::minmax(
        {along(box.x1, box.y1), along(box.x2, box.y1), along(box.x1, box.y2), along(box.x2, box.y2)});
    return {start, end};
}

void DrawDashes(DeviceCONTEXT& device, const Segment& line, int64_t length, const DashPattern& pattern,
                const Pen& pen) {
    const auto at = [&](int64_t distance) {
        if (distance >= length) return line.to;
        return (Vector2D::Of(line.from) + line.direction * static_cast<double>(distance)).Truncated();
    };
    // A period more on either side covers the rounding of its ends.
    const DashPattern::Piece visible = VisibleStretch(device, line);
    const int64_t firstBase = std::max<int64_t>(visible.start / pattern.period - 1, 0) * pattern.period;
    for (int64_t base = firstBase; base < std::min(length, visible.end + pattern.period);
         base += pattern.period) {
        for (const auto [start, end] : pattern.pieces) {
            if (base + start < length)
                gkCompoundSegment(device, {at(base + start), at(base + end), line.direction}, pen);
        }
    }
}

// Bresenham's line without its first pixel, walked only where its major axis is visible.
void DrawSlantingPixels(DeviceCONTEXT& device, Point from, Point to, const Box& visible, Ink ink) {
    const bool steep = std::abs(to.x - from.x) < std::abs(to.y - from.y);
    const auto majorFirst = [steep](Point p) { return steep ? Point{p.y, p.x} : p; };
    const Point start = majorFirst(from);
    const Point delta = majorFirst(to - from);
    const Point sign{delta.x < 0 ? -1 : 1, delta.y < 0 ? -1 : 1};
    const int64_t major = std::abs(delta.x);
    const int64_t minor = std::abs(delta.y);

    const int64_t toNear = (int64_t{majorFirst(visible.First()).x} - start.x) * sign.x;
    const int64_t toFar = (int64_t{majorFirst(visible.Last()).x} - start.x) * sign.x;
    const int64_t first = std::max<int64_t>(std::min(toNear, toFar), 1);
    const int64_t last = std::min(std::max(toNear, toFar), major);
    QuotientStepper aside(2 * minor * first + major, 2 * minor, 2 * major);
    for (int64_t step = first; step <= last; ++step, aside.Advance()) {
        device.PutPixel(majorFirst(SaturatedPoint(start.x + step * sign.x, start.y + aside.Value() * sign.y)),
                        ink);
    }
}

void StrokeAsPath(DeviceCONTEXT& device, Point from, Point to, const Pen& pen) {
    const Point ends[] = {from, to};
    device.StrokePath({ends}, pen, /*closed=*/false);
}

}  // namespace

void DeviceCONTEXT::DrawLine(Point from, Point to, const Pen& givenPen) {
    if (givenPen.width == 0) return;
    if (WarpTop()) return StrokeAsPath(*this, from, to, givenPen);
    Pen pen = givenPen;
    pen.width = std::max(pen.width, 1);

    const DrawScope scope(*this);
    if (scope.Transforming()) {
        from = grTransformPoint(from, matrix);
        to = grTransformPoint(to, matrix);
    }
    const auto [direction, length] = gkLineDirection(from, to);
    const Segment line{from, to, direction};
    const DashPattern pattern = DashPattern::Of(pen, kMostLineDashes, gkAverageScale(*this));
    wideLineMode = pattern.IsSolid() ? wideLineCaps : WideLines::ByKernel;
    if (pattern.IsSolid()) {
        gkCompoundSegment(*this, line, pen);
    } else if (!VisibleBox().Empty()) {
        DrawDashes(*this, line, length, pattern, pen);
    }
    gkLineEnd(*this, from, direction, pen.style.StartMark(), pen);
    gkLineEnd(*this, to, -direction, pen.style.EndMark(), pen);
}

void DeviceCONTEXT::DrawThinLine(Point from, Point to, Ink ink, bool devicePoints) {
    if (!devicePoints && WarpTop())
        return StrokeAsPath(*this, from, to, {.width = kHairlineWidth, .ink = ink});

    const DrawScope scope(*this);
    const auto toPixel = [&](Point point) {
        if (devicePoints) return PixelOf(point);
        return PixelOf(gkLPtoDPFixed(*this, scope.Transforming() ? grTransformPoint(point, matrix) : point));
    };
    const Point start = toPixel(from);
    const Point end = toPixel(to);
    const Box visible = VisibleBox();
    if (gkSegmentOutsideRect(start, end, visible)) return;

    if (!devicePoints) PutPixel(start, ink);
    if (start == end) return;
    const auto afterStart = [](int32_t a, int32_t b) {
        return a < b ? RowSpan{a + 1, b} : RowSpan{b, a - 1};
    };
    if (start.x == end.x) {
        const auto [top, bottom] = afterStart(start.y, end.y);
        FillBox({start.x, top, start.x, bottom}, ink);
    } else if (start.y == end.y) {
        const auto [left, right] = afterStart(start.x, end.x);
        FillSpan(left, right, start.y, ink);
    } else {
        DrawSlantingPixels(*this, start, end, visible, ink);
    }
}
