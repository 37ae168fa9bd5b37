// Rectangles: boxes of whole pixels while they are upright, paths otherwise.
#include <algorithm>

#include "raster/device/mapping.h"
#include "raster/stroke/pen_geometry.h"

namespace {

// How far one stroke reaches outwards from the rectangle's edge along one axis, in whole pixels.
StrokeOffsets PixelOffsets(StrokeOffsets stroke, int32_t denominator, int32_t width, int32_t viewportExt,
                           int32_t windowExt) {
    const auto subpixels = [&](int32_t edge) -> int64_t {
        return gkMulDiv(gkMulDiv(edge * kOnePixel, width, denominator), viewportExt, windowExt);
    };
    const int64_t outer = subpixels(stroke.outer);
    const int64_t inner = subpixels(stroke.inner);
    const int32_t thickness = std::max(PixelOf(outer - inner), 1);
    // The edge nearer the rectangle's is the one that is rounded, so that the gaps stay even.
    if (outer + inner < 0) return {PixelOf(outer), PixelOf(outer) - thickness + 1};
    const int32_t first = outer + inner == 0 ? -(thickness >> 1) : PixelOf(inner);
    return {first + thickness - 1, first};
}

// The pixels of `outer` that lie on or outside the edges of `inner`.
void FillFrame(DeviceINFO& device, const Box& outer, const Box& inner, Ink ink) {
    device.FillBox({outer.x1, outer.y1, outer.x2, inner.y1}, ink);
    device.FillBox({outer.x1, inner.y2, outer.x2, outer.y2}, ink);
    const Box between = inner.Inflated(0, -1);
    if (between.y1 > between.y2) return;
    device.FillBox({outer.x1, between.y1, inner.x1, between.y2}, ink);
    device.FillBox({inner.x2, between.y1, outer.x2, between.y2}, ink);
}

// Returns what the pen leaves free inside.
Box DrawFrames(DeviceCONTEXT& device, const Box& pixels, const Pen& pen) {
    const CompoundPen& compound = CompoundPen::OfKind(pen.style.BasicCompoundKind());
    Box inner = pixels;
    for (StrokeOffsets stroke : compound.Strokes()) {
        const auto x =
            PixelOffsets(stroke, compound.denominator, pen.width, device.viewportExtX, device.windowExtX);
        const auto y =
            PixelOffsets(stroke, compound.denominator, pen.width, device.viewportExtY, device.windowExtY);
        inner = pixels.Inflated(x.inner, y.inner);
        FillFrame(device, pixels.Inflated(x.outer, y.outer), inner, pen.ink);
    }
    return inner.Inflated(-1, -1);
}

void DrawRectAsPath(DeviceCONTEXT& device, const Box& box, const Pen& pen, std::optional<Ink> fill) {
    const Point corners[] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
    if (fill && !pen.style.FillsLast()) device.FillPath({corners}, *fill, FillRule::Alternate);
    if (pen.width != 0) device.StrokePath({corners}, pen, /*closed=*/true);
    if (fill && pen.style.FillsLast()) device.FillPath({corners}, *fill, FillRule::Alternate);
}

}  // namespace

void DeviceCONTEXT::DrawRect(const Box& box, const Pen& pen, std::optional<Ink> fill) {
    if (WarpTop() || TransformsPoints()) return DrawRectAsPath(*this, box, pen, fill);

    const DrawScope scope(*this);
    const Box pixels = gkLPtoDP(*this, box).Ordered();
    const Box inside = pen.width == 0 ? pixels : DrawFrames(*this, pixels, pen);
    if (fill && !inside.Empty()) FillBox(inside, *fill);
}
