#include "raster/scan/convex_fill.h"

#include <algorithm>
#include <limits>

#include "raster/device/mapping.h"
#include "raster/scan/edge_walker.h"
#include "raster/scan/span_batch.h"

namespace {

// One side of a polygon, walked down from its top vertex.
class Chain {
public:
    Chain(std::span<const Point> points, size_t top, bool forwards)
        : points_(points), vertex_(top), stride_(forwards ? 1 : points.size() - 1) {}

    // The columns that the side covers on a row. After the first, rows are asked for one by one.
    RowSpan RunOf(int32_t row) {
        RowSpan run{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
        if (edgesTaken_ != 0) run = edge_.Next();
        return edgesTaken_ != 0 && row < endRow_ ? run : TurnCorner(row, run);
    }

    bool OnFirstEdge() const { return edgesTaken_ == 1; }

private:
    // Takes edges until one goes on below the row.
    [[gnu::noinline]] RowSpan TurnCorner(int32_t row, RowSpan run) {
        while (edgesTaken_ < points_.size()) {
            const Point from = points_[vertex_];
            vertex_ += stride_;
            if (vertex_ >= points_.size()) vertex_ -= points_.size();
            ++edgesTaken_;
            endRow_ = PixelOf(points_[vertex_].y);
            if (endRow_ < row) continue;
            edge_ = EdgeWalker(from, points_[vertex_], row - PixelOf(from.y));
            run = run.United(edge_.Next());
            if (endRow_ > row) break;
        }
        return run;
    }

    std::span<const Point> points_;
    size_t vertex_;  // Where the present edge ends.
    size_t stride_;
    size_t edgesTaken_ = 0;
    int32_t endRow_ = 0;
    EdgeWalker edge_;
};

void FillBetweenChains(DeviceCONTEXT& device, std::span<const Point> points, bool halfOpen, Ink ink) {
    if (points.empty()) return;
    const Box bounds = grPointsBoundingBox(points);
    const Box pixels = Box::Between(PixelOf(bounds.First()), PixelOf(bounds.Last()));
    const Box visible = pixels.Intersected(device.VisibleBox());
    if (visible.Empty()) return;

    const size_t top = std::ranges::min_element(points, {}, &Point::y) - points.begin();
    SpanBatch batch(device, ink);
    Chain left(points, top, true);
    Chain right(points, top, false);
    for (int32_t row = visible.y1; row <= std::min(visible.y2, pixels.y2 - 1); ++row) {
        RowSpan span{left.RunOf(row).x1, right.RunOf(row).x2};
        if (halfOpen) span = {span.x1 + !left.OnFirstEdge(), span.x2 - !right.OnFirstEdge()};
        batch.Add(row, span);
    }
    if (!halfOpen && visible.y2 == pixels.y2) {
        batch.Add(pixels.y2, left.RunOf(pixels.y2).United(right.RunOf(pixels.y2)));
    }
}

}  // namespace

void gkFillConvexPolygon(DeviceCONTEXT& device, std::span<const Point> points, Ink ink) {
    FillBetweenChains(device, points, false, ink);
}

void gkFillQuad(DeviceCONTEXT& device, const Quadrilateral& corners, bool halfOpen, Ink ink) {
    FillBetweenChains(device, corners, halfOpen, ink);
}

void MapConvexPolygon(const DeviceCONTEXT& device, std::span<Point> points) {
    gkLPtoDPFixed(device, points);
    if (!MappingMirrors(device)) return;
    // Neighbours change places in pairs, so that a stroke's quadrilateral keeps its start and its end.
    std::ranges::reverse(points.first(2));
    std::ranges::reverse(points.subspan(2));
}
