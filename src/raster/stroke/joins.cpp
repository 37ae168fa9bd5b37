#include "raster/stroke/joins.h"

namespace {

// Beyond this turn a displaced stroke is joined about the path's own point.
constexpr double kNearlyReversed = 0.01;
constexpr double kSharpMiterLength = 5;

void FillCorners(DeviceCONTEXT& device, StrokeCorners first, StrokeCorners second, Ink ink) {
    const Point points[] = {first.outer, first.inner, second.inner, second.outer};
    device.FillPath({points}, ink, FillRule::Alternate);
}

}  // namespace

Bisector grBisector(Vector2D in, Vector2D out) {
    if (in.IsZero() || out.IsZero()) return {in + out, 1};
    const Bisector bisector = Bisector::Between(in, out);
    return bisector.IsSharp() ? Bisector{out.Normal() * kSharpMiterLength, 1} : bisector;
}

StrokeCorners grJoinCorners(DeviceCONTEXT& device, const PathCorner& corner, SegmentEnd end,
                            StrokeOffsets stroke, const Pen& pen) {
    const Vector2D at = Vector2D::Of(corner.at);
    const Vector2D in = gkUnitVector(corner.previous.value_or(corner.at), corner.at);
    const Vector2D out = gkUnitVector(corner.at, corner.next.value_or(corner.at));
    if (in.IsZero() || out.IsZero())
        return StrokeCorners::Across(at, (in + out).Normal(), stroke.outer, stroke.inner);

    const Bisector bisector = Bisector::Between(in, out);
    const JoinKind kind =
        pen.style.Join() == JoinKind::Miter && bisector.IsSharp() ? JoinKind::Bevel : pen.style.Join();
    if (kind == JoinKind::Miter && !end.curved) {
        return StrokeCorners::Across(at, bisector.Miter(), stroke.outer, stroke.inner);
    }

    // The join turns about the corner of the stroke's own centre line.
    const double middle = Wrap32((int64_t{stroke.outer} + stroke.inner) / 2);
    const Vector2D centre = bisector.factor < kNearlyReversed ? at : at + bisector.Miter() * middle;
    const auto across = [&](Vector2D normal) {
        return StrokeCorners::Across(centre, normal, stroke.outer - middle, stroke.inner - middle);
    };
    const StrokeCorners corners = across((end.isStart ? out : in).Normal());
    if (kind == JoinKind::Miter) {
        FillCorners(device, corners, across(bisector.Miter()), pen.ink);
    } else if (kind == JoinKind::Bevel && !end.isStart) {
        FillCorners(device, corners, across(out.Normal()), pen.ink);
    } else if (!end.isStart) {
        const int32_t radius = Wrap32((int64_t{stroke.outer} - stroke.inner) / 2);
        device.FillEllipse(Box::Between(centre.HalfUp(), centre.HalfUp()).Inflated(radius, radius), pen.ink);
    }
    return corners;
}
