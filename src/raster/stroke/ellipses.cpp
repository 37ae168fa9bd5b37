// Ellipses and arcs: their fill, their solid and dashed outlines, and the marks at their ends.
#include <algorithm>
#include <array>
#include <cmath>

#include "raster/device/drawing.h"
#include "raster/device/mapping.h"
#include "raster/scan/thin_curves.h"
#include "raster/stroke/line_ends.h"
#include "raster/stroke/pen_geometry.h"
#include "raster/stroke/thin_ellipse.h"

namespace {

constexpr int kMostSplinePoints = 60;
constexpr size_t kMostArcDashes = 3;
// More than a screen can tell apart. Only a pen so wide that all its dashes reach the surface gets there.
constexpr int32_t kMostVisiblePeriods = 1 << 14;
constexpr int64_t kLargestThinEllipse = 2048 * kOnePixel;

// An ellipse on its way to a device.
struct PlacedEllipse {
    DeviceCONTEXT& device;
    Box box;
    const MatrixRecord* matrixRecord;
    bool transforming;

    // From the ellipse's own coordinates to those that the mapping takes.
    void Transform(std::span<Point> points) const {
        if (matrixRecord) gkTransformPoints(points, *matrixRecord);
        if (transforming) TransformForDevice(points);
    }

    void TransformForDevice(std::span<Point> points) const {
        if (device.HasTransform()) grTransformPoints(points, device.matrix);
        grWarpPoints(device.warpStack, points);
    }

    std::vector<Point> Spline(ArcAngles angles, int32_t curveStep) const {
        auto points = gkEllipsePolygon(EllipseAxes::InBox(box), angles, kMostSplinePoints, curveStep);
        Transform(points);
        return points;
    }
};

// The spline points of a whole ellipse lie at angles that go round it in turn, from its right end back
// to it, and so their y goes down to the bottom, up to the top and down again to where it started; the
// rounding of each keeps their order. Passed through no matrix and no transform of the device, which may
// turn them, but only mapped, they are a monotone loop.
PathForm FormOfWhole(const PlacedEllipse& ellipse) {
    return ellipse.matrixRecord || ellipse.transforming ? PathForm::Unknown : PathForm::MonotoneLoop;
}

void FillWhole(const PlacedEllipse& ellipse, Ink ink) {
    // The points are the control points of one closed quadratic spline.
    static constexpr auto kSplineFlags = [] {
        std::array<uint8_t, kMostSplinePoints> flags;
        flags.fill(kPathQuad);
        return flags;
    }();
    // Room that the spline's points are worked out into, not cleared first.
    union Room {
        Room() {}
        Point points[kMostSplinePoints];
    } room;
    const std::span points = std::span(room.points)
                                 .first(gkEllipsePolygon(room.points, EllipseAxes::InBox(ellipse.box), {},
                                                         kMostSplinePoints, ellipse.device.curveScale));
    ellipse.Transform(points);
    ellipse.device.FillPath({points, std::span(kSplineFlags).first(points.size())}, ink, FillRule::Alternate,
                            FormOfWhole(ellipse));
}

void DrawWideArc(const PlacedEllipse& ellipse, ArcAngles angles, const Pen& pen) {
    const bool whole = int64_t{angles.end} - angles.start == kFullTurn;
    const PointPath path =
        whole ? gkRoundRectPath(ellipse.box, kWholeEllipseRadius) : gkArcPath(ellipse.box, angles);
    // The stroke applies the transforms only when it is the outermost operation.
    if (ellipse.transforming) ellipse.device.EndDraw();
    gkStrokePathXform(ellipse.device, path, pen, whole, ellipse.matrixRecord);
    if (ellipse.transforming) ellipse.device.BeginDraw();
}

// In device pixels, if the ellipse is upright and small enough for the midpoint walk.
std::optional<EllipseAxes> SmallUprightAxes(const PlacedEllipse& ellipse) {
    const auto& [device, box, record, transforming] = ellipse;
    if (transforming || (record && record->matrix != FixedMatrix{})) return std::nullopt;
    const Box b =
        Box::Between(gkLPtoDPFixed(device, box.First()), gkLPtoDPFixed(device, box.Last())).Ordered();
    const int64_t width = int64_t{b.x2} - b.x1;
    const int64_t height = int64_t{b.y2} - b.y1;
    if (width >= kLargestThinEllipse || height >= kLargestThinEllipse) return std::nullopt;

    const auto halved = [](int64_t x, int64_t y, int64_t bias) {
        return SaturatedPoint((x + bias) >> (kSubpixelBits + 1), (y + bias) >> (kSubpixelBits + 1));
    };
    if (!record) {
        return EllipseAxes{halved(int64_t{b.x1} + b.x2, int64_t{b.y1} + b.y2, kOnePixel),
                           halved(width, height, kOnePixel)};
    }
    const Point centre = EllipseAxes::InBox(box).centre + (record->target - record->source);
    return EllipseAxes{gkLPtoDP(device, centre), halved(width, height, kHalfPixel)};
}

void DrawThinArc(const PlacedEllipse& ellipse, ArcAngles angles, Ink ink) {
    DeviceCONTEXT& device = ellipse.device;
    if (angles.start == 0 && angles.end == kFullTurn) {
        if (const auto axes = SmallUprightAxes(ellipse)) return gkThinEllipse(device, *axes, ink);
    }
    std::vector<Point> points = ellipse.Spline(angles, gkMulDiv(device.curveScale, kOnePixel, 1));
    gkLPtoDPFixed(device, points);
    // A whole ellipse comes back to its first pixel, which an inverting pen must not touch twice.
    if (angles.Sweep() != kFullTurn) device.PutPixel(PixelOf(points.front()), ink);
    gkScanQuadPath(device, points, ink);
}

// Spreads a whole number of periods over an arc.
class ArcDasher {
public:
    ArcDasher(const PlacedEllipse& ellipse, ArcAngles angles, const DashPattern& pattern, const Pen& pen)
        : ellipse_(ellipse), pattern_(pattern), pen_(pen), start_(angles.start) {
        const Box& box = ellipse.box;
        const int64_t meanRadius = (int64_t{box.x2} - box.x1 + box.y2 - box.y1) / 4;
        const double length = static_cast<double>(meanRadius) * AngleToRadians(angles.Sweep());
        periods_ =
            std::max(std::min(Truncate32(length / static_cast<double>(pattern.period)), angles.Sweep()), 1);
        step_ = angles.Sweep() / periods_;
    }

    void Draw() { DrawPeriods(0, periods_); }

private:
    // Halves the range until it is short, dropping the halves that cannot be seen.
    void DrawPeriods(int32_t first, int32_t count) {
        constexpr int32_t kFewPeriods = 16;
        if (periodsDrawn_ > kMostVisiblePeriods) return;
        if (count <= kFewPeriods) {
            periodsDrawn_ += count;
            for (int32_t period = first; period < first + count; ++period) DrawPeriod(period);
        } else if (MayBeVisible({start_ + first * step_, start_ + (first + count) * step_})) {
            DrawPeriods(first, count / 2);
            DrawPeriods(first + count / 2, count - count / 2);
        }
    }

    void DrawPeriod(int32_t period) const {
        const auto angleAt = [&](int64_t distance) {
            return Saturate32(start_ + period * step_ + distance * step_ / pattern_.period);
        };
        for (const auto [start, end] : pattern_.pieces) {
            ellipse_.device.DrawArcOutline(ellipse_.box, ellipse_.matrixRecord,
                                           {angleAt(start), angleAt(end)}, pen_, ellipse_.transforming);
        }
    }

    bool MayBeVisible(ArcAngles angles) const {
        const DeviceCONTEXT& device = ellipse_.device;
        const int32_t reach = Saturate32(2 * std::abs(int64_t{pen_.width}) + 2);
        const Box hull = grPointsBoundingBox(ellipse_.Spline(angles, 1)).Inflated(reach, reach);
        return gkRectsIntersect(gkLPtoDP(device, hull).Ordered().Inflated(1, 1), device.VisibleBox());
    }

    const PlacedEllipse& ellipse_;
    const DashPattern& pattern_;
    const Pen& pen_;
    int32_t start_;
    int32_t periods_;
    int32_t step_;  // The angle of one period.
    int32_t periodsDrawn_ = 0;
};

// What the device's transforms make of a direction at a point. A warp can only be asked about points.
Vector2D TransformTangent(const PlacedEllipse& ellipse, Point at, Point tangent) {
    constexpr double kLongestProbe = 4096;
    if (!ellipse.device.WarpTop()) {
        const DeviceMatrix m = ellipse.device.GetTransform();
        const auto [x, y] = Vector2D::Of(tangent);
        return Vector2D::Of(TruncatedPoint(x * m.a + y * m.c, x * m.b + y * m.d));
    }
    const Vector2D probe = Vector2D::Of(tangent);
    const double longest = std::max({std::abs(probe.x), std::abs(probe.y), kLongestProbe});
    Point ends[] = {at, at + (probe * (kLongestProbe / longest)).Truncated()};
    ellipse.TransformForDevice(ends);
    return Vector2D::Of(ends[1]) - Vector2D::Of(ends[0]);
}

// `inwards` is +1 at the start of the arc and -1 at its end.
void gkArcEnds(const PlacedEllipse& ellipse, int32_t angle, int inwards, LineEndKind kind, const Pen& pen) {
    const auto [centre, radii] = EllipseAxes::InBox(ellipse.box);
    const double cosine = std::cos(AngleToRadians(angle));
    const double sine = std::sin(AngleToRadians(angle));
    Point at = TruncatedPoint(centre.x + radii.x * cosine, centre.y - radii.y * sine);
    Point tangent = TruncatedPoint(-radii.x * sine * inwards, -radii.y * cosine * inwards);
    if (ellipse.matrixRecord) {
        gkTransformPoints({&at, 1}, *ellipse.matrixRecord);
        gkTransformPointsAbout({&tangent, 1}, ellipse.matrixRecord->matrix, {});
    }
    Vector2D direction = Vector2D::Of(tangent);
    if (ellipse.transforming) {
        direction = TransformTangent(ellipse, at, tangent);
        ellipse.TransformForDevice({&at, 1});
    }
    gkLineEnd(ellipse.device, at, gkUnitVector(direction), kind, pen);
}

void DrawOutline(const PlacedEllipse& ellipse, ArcAngles angles, const Pen& pen) {
    const bool hairline = pen.width == kHairlineWidth;
    const Pen piecePen{hairline ? 1 : pen.width, pen.style.CompoundOnly(), pen.ink};
    const DashPattern pattern =
        DashPattern::Of(pen, hairline ? 0 : kMostArcDashes, gkAverageScale(ellipse.device));
    if (pattern.IsSolid()) {
        ellipse.device.DrawArcOutline(ellipse.box, ellipse.matrixRecord, angles, piecePen,
                                      ellipse.transforming);
    } else {
        ArcDasher(ellipse, angles, pattern, piecePen).Draw();
    }
    if (hairline || !pen.style.HasLineEnds() || angles.Sweep() == kFullTurn) return;
    gkArcEnds(ellipse, angles.start, 1, pen.style.StartMark(), pen);
    gkArcEnds(ellipse, angles.end, -1, pen.style.EndMark(), pen);
}

}  // namespace

void DeviceCONTEXT::DrawEllipse(const Box& box, const MatrixRecord* matrixRecord, ArcAngles angles,
                                const Pen& pen, std::optional<Ink> fill) {
    if (box.x1 == box.x2 || box.y1 == box.y2) return;
    const DrawScope scope(*this);
    const PlacedEllipse ellipse{*this, box.Ordered(), matrixRecord, scope.Transforming()};
    if (fill) FillWhole(ellipse, *fill);
    const int32_t start = angles.start % kFullTurn;
    if (pen.width != 0) DrawOutline(ellipse, {start, start + angles.Sweep()}, pen);
}

void DeviceCONTEXT::DrawArcOutline(const Box& box, const MatrixRecord* matrixRecord, ArcAngles angles,
                                   const Pen& pen, bool nested) {
    const PlacedEllipse ellipse{*this, box, matrixRecord, nested};
    if (IsWidePen(pen, gkAverageScale(*this))) {
        DrawWideArc(ellipse, angles, pen);
    } else {
        DrawThinArc(ellipse, angles, pen.ink);
    }
}
