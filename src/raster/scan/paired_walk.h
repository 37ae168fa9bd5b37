// The walk of points that all lie on a band's rows straight into paired rows, as the outline of every
// filled ellipse is traced: what the outline tracer with its short edges and the crossing recorder do for
// those points, in one loop of its own that keeps what it knows in local variables. In the tracer the same
// walk is spread over calls inlined into one large function, whose state lives in memory.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "raster/scan/edge_walker.h"
#include "raster/scan/outline_tracer.h"
#include "raster/scan/paired_rows.h"

namespace paired_walk {

// The first and last runs of an edge of more rows than EdgeWalker::kMostShortRows, which curves seldom
// have, once the rows between have their runs, walked as the tracer walks them. `here` is the place of
// the edge's first row.
[[gnu::noinline]] inline std::pair<RowSpan, RowSpan> WalkLongEdge(Point from, Point to, Point fromPixel,
                                                                  Point toPixel, PairedRows::Row* here,
                                                                  int direction) {
    EdgeWalker edge(from, to, fromPixel, toPixel, 0);
    const RowSpan first = edge.Next();
    edge.Walk(std::abs(int64_t{toPixel.y} - fromPixel.y) - 1, [&](RowSpan run) {
        here += direction;
        PairedRows::Add(*here, run);
    });
    return {first, edge.Next()};
}

// How far a coordinate lies past the centre of its pixel, -128..127, in the way that an edge goes.
inline int64_t LeadOf(int32_t value, int32_t pixel, bool backwards) {
    const int64_t lead = value - int64_t{pixel} * kOnePixel;
    return backwards ? -lead : lead;
}

}  // namespace paired_walk

// Goes on from `point`, where the outline is at `at`, through `points`, as OutlineTracer<EdgeWalker, ...,
// true>::LineTo and CrossingRecorder<AlternateRule, PairedRows> would follow them: all of them lie on the
// table's rows. `turns` is the recorder's.
[[gnu::noinline]] inline void WalkPointsIntoPairedRows(std::span<const Point> points, Point& point,
                                                       TracePosition& at, OutlineTurns& turns,
                                                       PairedRows& table) {
    using paired_walk::LeadOf;
    // Where the walk is: its point, the point's pixel, the run on its row, and that row's place.
    Point from = point;
    int32_t row = at.row;
    int32_t column = at.column;
    RowSpan run = at.run;
    PairedRows::Row* here = table.PlaceOf(row);
    int previousDirection = turns.previousDirection;

    for (const Point to : points) {
        const int32_t toRow = PixelOf(to.y);
        const int32_t toColumn = PixelOf(to.x);
        if (toRow == row) {
            run = run.United({toColumn, toColumn});
            from = to;
            column = toColumn;
            continue;
        }
        const int64_t rows = int64_t{toRow} - row;
        // All ones going up, else none: the sign of the row step, which negates by an exclusive or and a
        // subtraction rather than by a choice.
        const int64_t upwards = rows >> 63;
        const int direction = static_cast<int>(upwards | 1);
        RowSpan first;
        RowSpan last;
        if (std::abs(rows) <= EdgeWalker::kMostShortRows) {
            // The short walk's runs, in columns from the first one, placed on the side that the edge goes to.
            const int64_t dx = int64_t{to.x} - from.x;
            const int64_t dy = int64_t{to.y} - from.y;
            // The edge goes the way of its rows, which gives the signs of its height and of its start's lead.
            const int64_t width = std::abs(dx);
            const int64_t height = (dy ^ upwards) - upwards;
            const int64_t leadX = LeadOf(from.x, column, dx < 0);
            const int64_t leadY = ((from.y - int64_t{row} * kOnePixel) ^ upwards) - upwards;
            const int64_t columns = std::abs(int64_t{toColumn} - column);
            const bool leftwards = dx < 0;
            const auto place = [ column, leftwards ](int64_t x1, int64_t x2) __attribute__((always_inline)) {
                return RowSpan{static_cast<int32_t>(column + (leftwards ? -x2 : x1)),
                               static_cast<int32_t>(column + (leftwards ? -x1 : x2))};
            };
            EdgeWalker::ShortEnds ends;
            if (std::abs(rows) <= 2) {
                // Most edges of a small curve's outline.
                const bool twoRows = std::abs(rows) == 2;
                const auto walk = width <= height ? EdgeWalker::WalkOneOrTwoRowsFromLeads<true>(
                                                        width, height, leadX, leadY, twoRows, columns)
                                                  : EdgeWalker::WalkOneOrTwoRowsFromLeads<false>(
                                                        width, height, leadX, leadY, twoRows, columns);
                if (twoRows) PairedRows::Add(here[direction], place(walk.second.x1, walk.second.x2));
                ends = {walk.firstEnds, walk.lastStarts};
            } else if (columns == 0) {
                // An edge that stays in its column covers it on each of its rows, as the tracer knows too.
                for (int32_t step = 1; step < std::abs(rows); ++step)
                    PairedRows::Add(here[step * direction], {column, column});
                ends = {0, 0};
            } else {
                const auto between = [&](int32_t step, int64_t x1, int64_t x2)
                    __attribute__((always_inline)) {
                    PairedRows::Add(here[step * direction], place(x1, x2));
                };
                const auto walk = [&]<bool kSteep>() __attribute__((always_inline)) {
                    return EdgeWalker::WalkShortFromLeads<kSteep>(
                        width, height, leadX, leadY, static_cast<int32_t>(std::abs(rows)), columns, between);
                };
                ends = width <= height ? walk.template operator()<true>() : walk.template operator()<false>();
            }
            first = place(0, ends.firstEnds);
            last = place(ends.lastStarts, columns);
        } else {
            std::tie(first, last) =
                paired_walk::WalkLongEdge(from, to, {column, row}, {toColumn, toRow}, here, direction);
        }
        // The recorder's LeaveRow: the first row waits for the close, the others take the run, and a second
        // crossing where the outline turns back. That one is the start's column, which the run covers
        // already, and so it only counts.
        run = run.United(first);
        if (previousDirection == 0) {
            turns.firstRun = run;
            turns.firstDirection = direction;
        } else {
            PairedRows::Add(*here, run);
            here->crossings += previousDirection != direction;
        }
        previousDirection = direction;
        here += rows;
        run = last;
        from = to;
        row = toRow;
        column = toColumn;
    }

    point = from;
    at = {row, column, run};
    turns.previousDirection = previousDirection;
}
