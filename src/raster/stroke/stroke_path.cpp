// Outlines of paths: the choice between thin and wide drawing, and the thin drawing itself.
#include "raster/device/mapping.h"
#include "raster/scan/thin_curves.h"
#include "raster/stroke/line_ends.h"
#include "raster/stroke/wide_stroker.h"

namespace {

void StrokeThinSegment(DeviceCONTEXT& device, const PathSegment& segment, Ink ink) {
    switch (segment.kind) {
        case PathSegment::Kind::Line:
            return device.DrawThinLine(segment.points[0], segment.points[1], ink, /*devicePoints=*/true);
        case PathSegment::Kind::Cubic: return gkScanBezierPath(device, segment.points, ink);
        case PathSegment::Kind::QuadraticRun: return gkScanQuadPath(device, segment.points, ink);
    }
}

// Every segment leaves out its first pixel, so that an inverting pen touches each joint once.
void StrokeThin(DeviceCONTEXT& device, PathView subPath, const Pen& pen, bool closed) {
    // The segments are drawn from a mapped copy in 24.8 device points; the sub-path itself stays
    // logical because the line ends further down take it unmapped.
    std::vector<Point> mapped(subPath.points.begin(), subPath.points.end());
    gkLPtoDPFixed(device, mapped);
    ForEachSegment({mapped, subPath.flags},
                   [&](const PathSegment& segment) { StrokeThinSegment(device, segment, pen.ink); });
    if (closed) {
        // The closing line runs from the last point, which the last segment has already set, to
        // the first, which has been left out so far.
        device.DrawThinLine(mapped.back(), mapped.front(), pen.ink, /*devicePoints=*/true);
    } else if (pen.style.HasLineEnds()) {
        device.PutPixel(PixelOf(mapped.front()), pen.ink);
        gkDrawLineEnds(device, subPath.points, pen);
    }
}

}  // namespace

void DeviceCONTEXT::StrokePath(PathView path, const Pen& givenPen, bool closed) {
    const bool hairline = givenPen.width == kHairlineWidth;
    Pen pen = givenPen;
    if (hairline) pen.width = 1;
    if (pen.width < 1) return;

    const DrawScope scope(*this);
    // Declared outside the branch because `path` becomes a view of it and is read until the end.
    PointPath transformed;
    if (scope.Transforming()) {
        transformed = PointPath::CopyOf(path);
        TransformPath(transformed, closed);
        path = transformed;
    }
    // A hairline stays thin even with a compound style, which would otherwise make it wide. At an
    // average scale of 20, a plain pen of width 20 is drawn thin and one of 21 wide.
    if (!hairline && IsWidePen(pen, gkAverageScale(*this))) {
        WideStroker stroker(*this, pen);
        ForEachSubPath(path, [&](PathView subPath) { stroker.Stroke(subPath, closed); });
    } else {
        ForEachSubPath(path, [&](PathView subPath) { StrokeThin(*this, subPath, pen, closed); });
    }
}
