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
//                                                    (asked with `kShortEdges`, and of curves' steps
//                                                    where the sink has it)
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
        // The thirds' control values are sums of the cubic's own, with weights that add up to the divisor,
        // rounded by adding less than half the divisor and truncating toward zero: each lies between the
        // least of the cubic's values and one unit above the greatest. A halving takes the floor of means,
        // which stays between the values halved. So every piece lies between the rows of the least y and of
        // one unit past the greatest, and where those are on the rows, no piece needs to be asked.
        const auto [top, bottom] = std::ranges::minmax(curve, {}, &Point::y);
        const RowRange reach{PixelOf(top.y), PixelOf(int64_t{bottom.y} + 1)};
        const auto thirds = gkSplitCubicThirds(curve);
        if (rows_.Contains(reach.first) && rows_.Contains(reach.last)) {
            FlattenThirds<Reach::kInsideRows>(thirds);
        } else if (reach.first + 1 >= rows_.first && reach.last - 1 <= rows_.last) {
            FlattenThirds<Reach::kNearRows>(thirds);
        } else {
            FlattenThirds<Reach::kAnywhere>(thirds);
        }
    }

private:
    // Where the points of a curve lie: all on the rows; none more than a row beyond them; anywhere.
    enum class Reach { kInsideRows, kNearRows, kAnywhere };

    // A halving leaves a quarter of the control point's distance from the midpoint, and rounding adds
    // less than 1: from 2^32, fourteen halvings come within a quarter pixel.
    static constexpr size_t kMostHalvings = 16;
    // A piece of up to 2^32 units each way is halved at most 24 times down to a step of one pixel.
    static constexpr size_t kMostStepHalvings = 24;
    // A cubic piece is flat where the greatest second difference of its control values, on each axis, is
    // at most 126: the test's measure, b + c - (a + 3b + 3c + d) / 4, is a quarter of the sum of the two
    // differences, and its truncation moves it by less than 1. A halving leaves each half's differences
    // within a quarter of the piece's and 1 unit of rounding, and those of a third are below 2^33 (its
    // values are 32-bit): fourteen halvings leave them below 2^33 / 4^14 + 4/3 < 126.
    static constexpr size_t kMostCubicHalvings = 14;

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

    // Where the trace stands: its point, and the pixel of that point with the run covered on its row.
    struct Cursor {
        Point point;
        TracePosition at;
    };

    // The sink is told that the outline leaves a row; `kOnRows` where the row is known to be one of the rows.
    template <bool kOnRows>
    [[gnu::always_inline]] void LeaveRow(const TracePosition& at, int direction) {
        if constexpr (kOnRows && requires { sink_.template LeaveRow<true>(at, direction); }) {
            sink_.template LeaveRow<true>(at, direction);
        } else {
            sink_.LeaveRow(at, direction);
        }
    }

    // The end of a straight piece of a flattened curve. A piece wholly beyond the rows, of a curve that
    // reaches beyond them, is a line; a curve none of whose points lies more than a row beyond them has no
    // such piece.
    template <Reach kReach>
    [[gnu::always_inline]] void PieceTo(Point to) {
        if constexpr (!kStepsPieces) return LineTo(to);
        constexpr bool kOnRows = kReach == Reach::kInsideRows;
        if constexpr (kReach == Reach::kAnywhere) {
            if (IsBeyond(point_, to)) return LineTo(to);
        }
        // Up to one pixel each way a piece is one step, and up to two its halves are: most pieces of a
        // curve are that short.
        if (Within(point_, to, 2 * kOnePixel)) {
            Cursor here{point_, at_};
            StepOneOrTwo(here, to, Leave<kOnRows>());
            point_ = here.point;
            at_ = here.at;
            return;
        }
        StepLongerPieceTo<kOnRows>(to);
    }

    // What a step that leaves a row tells the sink.
    template <bool kOnRows>
    auto Leave() {
        return [this](const TracePosition& at, int direction) __attribute__((always_inline)) {
            LeaveRow<kOnRows>(at, direction);
        };
    }

    // Whether `to` lies at most `most` units from `from` each way: -most..most, moved up by most, is
    // 0..2 most, and any distance beyond that lies, unsigned, above it.
    static bool Within(Point from, Point to, int64_t most) {
        const auto near = [most](int64_t distance) {
            return static_cast<uint64_t>(distance + most) <= static_cast<uint64_t>(2 * most);
        };
        return near(int64_t{to.x} - from.x) && near(int64_t{to.y} - from.y);
    }

    // The ends of the halves of a piece still to be stepped to, the nearest last. (In a union, so that they
    // are not cleared for each piece: Point clears itself.)
    class PendingEnds {
    public:
        explicit PendingEnds(Point end) { ends_.points[0] = end; }

        Point Nearest() const { return ends_.points[count_ - 1]; }
        bool Empty() const { return count_ == 0; }
        void Push(Point end) { ends_.points[count_++] = end; }
        void Pop() { --count_; }

    private:
        union Ends {
            Ends() {}
            std::array<Point, kMostStepHalvings + 1> points;
        } ends_;
        size_t count_ = 1;
    };

    // A piece of more than two pixels one way or the other, halved until each step moves at most one pixel
    // each way. Out of line, for there are many places that follow a piece, and few pieces this long.
    template <bool kOnRows>
    [[gnu::noinline]] void StepLongerPieceTo(Point to) {
        // Up to four pixels each way, its halves are one step or two; up to eight, their halves are.
        if (!Within(point_, to, 8 * kOnePixel)) return StepLongPieceTo<kOnRows>(to);
        Cursor here{point_, at_};
        if (Within(here.point, to, 4 * kOnePixel)) {
            StepUpToFour(here, to, Leave<kOnRows>());
        } else {
            StepUpToFour(here, Between(here.point, to), Leave<kOnRows>());
            StepUpToFour(here, to, Leave<kOnRows>());
        }
        point_ = here.point;
        at_ = here.at;
    }

    // A piece of more than eight pixels one way or the other, which leaves many rows.
    //
    // The ends of a piece's halves lie between the ends halved, so that its steps go one way in y: after
    // the first row that it leaves, it enters and leaves each row the same way, and those rows, where the
    // outline never turns, go to the sink as one column of crossings. Where it stands is kept in locals
    // until it ends, so that no store of the sink's can change it.
    template <bool kOnRows>
    [[gnu::noinline]] void StepLongPieceTo(Point to) {
        Cursor here{point_, at_};
        PendingEnds ends(to);
        const int direction = PixelOf(to.y) > here.at.row ? 1 : -1;
        if (StepUntilARowIsLeft<kOnRows>(here, ends, direction)) {
            // The first row of the band that the piece can leave from here on.
            const int32_t first = std::clamp(here.at.row, rows_.first, rows_.last);
            sink_.CrossRows(
                first, direction, [&](auto visit) __attribute__((always_inline)) {
                    StepThroughRows<kOnRows>(here, ends, direction, visit);
                });
        }
        point_ = here.point;
        at_ = here.at;
    }

    // Steps a piece until it leaves the row that it starts on, which the sink is told of. False where it
    // ends first, on that row or just after leaving it.
    template <bool kOnRows>
    [[gnu::always_inline]] bool StepUntilARowIsLeft(Cursor& here, PendingEnds& ends, int direction) {
        while (true) {
            const Point end = ends.Nearest();
            const int32_t row = PixelOf(end.y);
            const bool leaves = row != here.at.row;
            if (!leaves) {
                // A half whose ends lie on one row has all its steps there, and covers the columns between:
                // so a long piece is halved only where it goes from row to row.
                StayOnRow(here, end);
            } else if (!kOnRows && IsBeyond(here.point, end)) {
                // One wholly beyond the rows is followed as a line, which only notes which way it goes.
                LeaveRow<kOnRows>(here.at, direction);
                here = JumpTo(end, row);
            } else if (Within(here.point, end, kOnePixel)) {
                StepToNextRow(here, end, row, Leave<kOnRows>());
            } else {
                ends.Push(Between(here.point, end));
                continue;
            }
            ends.Pop();
            if (ends.Empty()) return false;
            if (leaves) return true;
        }
    }

    // The rest of a piece that has left a row, each row that it leaves being one of a column of crossings:
    // visit(RowSpan) is called for those that are rows of the band, one after the other.
    template <bool kOnRows, class Visit>
    [[gnu::always_inline]] void StepThroughRows(Cursor& here, PendingEnds& ends, int direction, Visit visit) {
        const auto pass = [&](const TracePosition& at, int /*direction*/) __attribute__((always_inline)) {
            if (kOnRows || rows_.Contains(at.row)) visit(at.run);
        };
        do {
            const Point end = ends.Nearest();
            const int32_t row = PixelOf(end.y);
            const int32_t column = PixelOf(end.x);
            if (row == here.at.row) {
                StayOnRow(here, end);
            } else if (column == here.at.column) {
                // A half whose ends lie in one column has all its steps there (the floor of the mean of two
                // values of a column lies in it), and so passes through every row between its ends. Only
                // those of the band are visited: a tall curve can pass millions of rows beyond it.
                pass(here.at, direction);
                int32_t passed = here.at.row + direction;
                if constexpr (!kOnRows) {
                    passed = direction > 0 ? std::max(passed, rows_.first) : std::min(passed, rows_.last);
                }
                for (; (int64_t{row} - passed) * direction > 0 && (kOnRows || rows_.Contains(passed));
                     passed += direction) {
                    visit(RowSpan{column, column});
                }
                here = JumpTo(end, row);
            } else if (!kOnRows && IsBeyond(here.point, end)) {
                // No row between its ends is one of the band.
                here = JumpTo(end, row);
            } else if (Within(here.point, end, 4 * kOnePixel)) {
                StepUpToFour(here, end, pass);
            } else {
                ends.Push(Between(here.point, end));
                continue;
            }
            ends.Pop();
        } while (!ends.Empty());
    }

    // At a point on the row `row`, which the outline has just come to.
    static Cursor JumpTo(Point point, int32_t row) {
        const int32_t column = PixelOf(point.x);
        return {point, {row, column, {column, column}}};
    }

    // A piece of at most two pixels each way, whose halves are steps.
    template <class Leave>
    [[gnu::always_inline]] static void StepOneOrTwo(Cursor& here, Point to, Leave leave) {
        if (!Within(here.point, to, kOnePixel)) StepOnePixel(here, Between(here.point, to), leave);
        StepOnePixel(here, to, leave);
    }

    // A piece of at most four pixels each way, whose halves are one step or two.
    template <class Leave>
    [[gnu::always_inline]] static void StepUpToFour(Cursor& here, Point to, Leave leave) {
        if (Within(here.point, to, 2 * kOnePixel)) return StepOneOrTwo(here, to, leave);
        StepOneOrTwo(here, Between(here.point, to), leave);
        StepOneOrTwo(here, to, leave);
    }

    // A step of at most one pixel each way; leave(at, direction) is told where it leaves a row.
    template <class Leave>
    [[gnu::always_inline]] static void StepOnePixel(Cursor& here, Point to, Leave leave) {
        if (const int32_t row = PixelOf(to.y); row == here.at.row) {
            StayOnRow(here, to);
        } else {
            StepToNextRow(here, to, row, leave);
        }
    }

    [[gnu::always_inline]] static void StayOnRow(Cursor& here, Point to) {
        const int32_t column = PixelOf(to.x);
        here.at.run = here.at.run.United({column, column});
        here.at.column = column;
        here.point = to;
    }

    // A step of at most one pixel each way, to `row` above or below.
    template <class Leave>
    [[gnu::always_inline]] static void StepToNextRow(Cursor& here, Point to, int32_t row, Leave leave) {
        TracePosition& at = here.at;
        const int32_t column = PixelOf(to.x);
        const Point from = here.point;
        here.point = to;
        RowSpan next{column, column};
        if (column != at.column) {
            // Which of the two pixels beside both the step passes through: (column, this row) where it
            // crosses the edge between the columns first, (this column, row) where it crosses the edge
            // between the rows first, and the pixel of the corner where it crosses at the corner itself,
            // unless that is one of its ends.
            const int64_t toColumnEdge =
                int64_t{std::max(column, at.column)} * kOnePixel - kHalfPixel - from.x;
            const int64_t toRowEdge = int64_t{std::max(row, at.row)} * kOnePixel - kHalfPixel - from.y;
            const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
            // toColumnEdge / dx against toRowEdge / dy, both in 0..1.
            const int64_t columnFirst = std::abs(toRowEdge * dx) - std::abs(toColumnEdge * dy);
            if (columnFirst > 0 || (columnFirst == 0 && column > at.column && row < at.row)) {
                at.run = at.run.United(next);
                at.column = column;
            } else if (columnFirst < 0 || (column < at.column && row > at.row)) {
                next = next.United({at.column, at.column});
            }
        }
        leave(at, row > at.row ? 1 : -1);
        at = {row, column, next};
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
    // Both points lie more than a row above the rows, or both more than a row below.
    bool IsBeyond(Point p, Point q) const { return (IsAbove(p) && IsAbove(q)) || (IsBelow(p) && IsBelow(q)); }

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

    // The thirds of a cubic, each halved until its pieces are flat, and followed from the first to the
    // last. Out of line, which keeps one copy of the loop for each reach.
    template <Reach kReach>
    [[gnu::noinline]] void FlattenThirds(const std::array<Point, 10>& q) {
        // The halves still to be flattened, the nearest last, behind the thirds still to come. (In a union,
        // so that they are not cleared for each cubic: Point clears itself.)
        union Pending {
            Pending() {}
            std::array<CubicCurve, kMostCubicHalvings + 2> curves;
        } pending;
        std::array<CubicCurve, kMostCubicHalvings + 2>& curves = pending.curves;
        curves[0] = {q[6], q[7], q[8], q[9]};
        curves[1] = {q[3], q[4], q[5], q[6]};
        size_t count = 2;
        CubicCurve curve{q[0], q[1], q[2], q[3]};
        const auto isFlat = [](int64_t a, int64_t b, int64_t c, int64_t d) {
            return std::abs(b + c - (a + 3 * b + 3 * c + d) / 4) <= kFlatness;
        };
        while (true) {
            const auto [p0, p1, p2, p3] = curve;
            if (kReach == Reach::kAnywhere && IsOutside(curve)) {
                FollowControlPoints(curve);
            } else if (isFlat(p0.x, p1.x, p2.x, p3.x) && isFlat(p0.y, p1.y, p2.y, p3.y)) {
                for (Point point : {p1, p2, p3}) PieceTo<kReach>(point);
            } else {
                const Point p01 = Between(p0, p1), p12 = Between(p1, p2), p23 = Between(p2, p3);
                const Point p012 = Between(p01, p12), p123 = Between(p12, p23);
                const Point middle = Between(p012, p123);
                curves[count++] = {middle, p123, p23, p3};
                curve = {p0, p01, p012, middle};
                continue;
            }
            if (count == 0) return;
            curve = curves[--count];
        }
    }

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
