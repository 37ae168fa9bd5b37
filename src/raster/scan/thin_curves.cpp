/*
 * Turns curves into horizontal runs of pixels, row by row, and batches them for the device. Trace
 * gives a tracer and a painter the same visible rows, lets the caller feed curves to the tracer,
 * then paints the row where the curve ends.
 */
#include "raster/scan/thin_curves.h"

#include <optional>
#include <utility>

#include "raster/scan/outline_tracer.h"
#include "raster/scan/span_batch.h"

namespace {

class RunPainter {
public:
    RunPainter(DeviceINFO& device, RowRange rows, int32_t startColumn, Ink ink)
        : batch_(device, ink), rows_(rows), startColumn_(startColumn) {}

    template <class Walk>
    void CrossRows(int32_t row, int direction, Walk walk) {
        walk([&](RowSpan run) {
            batch_.Add(row, run);
            row += direction;
        });
    }
    void LeaveRow(const TracePosition& at, int /*direction*/) { Finish(at); }

    void Finish(const TracePosition& at) {
        // Taken before the row test, so a first row out of sight uses it up and no later row loses
        // a pixel.
        const std::optional<int32_t> skipped = std::exchange(startColumn_, std::nullopt);
        if (!rows_.Contains(at.row)) return;
        if (!skipped) return batch_.Add(at.row, at.run);
        // A run 4..9 with start column 4 gives 4..3, which holds no pixel, and 5..9.
        batch_.Add(at.row, {at.run.x1, *skipped - 1});
        batch_.Add(at.row, {*skipped + 1, at.run.x2});
    }

private:
    SpanBatch batch_;
    RowRange rows_;
    std::optional<int32_t> startColumn_;  // Until the first row is done.
};

using CurveTracer = OutlineTracer<EdgeWalker, RunPainter>;

template <class Follow>
void Trace(DeviceCONTEXT& device, std::span<const Point> points, Ink ink, Follow follow) {
    const Box visible = device.VisibleBox();
    if (points.empty() || visible.Empty()) return;
    const RowRange rows{visible.y1, visible.y2};
    RunPainter painter(device, rows, PixelOf(points[0].x), ink);
    CurveTracer tracer(points[0], rows, painter);
    follow(tracer);
    painter.Finish(tracer.Position());
}

}  // namespace

void gkScanQuadPath(DeviceCONTEXT& device, std::span<const Point> points, Ink ink) {
    Trace(device, points, ink, [&](CurveTracer& tracer) { tracer.FollowQuadraticRun(points); });
}

void gkScanBezierPath(DeviceCONTEXT& device, std::span<const Point> points, Ink ink) {
    Trace(device, points, ink, [&](CurveTracer& tracer) {
        // Neighbouring cubics share a point: seven points give cubics from 0 and 3. Points short
        // of a full cubic are ignored.
        for (size_t i = 0; i + 3 < points.size(); i += 3) {
            tracer.FollowCubic({points[i], points[i + 1], points[i + 2], points[i + 3]});
        }
    });
}
