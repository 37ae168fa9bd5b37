#include "raster/font/stem_hints.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Axis = int32_t Point::*;

// An edge counts when it is longer than this part of the cell, and two make a stem when they are closer.
constexpr int32_t kLongEdgeDivisor = 7;
constexpr int32_t kWidestStemDivisor = 8;

// An edge, and where it is to go.
struct Mark {
    int64_t from = 0;
    int64_t to = 0;
};

// Pixels meet half-way between their centres.
int64_t NearestPixelEdge(int64_t position) {
    return FloorDiv(position, kOnePixel) * kOnePixel + kHalfPixel;
}

// A whole number of pixels wide, at least one, about the same middle.
std::array<Mark, 2> SnapStem(int64_t low, int64_t high) {
    const int64_t width = std::max<int64_t>((high - low + kHalfPixel) / kOnePixel, 1) * kOnePixel;
    const int64_t start = NearestPixelEdge((low + high - width) / 2);
    return {{{low, start}, {high, start + width}}};
}

struct Edge {
    int64_t position = 0;
    bool forwards = false;  // The two edges of a stem run opposite ways.

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 of a defaulted <=> for a pointer.
    auto operator<=>(const Edge&) const = default;
};

// The long lines that keep their `across` coordinate, in its order.
std::vector<Edge> LongEdges(const PointPath& path, Axis across, Axis along, int32_t cellLength) {
    std::vector<Edge> edges;
    for (size_t index = 1; index < path.Size(); ++index) {
        const Point from = path.points[index - 1];
        const Point to = path.points[index];
        const int64_t length = int64_t{to.*along} - from.*along;
        if (path.flags[index] == kPathLine && from.*across == to.*across &&
            std::abs(length) > cellLength / kLongEdgeDivisor) {
            edges.push_back({to.*across, length > 0});
        }
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// Ascending in both `from` and `to`.
std::vector<Mark> SnapEdges(std::span<const Edge> edges, int32_t cellLength) {
    const auto gap = [&](size_t index) {
        const bool opposed = index + 1 < edges.size() && edges[index].forwards != edges[index + 1].forwards;
        return opposed ? edges[index + 1].position - edges[index].position : INT64_MAX;
    };
    std::vector<Mark> marks;
    for (size_t index = 0; index < edges.size(); ++index) {
        if (gap(index) == 0 || gap(index) > cellLength / kWidestStemDivisor || gap(index + 1) < gap(index))
            continue;
        const auto stem = SnapStem(edges[index].position, edges[index + 1].position);
        // Stems that would cross share their pixels.
        const bool sharesPixels = !marks.empty() && stem[0].to < marks.back().to;
        if (marks.empty() || (stem[0].from > marks.back().from && !sharesPixels)) {
            marks.insert(marks.end(), stem.begin(), stem.end());
        }
        ++index;
    }
    return marks;
}

// Between two marks a coordinate keeps its proportion; outside them it moves with the nearest.
int64_t Interpolated(int64_t position, std::span<const Mark> marks) {
    const auto above = std::ranges::lower_bound(marks, position, {}, &Mark::from);
    if (above == marks.begin()) return position + above->to - above->from;
    const Mark& below = above[-1];
    if (above == marks.end()) return position + below.to - below.from;
    const double share =
        static_cast<double>(position - below.from) / static_cast<double>(above->from - below.from);
    return below.to + static_cast<int64_t>(share * static_cast<double>(above->to - below.to));
}

void HintAxis(PointPath& path, std::span<const Mark> marks, Axis axis) {
    if (marks.empty()) return;
    for (Point& point : path.points) point.*axis = Saturate32(Interpolated(point.*axis, marks));
}

int32_t OnStem(int32_t position, int32_t edge1, int32_t edge2) {
    if (edge1 == edge2) return position;
    return Saturate32(Interpolated(position, SnapStem(std::min(edge1, edge2), std::max(edge1, edge2))));
}

int32_t Quantized(int32_t position, int32_t cellLength) {
    constexpr int32_t kLeastRoundedCell = 12 * kOnePixel;
    if (cellLength < kLeastRoundedCell) return position;
    int32_t step = kOnePixel / 16;
    for (int32_t limit = 2 * kLeastRoundedCell; cellLength >= limit && step < kOnePixel; limit *= 2)
        step *= 2;
    return Saturate32(FloorDiv(int64_t{position} + step / 2, step) * step);
}

}  // namespace

void vctHintStraightRuns(PointPath& path, Size cell) {
    const auto upright = SnapEdges(LongEdges(path, &Point::x, &Point::y, cell.height), cell.width);
    const auto level = SnapEdges(LongEdges(path, &Point::y, &Point::x, cell.width), cell.height);
    HintAxis(path, upright, &Point::x);
    HintAxis(path, level, &Point::y);
}

void vctHintGivenStems(std::span<Point> points, std::span<const Box> stems) {
    for (size_t index = 0; index < std::min(points.size(), stems.size()); ++index) {
        const Box& stem = stems[index];
        points[index] = {OnStem(points[index].x, stem.x1, stem.x2),
                         OnStem(points[index].y, stem.y1, stem.y2)};
    }
}

void vctQuantizePoints(std::span<Point> points, Size cell) {
    for (Point& point : points) point = {Quantized(point.x, cell.width), Quantized(point.y, cell.height)};
}
