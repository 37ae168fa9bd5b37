// Regions of polygons, ellipses and rounded rectangles, one row at a time.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/region_builder.h"

namespace platform {
namespace {

// A polygon's edge from its upper end down, stepped exactly: it crosses the current row at
// x - remainder / height, so x is the first pixel at or right of it.
class Edge {
public:
    // Needs ends on different rows, since height_ is a divisor; AddEdges sees to that. The
    // direction is taken before the swap, so it keeps which way the outline ran: 1 down, -1 up.
    Edge(Point a, Point b) : direction(a.y < b.y ? 1 : -1) {
        if (a.y > b.y) std::swap(a, b);
        top = RegionBuilder::Cut(a.y);
        bottom = RegionBuilder::Cut(b.y);
        height_ = int64_t{b.y} - a.y;
        const int64_t width = int64_t{b.x} - a.x;
        step_ = FloorDiv(width, height_);
        stepRemainder_ = FloorMod(width, height_);

        // Starts the edge at row top in one go instead of stepping there. From (0, 0) to (10, 3),
        // two rows skipped give x = 6 + 1 = 7 and remainder 1, which is 7 - 1/3 = 20/3.
        const int64_t skipped = std::clamp<int64_t>(int64_t{top} - a.y, 0, height_);
        // Both factors can come near 2^32, so their product may not fit 64 signed bits.
        const __int128 fraction = __int128{skipped} * stepRemainder_;
        x = a.x + skipped * step_ + static_cast<int64_t>((fraction + height_ - 1) / height_);
        remainder_ = FloorMod(-static_cast<int64_t>(fraction % height_), height_);
    }

    // Keeps remainder_ within [0, height_). From (0, 0) to (10, 3), the first step makes x 3 and
    // the remainder -1, which becomes x = 4 and remainder 2: 4 - 2/3 = 10/3.
    void StepDown() {
        x += step_;
        remainder_ -= stepRemainder_;
        if (remainder_ < 0) {
            remainder_ += height_;
            ++x;
        }
    }

    int direction;
    int32_t top, bottom;
    int64_t x;

private:
    int64_t height_, step_, stepRemainder_, remainder_;
};

void AddEdges(std::span<const Point> points, std::vector<Edge>& edges) {
    for (size_t i = 0; i < points.size(); ++i) {
        // The last point joins the first, so an outline need not repeat its start.
        const Point a = points[i], b = points[(i + 1) % points.size()];
        if (RegionBuilder::Cut(a.y) != RegionBuilder::Cut(b.y)) edges.emplace_back(a, b);
    }
}

// Expects the crossings sorted by x. Two nested outlines running the same way give windings 1, 2,
// 1: the winding rule fills all three gaps, the other leaves the middle one empty.
void AddSpansBetween(std::span<Edge* const> crossings, FillRule rule, RegionBuilder& builder) {
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i]->direction;
        const bool inside = rule == FillRule::Winding ? winding != 0 : winding % 2 != 0;
        if (inside) builder.AddSpan(crossings[i]->x, crossings[i + 1]->x);
    }
}

// Edges keep their order from one row to the next except where they cross, so this is nearly linear.
void RestoreOrder(std::vector<Edge*>& active) {
    // Newly started edges, appended at the end, also sink to their places here.
    for (size_t i = 1; i < active.size(); ++i) {
        for (size_t j = i; j > 0 && active[j]->x < active[j - 1]->x; --j) std::swap(active[j], active[j - 1]);
    }
}

// The active list points into edges, which must not grow or be reordered after the sort.
Region Fill(std::vector<Edge> edges, FillRule rule) {
    std::ranges::sort(edges, {}, &Edge::top);
    RegionBuilder builder;
    std::vector<Edge*> active;
    auto waiting = edges.begin();
    for (int32_t y = 0; waiting != edges.end() || !active.empty(); ++y) {
        // Jumps over rows that no edge crosses; the loop condition ensures that an edge is still
        // waiting.
        if (active.empty()) y = waiting->top;
        for (; waiting != edges.end() && waiting->top == y; ++waiting) active.push_back(&*waiting);
        RestoreOrder(active);
        builder.StartBand(y, y + 1);
        AddSpansBetween(active, rule, builder);
        // The bottom row is exclusive, so finished edges go before the rest step down.
        std::erase_if(active, [y](const Edge* edge) { return edge->bottom == y + 1; });
        for (Edge* edge : active) edge->StepDown();
    }
    return builder.Finish();
}

}  // namespace

Region Region::Polygon(std::span<const Point> points, FillRule rule) {
    std::vector<Edge> edges;
    AddEdges(points, edges);
    return Fill(std::move(edges), rule);
}

Region Region::Polygons(std::span<const std::vector<Point>> outlines, FillRule rule) {
    std::vector<Edge> edges;
    // All outlines share one set of edges, so one inside another can cut a hole in it.
    for (const std::vector<Point>& outline : outlines) AddEdges(outline, edges);
    return Fill(std::move(edges), rule);
}

Region Region::Ellipse(const Rect& box) {
    return RoundedRect(box, box.Normalized().Extent());
}

// A pixel is inside when its centre is.
Region Region::RoundedRect(const Rect& box, Size corner) {
    const Rect rect = box.Normalized();
    // The corner is a diameter, held to the side's length so that opposite corners cannot overlap.
    // It is widened first because the lowest 32-bit value has no positive counterpart.
    const double radiusX = std::min<double>(std::abs(int64_t{corner.width}), rect.Width()) / 2;
    const double radiusY = std::min<double>(std::abs(int64_t{corner.height}), rect.Height()) / 2;

    RegionBuilder builder;
    for (int32_t y = RegionBuilder::Cut(rect.top); y < RegionBuilder::Cut(rect.bottom); ++y) {
        // In a 10 by 10 ellipse the top row's centre is 0.5 from the edge: rise is 0.9, the inset
        // 2.82 rounds to 3, and pixels 3 to 6 are set. A zero radius never reaches the division.
        const double fromEdge = std::min(y + 0.5 - rect.top, rect.bottom - (y + 0.5));
        const double rise = fromEdge < radiusY ? 1 - fromEdge / radiusY : 0;
        const int64_t inset = std::llround(radiusX * (1 - std::sqrt(1 - rise * rise)));
        builder.StartBand(y, y + 1);
        builder.AddSpan(rect.left + inset, rect.right - inset);
    }
    return builder.Finish();
}

}  // namespace platform
