// An extrusion is painted in slices from its far end forwards, each in one colour of a ramp.
#include "raster/device/mapping.h"
#include "raster/fill/color_ramp.h"
#include "raster/path/sweep.h"

namespace {

// What each segment of the path sweeps between two offsets.
class Slice {
public:
    Slice(DeviceCONTEXT& device, Point nearOffset, Point farOffset, Ink ink)
        : device_(device), near_(nearOffset), far_(farOffset), ink_(ink) {}

    // Sub-paths are swept one at a time, so nothing is drawn from the end of one to the start of
    // the next. With closed, the edge from the last point back to the first is swept too.
    void Fill(PathView path, bool closed) const {
        ForEachSubPath(path, [&](PathView subPath) {
            ForEachSegment(subPath, [&](const PathSegment& segment) { FillSegment(segment); });
            if (closed) FillLine(subPath.points.back(), subPath.points.front());
        });
    }

private:
    void FillSegment(const PathSegment& segment) const {
        switch (segment.kind) {
            case PathSegment::Kind::Line: return FillLine(segment.points[0], segment.points[1]);
            case PathSegment::Kind::Cubic: return FillCubic(segment.AsCubic());
            case PathSegment::Kind::QuadraticRun:
                return ForEachQuadraticPiece(segment.points,
                                             [this](const auto& piece) { FillQuadratic(piece); });
        }
    }

    void FillLine(Point from, Point to) const {
        // Out along the far edge and back along the near one; the same direction twice would make
        // the outline cross itself.
        const Point corners[] = {from + far_, to + far_, to + near_, from + near_};
        FillOutline({corners});
    }

    void FillCubic(const CubicCurve& curve) const {
        // The curve is moved to the near offset first, so the sweep covers only what remains to
        // the far one.
        const auto outlines = grSweepCubic(AtNearEnd(curve), far_ - near_);
        std::for_each(outlines.rbegin(), outlines.rend(), [this](PathView outline) { FillOutline(outline); });
    }

    void FillQuadratic(const QuadraticCurve& curve) const {
        for (const PointPath& outline : grSweepQuadratic(AtNearEnd(curve), far_ - near_))
            FillOutline(outline);
    }

    void FillOutline(PathView outline) const { device_.FillPath(outline, ink_, FillRule::Alternate); }

    template <class Curve>
    Curve AtNearEnd(Curve curve) const {
        for (Point& point : curve) point += near_;
        return curve;
    }

    DeviceCONTEXT& device_;
    Point near_;
    Point far_;
    Ink ink_;
};

}  // namespace

// No DrawScope here: each outline is transformed by the FillPath that draws it.
void DeviceCONTEXT::FillPathGraded(PathView path, const Extrusion& extrusion, bool closed,
                                   const MatrixRecord* matrixRecord) {
    const auto [dx, dy] = extrusion.offset;
    // Multiplying before scaling keeps the fraction of a pixel, as grRampSteps takes 24.8 units.
    const Point subpixels{gkScaleWidth(*this, gkMulDiv(dx, kOnePixel, 1)),
                          gkScaleHeight(*this, gkMulDiv(dy, kOnePixel, 1))};
    // The ramp runs from back to front: step 0 has the far colour, the last step the near one.
    const ColorRamp ramp = grRampSteps(*this, extrusion.nearColor, extrusion.farColor, subpixels);

    PointPath front = PointPath::CopyOf(path);
    if (matrixRecord) gkTransformPoints(front.points, *matrixRecord);

    Point farOffset = extrusion.offset;
    // One slice more than there are steps, so both end colours are painted. A ramp of 0 steps
    // still gives one slice over the whole offset, in the near colour.
    for (int32_t step = 0; step <= ramp.steps; ++step) {
        const int32_t slicesLeft = ramp.steps - step;
        // Taken from the whole offset each time, so rounding does not build up and the last slice
        // ends at 0: with dx 90 and 2 steps, the near ends are 60, 30 and 0.
        const Point nearOffset{gkMulDiv(dx, slicesLeft, ramp.steps + 1),
                               gkMulDiv(dy, slicesLeft, ramp.steps + 1)};
        Slice(*this, nearOffset, farOffset, {extrusion.mode, ramp.ColorAt(step)}).Fill(front, closed);
        farOffset = nearOffset;
    }
}
