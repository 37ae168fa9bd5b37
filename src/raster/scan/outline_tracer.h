// Follows an outline of 24.8 points and reports, row by row, the run of columns that it covers there.
// Both the scan converter and the thin curves are made of these runs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <type_traits>

#include "raster/path/point_path.h"
#include "raster/scan/edge_walker.h"

// The rows whose runs matter, both ends included; never none.
struct RowRange {
    int32_t first = 0;
    int32_t last = 0;

    // One comparison: a row above the first lies, unsigned, beyond the last.
    constexpr bool Contains(int32_t row) const {
        return static_cast<uint64_t>(int64_t{row} - first) <= static_cast<uint64_t>(int64_t{last} - first);
    }
};

// Where the outline is: on one row, having covered `run` since it came there.
struct TracePosition {
    int32_t row = 0;
    int32_t column = 0;
    RowSpan run;
};

// How a sub-path has left its rows so far: the run and the direction with which it left the row that it
// started on, which is complete only when it comes back there, and the direction with which it left the
// last row; a direction of 0 until it has left the first.
struct OutlineTurns {
    RowSpan firstRun;
    int firstDirection = 0;
    int previousDirection = 0;

    // The outline leaves a row, where it was at `run`, in `direction`. Gives the direction in which it came
    // into that row, which is then complete, or 0 for the row that it started on, which waits for the close.
    int Leave(RowSpan run, int direction) {
        const int entered = previousDirection;
        if (entered == 0) {
            firstRun = run;
            firstDirection = direction;
        }
        previousDirection = direction;
        return entered;
    }
};

// A Sink has, with direction +1 for down and -1 for up:
//   LeaveRow(const TracePosition&, int direction)    the outline leaves a row where it had a vertex;
//                                                    outside the range, only the direction is of use
//   LeaveRow<true>(const TracePosition&, int)        the same, for a row known to lie in the range
//                                                    (asked only with `kShortEdges`)
//   CrossRows(int32_t row, int direction, walk)      one edge passes through rows of the range from
//                                                    `row` on; walk(visit) calls visit(RowSpan) for each
// With `kShortEdges`, edges of a few rows inside the range are walked at once, which pays where most
// edges are that short.
//
// A curve is halved into pieces that are flat enough to be followed as straight lines to their control
// points and ends. In pixels, each such piece is followed step by step rather than by the line walker:
// halved until a step moves at most one pixel each way, each step moves to the pixel of its end, and one
// that moves to a diagonal neighbour goes through the pixel beside both that the step itself passes
// through (a point on the edge of two pixels lying in the higher, as everywhere).
template <class Walker, class Sink, bool kShortEdges = false>
class OutlineTracer {
public:
    OutlineTracer(Point start, RowRange rows, Sink& sink) : rows_(rows), sink_(sink), point_(start) {
        const int32_t column = Walker::ColumnOf(start.x);
        at_ = {PixelOf(start.y), column, {column, column}};
    }

    const TracePosition& Position() const { return at_; }

    void Follow(const PathSegment& segment) {
        switch (segment.kind) {
            case PathSegment::Kind::Line: return LineTo(segment.points[1]);
            case PathSegment::Kind::Cubic: return FollowCubic(segment.AsCubic());
            case PathSegment::Kind::QuadraticRun: return FollowQuadraticRun(segment.points);
        }
    }

    void LineTo(Point to) { StepTo(to); }

    void FollowQuadraticRun(std::span<const Point> run) {
        // Every piece, and every point that halving it makes, lies between the run's least and greatest y:
        // where the run's points lie on the rows, so do all its edges, and where none lies outside them, no
        // piece needs to be asked.
        const auto [top, bottom] = std::ranges::minmax(run, {}, &Point::y);
        const RowRange reach{PixelOf(top.y), PixelOf(bottom.y)};
        if (rows_.Contains(reach.first) && rows_.Contains(reach.last)) {
            ForEachQuadraticPiece(run, [this](const QuadraticCurve& p) { Flatten<Reach::kInsideRows>(p); });
        } else if (reach.first + 1 >= rows_.first && reach.last - 1 <= rows_.last) {
            ForEachQuadraticPiece(run, [this](const QuadraticCurve& p) { Flatten<Reach::kNearRows>(p); });
        } else {
            ForEachQuadraticPiece(run, [this](const QuadraticCurve& p) { Flatten<Reach::kAnywhere>(p); });
        }
    }

    void FollowCubic(const CubicCurve& curve) {
        if (IsOutside(curve)) return FollowControlPoints(curve);
        const auto q = gkSplitCubicThirds(curve);
        for (size_t i = 0; i + 3 < q.size(); i += 3) Flatten(CubicCurve{q[i], q[i + 1], q[i + 2], q[i + 3]});
    }

private:
    // Where the points of a curve lie: all on the rows; none more than a row beyond them; anywhere.
    enum class Reach { kInsideRows, kNearRows, kAnywhere };

    // Curve pieces are stepped through in pixels; the exact walker follows them as lines.
    static constexpr bool kStepsPieces = std::is_same_v<Walker, EdgeWalker>;

    // What LineTo does, inlined where it is called; `kOnRows` where both ends are known to lie on the rows.
    template <bool kOnRows = false>
    [[gnu::always_inline]] void StepTo(Point to) {
        const int32_t row = PixelOf(to.y);
        const int32_t column = Walker::ColumnOf(to.x);
        const RowSpan end{column, column};
        at_ = {row, column, row == at_.row ? at_.run.United(end) : WalkEdge<kOnRows>(to, row, end)};
        point_ = to;
    }

    // The end of a straight piece of a flattened curve. A piece wholly beyond the rows, of a curve that
    // reaches beyond them, is a line.
    template <Reach kReach>
    [[gnu::always_inline]] void PieceTo(Point to) {
        if constexpr (!kStepsPieces) return LineTo(to);
        constexpr bool kOnRows = kReach == Reach::kInsideRows;
        if constexpr (!kOnRows) {
            if ((IsAbove(point_) && IsAbove(to)) || (IsBelow(point_) && IsBelow(to))) return LineTo(to);
        }
        // Up to one pixel each way a piece is one step, and up to two its halves are: most pieces of a
        // curve are that short.
        if (Within(point_, to, kOnePixel)) return StepOnePixelTo<kOnRows>(to);
        if (Within(point_, to, 2 * kOnePixel)) {
            StepOnePixelTo<kOnRows>(Between(point_, to));
            return StepOnePixelTo<kOnRows>(to);
        }
        StepLongerPieceTo<kOnRows>(to);
    }

    static bool Within(Point from, Point to, int64_t most) {
        return std::abs(int64_t{to.x} - from.x) <= most && std::abs(int64_t{to.y} - from.y) <= most;
    }

    // A piece of more than two pixels one way or the other. Out of line, for there are many places that
    // follow a piece, and few pieces this long.
    template <bool kOnRows>
    [[gnu::noinline]] void StepLongerPieceTo(Point to) {
        // Up to four pixels each way, its halves are one step or two.
        const auto oneOrTwo = [&](Point end) __attribute__((always_inline)) {
            if (!Within(point_, end, kOnePixel)) StepOnePixelTo<kOnRows>(Between(point_, end));
            StepOnePixelTo<kOnRows>(end);
        };
        const auto upToFour = [&](Point end) __attribute__((always_inline)) {
            if (Within(point_, end, kOnePixel)) return StepOnePixelTo<kOnRows>(end);
            const Point middle = Between(point_, end);
            if (Within(point_, end, 2 * kOnePixel)) {
                StepOnePixelTo<kOnRows>(middle);
                return StepOnePixelTo<kOnRows>(end);
            }
            oneOrTwo(middle);
            oneOrTwo(end);
        };
        if (Within(point_, to, 4 * kOnePixel)) return upToFour(to);

        // The ends of the halves still to be stepped to, the nearest last. (In a union, so that they are not
        // cleared for each piece: Point clears itself.)
        union StepEnds {
            StepEnds() {}
            std::array<Point, kMostStepHalvings + 1> points;
        } stepEnds;
        std::array<Point, kMostStepHalvings + 1>& ends = stepEnds.points;
        size_t pending = 0;
        ends[pending++] = to;
        while (pending != 0) {
            const Point end = ends[pending - 1];
            // A half whose ends lie on one row has all its steps there, and covers the columns between: so
            // a long piece is halved only where it goes from row to row. One wholly beyond the rows is
            // followed as a line, which only notes which way it goes.
            if (const int32_t row = PixelOf(end.y); row == at_.row) {
                const int32_t column = PixelOf(end.x);
                at_.run = at_.run.United({column, column});
                at_.column = column;
                point_ = end;
            } else if (!kOnRows && ((IsAbove(point_) && IsAbove(end)) || (IsBelow(point_) && IsBelow(end)))) {
                LineTo(end);
            } else if (Within(point_, end, 4 * kOnePixel)) {
                upToFour(end);
            } else {
                ends[pending++] = Between(point_, end);
                continue;
            }
            --pending;
        }
    }

    // A step of at most one pixel each way.
    template <bool kOnRows>
    [[gnu::always_inline]] void StepOnePixelTo(Point to) {
        const int32_t row = PixelOf(to.y);
        const int32_t column = PixelOf(to.x);
        const Point from = point_;
        point_ = to;
        if (row == at_.row) {
            at_.run = at_.run.United({column, column});
            at_.column = column;
            return;
        }
        RowSpan next{column, column};
        if (column != at_.column) {
            // Which of the two pixels beside both the step passes through: (column, this row) where it
            // crosses the edge between the columns first, (this column, row) where it crosses the edge
            // between the rows first, and the pixel of the corner where it crosses at the corner itself,
            // unless that is one of its ends.
            const int64_t toColumnEdge =
                int64_t{std::max(column, at_.column)} * kOnePixel - kHalfPixel - from.x;
            const int64_t toRowEdge = int64_t{std::max(row, at_.row)} * kOnePixel - kHalfPixel - from.y;
            const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
            // toColumnEdge / dx against toRowEdge / dy, both in 0..1.
            const int64_t columnFirst = std::abs(toRowEdge * dx) - std::abs(toColumnEdge * dy);
            if (columnFirst > 0 || (columnFirst == 0 && column > at_.column && row < at_.row)) {
                at_.run = at_.run.United(next);
                at_.column = column;
            } else if (columnFirst < 0 || (column < at_.column && row > at_.row)) {
                next = next.United({at_.column, at_.column});
            }
        }
        const int direction = row > at_.row ? 1 : -1;
        if constexpr (kShortEdges) {
            if (kOnRows) {
                sink_.template LeaveRow<true>(at_, direction);
            } else {
                sink_.LeaveRow(at_, direction);
            }
        } else {
            sink_.LeaveRow(at_, direction);
        }
        at_ = {row, column, next};
    }

    static constexpr int64_t kFlatness = kOnePixel / 4;
    // A quadratic piece bends by its control point's distance from the point halfway along it, on each
    // axis. Each half of a piece bends by no more than a quarter of the piece's bend and a half, rounding
    // included, and by a whole number of units: a piece that bends by no more than this has two flat halves,
    // and some that bend by one more have not.
    static constexpr int64_t kMostBendOfFlatHalves = 4 * kFlatness + 1;
    // By the same rule, a piece that bends by no more than this has halves that bend by no more than
    // kMostBendOfFlatHalves.
    static constexpr int64_t kMostBendOfNearlyFlatHalves = 4 * kMostBendOfFlatHalves + 1;

    // Reports every row of an edge but its last, whose run it returns.
    RowSpan WalkRows(Point to, int32_t endRow, RowSpan end) {
        const int direction = endRow > at_.row ? 1 : -1;
        const int64_t count = std::abs(endRow - at_.row);
        const int64_t toFirst = (int64_t{rows_.first} - at_.row) * direction;
        const int64_t toLast = (int64_t{rows_.last} - at_.row) * direction;
        int64_t step = std::max<int64_t>(std::min(toFirst, toLast), 0);
        const int64_t lastStep = std::min(std::max(toFirst, toLast), count);
        if (step > lastStep) {
            sink_.LeaveRow(at_, direction);
            return end;
        }

        // The pixel of a point is its row and, for a walker in pixels, its column.
        Walker edge(point_, to, {at_.column, at_.row}, {end.x1, endRow}, Wrap32(step));
        if (step == 0) {
            at_.run = at_.run.United(edge.Next());
            ++step;
        }
        sink_.LeaveRow(at_, direction);
        const int64_t crossed = std::min(lastStep + 1, count) - step;
        sink_.CrossRows(Wrap32(at_.row + step * direction), direction,
                        [&edge, crossed](auto visit) { edge.Walk(crossed, visit); });
        return lastStep == count ? edge.Next() : end;
    }

    template <bool kOnRows>
    [[gnu::always_inline]] RowSpan WalkEdge(Point to, int32_t endRow, RowSpan end) {
        if constexpr (kShortEdges) {
            if ((kOnRows || (rows_.Contains(at_.row) && rows_.Contains(endRow))) &&
                std::abs(endRow - at_.row) <= Walker::kMostShortRows) {
                return WalkShortEdge(to, endRow, end);
            }
        }
        return WalkRows(to, endRow, end);
    }

    // An edge that lies wholly inside the rows and ends within a few of them. Each run goes to the sink as
    // the walk finds it, and none is kept between. (Without being told, GCC calls the follower of the
    // walk rather than inlining it, which costs more than the walk of a short edge.)
    [[gnu::always_inline]] RowSpan WalkShortEdge(Point to, int32_t endRow, RowSpan end) {
        const int direction = endRow > at_.row ? 1 : -1;
        const auto follow = [&](auto walk) __attribute__((always_inline)) {
            at_.run = at_.run.United(walk.First());
            // The edge starts on one of the rows, and the sink need not ask whether it does.
            sink_.template LeaveRow<true>(at_, direction);
            if (const int32_t rows = walk.Rows(); rows > 1) {
                sink_.CrossRows(Wrap32(int64_t{at_.row} + direction), direction, [&](auto visit) {
                    for (int32_t row = 1; row < rows; ++row) visit(walk.Next(row));
                });
            }
            return walk.Last();
        };
        return Walker::WalkShortAsAsked(point_, to, {at_.column, at_.row}, {end.x1, endRow}, follow);
    }

    bool IsAbove(Point p) const { return PixelOf(p.y) + 1 < rows_.first; }
    bool IsBelow(Point p) const { return PixelOf(p.y) - 1 > rows_.last; }

    bool IsOutside(std::span<const Point> curve) const {
        return std::ranges::all_of(curve, [this](Point p) { return IsAbove(p); }) ||
               std::ranges::all_of(curve, [this](Point p) { return IsBelow(p); });
    }

    void FollowControlPoints(std::span<const Point> curve) {
        for (Point point : curve.subspan(1)) LineTo(point);
    }

    static Point Between(Point p, Point q, int bias = 0) {
        return {Wrap32((int64_t{p.x} + q.x + bias) >> 1), Wrap32((int64_t{p.y} + q.y + bias) >> 1)};
    }

    // Whether a piece is flat, or wholly outside where that may be: then it is followed as its control
    // polygon.
    template <Reach kReach>
    bool IsFlat(const QuadraticCurve& curve, Point middle) const {
        const auto [start, control, end] = curve;
        return (std::abs(int64_t{control.x} - middle.x) <= kFlatness &&
                std::abs(int64_t{control.y} - middle.y) <= kFlatness) ||
               (kReach == Reach::kAnywhere && IsOutside(curve));
    }

    // A piece that bends by no more than kMostBendOfFlatHalves, or one that may be passed over as outside:
    // flat, or the two flat halves of it; so at most four pieces.
    template <Reach kReach, class PieceTo>
    [[gnu::always_inline]] void FollowNearlyFlat(const QuadraticCurve& curve, PieceTo pieceTo) {
        const auto [start, control, end] = curve;
        const Point middle = Between(Between(start, end, 1), control);
        if (!IsFlat<kReach>(curve, middle)) {
            // Both halves are flat: their control points are followed without asking them.
            pieceTo(Between(start, control));
            pieceTo(middle);
            pieceTo(Between(control, end));
        } else {
            pieceTo(control);
        }
        pieceTo(end);
    }

    // Halves the curve until each piece is flat, and follows the pieces from its start to its end.
    template <Reach kReach>
    void Flatten(const QuadraticCurve& curve) {
        Flatten<kReach>(
            curve, [this](Point to) __attribute__((always_inline)) { PieceTo<kReach>(to); });
    }

    // The same, with pieceTo(Point) called for the end of each piece in turn. A piece that bends by no
    // more than kMostBendOfNearlyFlatHalves is followed at once, as two nearly flat halves.
    template <Reach kReach, class PieceTo>
    [[gnu::always_inline]] void Flatten(QuadraticCurve curve, PieceTo pieceTo) {
        std::array<QuadraticCurve, kMostHalvings>& secondHalves = secondHalves_.curves;
        size_t pending = 0;
        while (true) {
            const auto [start, control, end] = curve;
            const Point middle = Between(Between(start, end, 1), control);
            const int64_t bendX = std::abs(int64_t{control.x} - middle.x);
            const int64_t bendY = std::abs(int64_t{control.y} - middle.y);
            const auto bendsByAtMost = [&](int64_t most) { return bendX <= most && bendY <= most; };
            if (bendsByAtMost(kMostBendOfFlatHalves) || (kReach == Reach::kAnywhere && IsOutside(curve))) {
                FollowNearlyFlat<kReach>(curve, pieceTo);
            } else if (bendsByAtMost(kMostBendOfNearlyFlatHalves)) {
                // Both halves bend so little that each is flat or has flat halves: no halving is kept.
                FollowNearlyFlat<kReach>({start, Between(start, control), middle}, pieceTo);
                FollowNearlyFlat<kReach>({middle, Between(control, end), end}, pieceTo);
            } else {
                secondHalves[pending++] = {middle, Between(control, end), end};
                curve = {start, Between(start, control), middle};
                continue;
            }
            if (pending == 0) return;
            curve = secondHalves[--pending];
        }
    }

    void Flatten(const CubicCurve& curve) {
        const auto [p0, p1, p2, p3] = curve;
        const auto isFlat = [](int64_t a, int64_t b, int64_t c, int64_t d) {
            return std::abs(b + c - (a + 3 * b + 3 * c + d) / 4) <= kFlatness;
        };
        const bool flat = isFlat(p0.x, p1.x, p2.x, p3.x) && isFlat(p0.y, p1.y, p2.y, p3.y);
        if (IsOutside(curve)) return FollowControlPoints(curve);
        if (flat) {
            for (Point point : {p1, p2, p3}) PieceTo<Reach::kAnywhere>(point);
            return;
        }
        const Point p01 = Between(p0, p1), p12 = Between(p1, p2), p23 = Between(p2, p3);
        const Point p012 = Between(p01, p12), p123 = Between(p12, p23);
        const Point middle = Between(p012, p123);
        Flatten(CubicCurve{p0, p01, p012, middle});
        Flatten(CubicCurve{middle, p123, p23, p3});
    }

    // A halving leaves a quarter of the control point's distance from the midpoint, and rounding adds
    // less than 1: from 2^32, fourteen halvings come within a quarter pixel.
    static constexpr size_t kMostHalvings = 16;
    // A piece of up to 2^32 units each way is halved at most 24 times down to a step of one pixel.
    static constexpr size_t kMostStepHalvings = 24;

    RowRange rows_;
    Sink& sink_;
    Point point_;
    TracePosition at_;
    // Kept here rather than in the functions that fill them, so that they are not cleared each time; and in
    // a union, so that the tracer does not clear them either (Point clears itself), which cost every outline
    // that it follows a store of 384 bytes.
    union SecondHalves {
        SecondHalves() {}
        std::array<QuadraticCurve, kMostHalvings> curves;
    } secondHalves_;  // Of the quadratic piece being flattened.
};
