// The walk of points that all lie on a band's rows straight into paired rows, as the outline of every
// filled ellipse is traced: what the outline tracer with its short edges and the crossing recorder do for
// those points, in one loop of its own that keeps what it knows in local variables. In the tracer the same
// walk is spread over calls inlined into one large function, whose state lives in memory.
//
// A curve's outline goes round in a few long stretches whose rows all go one way and whose columns all go
// one way, as an ellipse's does in its four quarters (here going round anticlockwise):
//
//        down, leftwards  .--<--.  up, leftwards
//                        (   |   )
//                        (---+---)
//                        (   |   )
//      down, rightwards   '-->--'   up, rightwards
//
// and so each stretch is walked by a loop made for its two ways, in which a sign is a constant and an
// absolute value a subtraction the right way round, and the outline turns back to its rows only where one
// stretch meets the next.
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

// Where the walk is: its point, the point's pixel, the run on its row, and that row's place.
struct WalkPosition {
    Point from;
    int32_t row;
    int32_t column;
    RowSpan run;
    PairedRows::Row* here;
};

// Walks the points from `next` on for as long as their rows go up (kUp) or down and their columns go left
// (kLeftwards) or right, and gives the first point that goes the other way, or `end`. A point on the same
// row only widens the run, and one straight above or below belongs to a stretch of either way across: it
// stays in its column, so that its walk is the same whichever sign its lead across takes (the places of
// one or two rows are cut to its no columns, a walk of 3-6 rows takes the column alone, and a long one
// works from the points). With kFirstEdge the walk stops after the first edge that leaves the row, the
// row that the sub-path started on, which waits for the close in `turns`.
template <bool kUp, bool kLeftwards, bool kFirstEdge>
[[gnu::always_inline]] inline const Point* WalkStretch(const Point* next, const Point* const end,
                                                       WalkPosition& position, OutlineTurns& turns) {
    constexpr int kDirection = kUp ? -1 : 1;
    // Differences taken the way the stretch goes, so that they are lengths.
    const auto along = [](int64_t from, int64_t to) __attribute__((always_inline)) {
        return kUp ? from - to : to - from;
    };
    const auto across = [](int64_t from, int64_t to) __attribute__((always_inline)) {
        return kLeftwards ? from - to : to - from;
    };
    Point from = position.from;
    int32_t row = position.row;
    int32_t column = position.column;
    RowSpan run = position.run;
    PairedRows::Row* here = position.here;
    for (; next != end; ++next) {
        const Point to = *next;
        const int32_t toRow = PixelOf(to.y);
        const int32_t toColumn = PixelOf(to.x);
        if (toRow == row) {
            run = run.United({toColumn, toColumn});
            from = to;
            column = toColumn;
            continue;
        }
        const int64_t rows = along(row, toRow);
        const int64_t width = across(from.x, to.x);
        // An edge the other way, up or down or across, begins the next stretch.
        if ((rows < 0) | (width < 0)) break;
        const int64_t height = along(from.y, to.y);
        // How far the start lies past the centre of its pixel, -128..127, in the way that the edge goes.
        const int64_t leadX = across(int64_t{column} * kOnePixel, from.x);
        const int64_t leadY = along(int64_t{row} * kOnePixel, from.y);
        const int64_t columns = across(column, toColumn);
        // The runs, in columns from the first one, placed on the side that the edge goes to.
        const auto place = [column](int64_t x1, int64_t x2) __attribute__((always_inline)) {
            return RowSpan{static_cast<int32_t>(column + (kLeftwards ? -x2 : x1)),
                           static_cast<int32_t>(column + (kLeftwards ? -x1 : x2))};
        };
        RowSpan first;
        RowSpan last;
        if (rows <= EdgeWalker::kMostShortRows) {
            EdgeWalker::ShortEnds ends;
            if (rows <= 2) {
                // Most edges of a small curve's outline.
                const bool twoRows = rows == 2;
                const auto walk = width <= height ? EdgeWalker::WalkOneOrTwoRowsFromLeads<true>(
                                                        width, height, leadX, leadY, twoRows, columns)
                                                  : EdgeWalker::WalkOneOrTwoRowsFromLeads<false>(
                                                        width, height, leadX, leadY, twoRows, columns);
                if (twoRows) PairedRows::Add(here[kDirection], place(walk.second.x1, walk.second.x2));
                ends = {walk.firstEnds, walk.lastStarts};
            } else if (columns == 0) {
                // An edge that stays in its column covers it on each of its rows, as the tracer knows too.
                for (int32_t step = 1; step < rows; ++step)
                    PairedRows::Add(here[step * kDirection], {column, column});
                ends = {0, 0};
            } else {
                const auto between = [&](int32_t step, int64_t x1, int64_t x2)
                    __attribute__((always_inline)) {
                    PairedRows::Add(here[step * kDirection], place(x1, x2));
                };
                const auto walk = [&]<bool kSteep>() __attribute__((always_inline)) {
                    return EdgeWalker::WalkShortFromLeads<kSteep>(
                        width, height, leadX, leadY, static_cast<int32_t>(rows), columns, between);
                };
                ends = width <= height ? walk.template operator()<true>() : walk.template operator()<false>();
            }
            first = place(0, ends.firstEnds);
            last = place(ends.lastStarts, columns);
        } else {
            std::tie(first, last) =
                WalkLongEdge(from, to, {column, row}, {toColumn, toRow}, here, kDirection);
        }
        // The recorder's LeaveRow: the first row waits for the close and the others take the run. Where the
        // outline turns back, at a stretch's end, the row has a second crossing, which the caller counts.
        if constexpr (kFirstEdge) {
            turns.Leave(run.United(first), kDirection);
        } else {
            PairedRows::Add(*here, run.United(first));
        }
        here += kDirection * rows;
        run = last;
        from = to;
        row = toRow;
        column = toColumn;
        if constexpr (kFirstEdge) {
            ++next;
            break;
        }
    }
    position = {from, row, column, run, here};
    return next;
}

}  // namespace paired_walk

// Goes on from `point`, where the outline is at `at`, through `points`, as OutlineTracer<EdgeWalker, ...,
// true>::LineTo and CrossingRecorder<AlternateRule, PairedRows> would follow them: all of them lie on the
// table's rows. `turns` is the recorder's.
[[gnu::noinline]] inline void WalkPointsIntoPairedRows(std::span<const Point> points, Point& point,
                                                       TracePosition& at, OutlineTurns& turns,
                                                       PairedRows& table) {
    using paired_walk::WalkStretch;
    paired_walk::WalkPosition position{point, at.row, at.column, at.run, table.PlaceOf(at.row)};
    const Point* next = points.data();
    const Point* const end = next + points.size();
    // The ways of the stretch before: a point straight above or below keeps its way across, and points
    // that stay on their row to the end keep both.
    int previousDirection = turns.previousDirection;
    bool leftwards = false;
    // Walks the stretch from `next` on, whose ways are those of the first edge that leaves its row.
    const auto walkStretch = [&]<bool kFirstEdge>() __attribute__((always_inline)) {
        const Point* leaving = next;
        while (leaving != end && PixelOf(leaving->y) == position.row) ++leaving;
        if (leaving != end) {
            const int32_t fromX = leaving == next ? position.from.x : leaving[-1].x;
            if (leaving->x != fromX) leftwards = leaving->x < fromX;
            const int direction = PixelOf(leaving->y) < position.row ? -1 : 1;
            // The recorder's second crossing where the outline turns back: the start's column, which the
            // run covers already, and so it only counts. The row that the sub-path started on waits.
            if constexpr (!kFirstEdge) position.here->crossings += previousDirection != direction;
            previousDirection = direction;
        }
        const auto walk = [&]<bool kUp, bool kLeftwards>() __attribute__((always_inline)) {
            next = WalkStretch<kUp, kLeftwards, kFirstEdge>(next, end, position, turns);
        };
        if (previousDirection < 0) {
            leftwards ? walk.template operator()<true, true>() : walk.template operator()<true, false>();
        } else {
            leftwards ? walk.template operator()<false, true>() : walk.template operator()<false, false>();
        }
    };
    if (previousDirection == 0) walkStretch.template operator()<true>();
    while (next != end) walkStretch.template operator()<false>();

    point = position.from;
    at = {position.row, position.column, position.run};
    turns.previousDirection = previousDirection;
}
