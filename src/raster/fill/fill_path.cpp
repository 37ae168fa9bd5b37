// Plain fills of paths and ellipses.
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "raster/device/drawing.h"
#include "raster/device/mapping.h"
#include "raster/scan/scan_converter.h"
#include "raster/scan/span_batch.h"

namespace {

// A path's points mapped to 24.8 device coordinates, with their bounding box, kept on the stack when there
// are few, as there mostly are.
class MappedPoints {
public:
    MappedPoints(const DeviceCONTEXT& device, std::span<const Point> logical) {
        if (logical.size() > kFewPoints) {
            many_.resize(logical.size());
            points_ = many_;
        } else {
            points_ = std::span(few_.points).first(logical.size());
        }
        bounds_ = gkLPtoDPFixed(device, logical, points_);
    }
    MappedPoints(const MappedPoints&) = delete;
    MappedPoints& operator=(const MappedPoints&) = delete;

    std::span<const Point> Points() const { return points_; }
    const Box& Bounds() const { return bounds_; }

private:
    static constexpr size_t kFewPoints = 64;

    // Room for points that are mapped into it, not cleared first.
    union Room {
        Room() {}
        Point points[kFewPoints];
    };

    Room few_;
    std::vector<Point> many_;
    std::span<Point> points_;
    Box bounds_;
};

// Fills a path of 24.8 device points that lie in `bounds`. Inlined in both its callers: a call of its own
// cost a stroke that fills many small outlines more than the pass over their points it saves.
[[gnu::always_inline]] inline void FillWithin(DeviceCONTEXT& device, PathView path, const Box& bounds,
                                              Ink ink, FillRule rule, PathForm form = PathForm::Unknown) {
    const Box visible =
        Box::Between(PixelOf(bounds.First()), PixelOf(bounds.Last())).Intersected(device.VisibleBox());
    if (!visible.Empty()) gkDrawSpans(device, visible.y1, visible.y2, path, rule, ink, form);
}

}  // namespace

void DeviceCONTEXT::FillPath(PathView path, Ink ink, FillRule rule, PathForm form) {
    const DrawScope scope(*this);
    if (scope.Transforming()) {
        // The device's transforms may turn the path, and what was known of its form no longer holds.
        PointPath transformed = PointPath::CopyOf(path);
        TransformPath(transformed, /*closed=*/true);
        gkLPtoDPFixed(*this, transformed.points);
        return gkFillDevicePath(*this, transformed, ink, rule);
    }
    // The mapping moves the points and leaves the flags, and the form, as they are.
    const MappedPoints mapped(*this, path.points);
    FillWithin(*this, {mapped.Points(), path.flags}, mapped.Bounds(), ink, rule, form);
}

void gkFillDevicePath(DeviceCONTEXT& device, PathView path, Ink ink, FillRule rule) {
    FillWithin(device, path, grPointsBoundingBox(path.points), ink, rule);
}

void DeviceCONTEXT::FillEllipse(const Box& box, Ink ink) {
    const Box b = Box::Between(gkLPtoDPFixed(*this, box.First()), gkLPtoDPFixed(*this, box.Last())).Ordered();
    const Box pixels = Box::Between(PixelOf(b.First()), PixelOf(b.Last()));
    const Box visible = pixels.Intersected(VisibleBox());
    if (visible.Empty()) return;
    if (b.y1 == b.y2) return FillSpan(pixels.x1, pixels.x2, pixels.y1, ink);

    // In doubled 24.8 units, in which the centre is a whole number.
    constexpr double kPixel = 2 * kOnePixel;
    const double x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
    SpanBatch batch(*this, ink);
    for (int32_t row = visible.y1; row <= visible.y2; ++row) {
        // Each row takes the ellipse's widest extent within it: that at its edge nearer the centre.
        double t = kPixel * row;
        if (t < y1 + y2) {
            t += kPixel / 2 - 1;
        } else if (t > y1 + y2) {
            t -= kPixel / 2;
        }
        const double half = (x2 - x1) * std::sqrt(std::max((2 * y2 - t) * (t - 2 * y1), 0.0)) / (y2 - y1);
        batch.Add(row,
                  {Truncate32((x1 + x2 - half) / kPixel + 0.5), Truncate32((x1 + x2 + half) / kPixel + 0.5)});
    }
}
