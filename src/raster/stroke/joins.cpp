#include "raster/stroke/joins.h"

#include <algorithm>
#include <cmath>

#include "raster/device/drawing.h"
#include "raster/scan/span_batch.h"
#include "raster/stroke/segment_quad.h"

namespace {

// Beyond this turn a displaced stroke is joined about the path's own point.
constexpr double kNearlyReversed = 0.01;
constexpr double kSharpMiterLength = 5;

void FillCorners(DeviceCONTEXT& device, StrokeCorners first, StrokeCorners second, Ink ink) {
    const Point points[] = {first.outer, first.inner, second.inner, second.outer};
    FillOnDevice(device, {points}, ink);
}

// The pixels whose centres lie inside the circle. A round join is placed between pixels as exactly as
// the strokes beside it, which a box of whole logical units could not do.
void FillDisc(DeviceCONTEXT& device, Vector2D centre, double radius, Ink ink) {
    if (radius <= 0) return;
    const Box visible = device.VisibleBox();
    const auto firstAfter = [](double subpixels) { return std::floor(subpixels / kOnePixel) + 1; };
    const auto lastBefore = [](double subpixels) { return std::ceil(subpixels / kOnePixel) - 1; };
    const double top = std::max<double>(firstAfter(centre.y - radius), visible.y1);
    const double bottom = std::min<double>(lastBefore(centre.y + radius), visible.y2);
    SpanBatch batch(device, ink);
    for (double row = top; row <= bottom; ++row) {
        const double rise = row * kOnePixel - centre.y;
        const double half = std::sqrt(std::max(radius * radius - rise * rise, 0.0));
        const double left = std::max<double>(firstAfter(centre.x - half), visible.x1);
        const double right = std::min<double>(lastBefore(centre.x + half), visible.x2);
        batch.Add(static_cast<int32_t>(row), {static_cast<int32_t>(left), static_cast<int32_t>(right)});
    }
}

// A bevel: the triangles between the corner and the ends of either edge, filled as straight segments
// are, at their full width.
void FillBevel(DeviceCONTEXT& device, Vector2D centre, Vector2D inNormal, Vector2D outNormal,
               DeviceStroke stroke, Ink ink) {
    for (const double offset : {stroke.outer, stroke.inner}) {
        const Point triangle[] = {centre.NearestSubpixel(), (centre + inNormal * offset).NearestSubpixel(),
                                  (centre + outNormal * offset).NearestSubpixel()};
        FillInsideQuad(device, triangle, ink);
    }
}

}  // namespace

Bisector grBisector(Vector2D in, Vector2D out) {
    if (in.IsZero() || out.IsZero()) return {in + out, 1};
    const Bisector bisector = Bisector::Between(in, out);
    return bisector.IsSharp() ? Bisector{out.Normal() * kSharpMiterLength, 1} : bisector;
}

void FillOnDevice(DeviceCONTEXT& device, PathView path, Ink ink) {
    gkFillDevicePath(device, path, ink, FillRule::Alternate);
}

bool MeetOnMiterLine(const PathCorner& corner, const Pen& pen) {
    if (!corner.previous || !corner.next || pen.style.Join() != JoinKind::Miter) return false;
    const Vector2D in = gkUnitVector(*corner.previous, corner.at);
    const Vector2D out = gkUnitVector(corner.at, *corner.next);
    return !in.IsZero() && !out.IsZero() && !Bisector::Between(in, out).IsSharp();
}

StrokeCorners grJoinCorners(DeviceCONTEXT& device, const PathCorner& corner, SegmentEnd end,
                            DeviceStroke stroke, const Pen& pen) {
    // A straight segment is filled at its full width, a curve and the pieces of joins by the path fill.
    const auto segmentEdges = [&](DeviceStroke edges, Vector2D along) {
        if (end.curved) return edges.Narrowed(along);
        return edges.IsHairline() ? edges.MiddleLine() : edges;
    };
    const Vector2D at = Vector2D::Of(corner.at);
    const Vector2D in = gkUnitVector(corner.previous.value_or(corner.at), corner.at);
    const Vector2D out = gkUnitVector(corner.at, corner.next.value_or(corner.at));
    if (in.IsZero() || out.IsZero()) {
        // A square end. The fill of a wide straight segment reaches as far as that of a curve, whose edges
        // take in their end pixels; a one-pixel line takes in its end pixels itself.
        const Vector2D along = in + out;
        const Vector2D cap = end.curved || stroke.IsHairline()
                                 ? at
                                 : at + along * (end.isStart ? -ReachBeyond(along) : ReachBeyond(along));
        return StrokeCorners::Across(cap, along.Normal(), segmentEdges(stroke, along));
    }

    // Both segments end on the same line through the corner.
    const Vector2D own = end.isStart ? out : in;
    const Bisector bisector = Bisector::Between(in, out);
    const JoinKind kind =
        pen.style.Join() == JoinKind::Miter && bisector.IsSharp() ? JoinKind::Bevel : pen.style.Join();
    if (kind == JoinKind::Miter && !end.curved) {
        return StrokeCorners::Across(at, bisector.Miter(), segmentEdges(stroke, own));
    }

    // The join turns about the corner of the stroke's own centre line.
    const double middle = stroke.Middle();
    const Vector2D centre = bisector.factor < kNearlyReversed ? at : at + bisector.Miter() * middle;
    const DeviceStroke aboutCentre{stroke.outer - middle, stroke.inner - middle};
    const auto piece = [&](Vector2D normal, Vector2D along) {
        return StrokeCorners::Across(centre, normal, aboutCentre.Narrowed(along));
    };
    const StrokeCorners corners = StrokeCorners::Across(centre, own.Normal(), segmentEdges(aboutCentre, own));
    if (kind == JoinKind::Miter) {
        FillCorners(device, piece(own.Normal(), own), piece(bisector.Miter(), own), pen.ink);
    } else if (kind == JoinKind::Bevel && !end.isStart) {
        if (stroke.IsHairline()) {
            FillCorners(device, piece(own.Normal(), own), piece(out.Normal(), out), pen.ink);
        } else {
            FillBevel(device, centre, in.Normal(), out.Normal(), aboutCentre, pen.ink);
        }
    } else if (!end.isStart) {
        FillDisc(device, centre, aboutCentre.outer, pen.ink);
    }
    return corners;
}
