/*
 * Keeps a stack of clip paths in device points and turns it into open spans on demand. A push maps
 * the path, cuts its box to the clip in force and updates the region's marker and bounds; a pop
 * takes the innermost node away again. ClipRow answers from a cached band of rows, which
 * BuildClipSpans makes by scanning each path and intersecting the results. Push and pop both drop
 * that band, since it holds for one set of nodes only.
 */
#include "raster/device/clip_stack.h"

#include <algorithm>

#include "raster/device/mapping.h"
#include "raster/scan/scan_converter.h"

namespace {

// Bands start at multiples of this, so drawing that goes up and down does not rebuild them.
constexpr int64_t kClipBandRows = 2048;

// The edge from the last point back to the first is implied. A path that repeats its first point
// as a fifth does not count, nor does a node without a path.
bool IsUprightRectangle(const ClipNODE& node) {
    const PathView path = node.path;
    if (path.Size() != 4) return false;
    if (path.Flag(1) != kPathLine || path.Flag(2) != kPathLine || path.Flag(3) != kPathLine) return false;
    const auto p = path.points;
    return (p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x) ||
           (p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y);
}

ClipNODE MakeNode(PointPath devicePath, FillRule rule, const Box& outerBox) {
    Box pathBox = Box::Covering({});
    if (devicePath.Size() != 0) {
        const Box bounds = grPathBoundingBox(devicePath);
        pathBox = Box::Between(PixelOf(bounds.First()), PixelOf(bounds.Last()));
    }
    const Box box = outerBox.Intersected(pathBox);
    // A clip box is never empty; that nothing of its one pixel is open is said by having no path.
    if (box.Empty()) return {Box::Between(box.First(), box.First()), pathBox, {}, rule};
    return {box, pathBox, std::move(devicePath), rule};
}

// Both lists are ordered by their left ends. Spans of the result that touch are joined.
void clipIntersectSpans(std::span<const RowSpan> a, std::span<const RowSpan> b, SpanRows& out) {
    std::optional<RowSpan> open;
    while (!a.empty() && !b.empty()) {
        const RowSpan common = a.front().Intersected(b.front());
        // The span that ends first can meet nothing further in the other list, so it is dropped.
        // With 0-9 against 2-4 and 5-7, the common parts 2-4 and 5-7 touch and come out as 2-7.
        auto& endsFirst = a.front().x2 < b.front().x2 ? a : b;
        endsFirst = endsFirst.subspan(1);
        if (common.Empty()) continue;
        if (open && common.x1 - 1 <= open->x2) {
            open = open->United(common);
            continue;
        }
        if (open) out.Add(*open);
        open = common;
    }
    if (open) out.Add(*open);
}

SpanRows clipIntersectRows(const SpanRows& a, const SpanRows& b) {
    SpanRows common(a.FirstRow());
    // `b` must hold the same rows as `a`. A row without common spans is finished too, so that
    // later rows keep their numbers.
    for (int32_t y = a.FirstRow(); y < a.EndRow(); ++y) {
        clipIntersectSpans(a.Row(y), b.Row(y), common);
        common.FinishRow();
    }
    return common;
}

void UpdateRegion(GREGION& region, const std::vector<ClipNODE>& nodes) {
    if (nodes.empty()) {
        region.marker = ClipMarker::None;
        rgnUpdateBounds(region);
    } else {
        region.marker =
            std::ranges::all_of(nodes, IsUprightRectangle) ? ClipMarker::Rectangle : ClipMarker::RowMask;
        // The innermost box was already cut to the clip box at its push.
        region.bounds = nodes.back().box;
    }
}

}  // namespace

bool DeviceCONTEXT::PushClipPath(PathView path, FillRule rule, const MatrixRecord* matrixRecord) {
    PointPath mapped = PointPath::CopyOf(path);
    if (matrixRecord) gkTransformPoints(mapped.points, *matrixRecord);
    // The order counts: the caller's matrix comes first, then the device's matrix and warps, and
    // last the mapping to 24.8 device points.
    TransformPath(mapped, /*closed=*/true);
    gkLPtoDPFixed(*this, mapped.points);

    // Read before the push, so that the new node is cut to the clip that was in force until now.
    const Box outerBox = ClipBox();
    if (!clipRegion) rgnSetRect(clipRegion.emplace(), outerBox);
    clip_.nodes.push_back(MakeNode(std::move(mapped), rule, outerBox));
    clip_.band = {};
    UpdateRegion(*clipRegion, clip_.nodes);
    return true;
}

void DeviceCONTEXT::PopClipPath() {
    if (clip_.nodes.empty()) return;
    clip_.nodes.pop_back();
    clip_.band = {};
    // After the last pop the region stays, with its marker at None.
    if (clipRegion) UpdateRegion(*clipRegion, clip_.nodes);
}

int32_t DeviceCONTEXT::BuildClipSpans(int32_t y, int32_t yLast) {
    if (clip_.nodes.empty()) return yLast;
    const auto rowsOf = [&](const ClipNODE& node) {
        return gkScanConvertPath(y, yLast, node.path, node.rule);
    };
    SpanRows open = rowsOf(clip_.nodes.front());
    open.JoinWithin(clip_.nodes.back().box.Columns());
    for (const ClipNODE& node : std::span(clip_.nodes).subspan(1))
        open = clipIntersectRows(open, rowsOf(node));
    clip_.band = std::move(open);
    return clip_.band.EndRow();
}

// The spans belong to the band, so they are good only until a push, a pop or a call for a row
// outside it.
std::span<const RowSpan> DeviceCONTEXT::ClipRow(int32_t y) {
    if (!clip_.band.Holds(y)) {
        const Box box = VisibleBox();
        if (y < box.y1 || y > box.y2) return {};
        // Row 5000 lies in the band 4096-6143 and row -1 in -2048 to -1; the visible box then
        // trims the band.
        const int64_t first = y - FloorMod(y, kClipBandRows);
        BuildClipSpans(std::max(Wrap32(first), box.y1), std::min(Wrap32(first + kClipBandRows - 1), box.y2));
    }
    return clip_.band.Row(y);
}
