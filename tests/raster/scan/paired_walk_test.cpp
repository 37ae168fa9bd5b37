#include "raster/scan/paired_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <vector>

#include "reference_outline.h"

namespace {

// What the scan converter's crossing recorder does with paired rows, and, with kWalksPoints, the walk of
// a quadratic run that lies on the rows which it takes from the tracer.
template <bool kWalksPoints>
class PairedRecorder {
public:
    explicit PairedRecorder(PairedRows& table) : table_(table) {}

    template <class Walk>
    void CrossRows(int32_t row, int direction, Walk walk) {
        PairedRows::Column column = table_.ColumnFrom(row, direction);
        walk([&](RowSpan run) { column.Add(run); });
    }

    template <bool kOnRows = false>
    void LeaveRow(const TracePosition& at, int direction) {
        if (const int entered = turns_.Leave(at.run, direction)) {
            table_.Add(at.row, at.run);
            if (entered != direction) table_.Add(at.row, {at.column, at.column});
        }
    }

    // With `split`, each batch is handed on in pieces of the lengths that it gives, as if the batches
    // were that long.
    void WalkPointsOnRows(std::span<const Point> points, Point& point,
                          TracePosition& at) requires kWalksPoints {
        while (!points.empty()) {
            const size_t count = split_ ? std::min(split_(), points.size()) : points.size();
            if (goesOn_ && SameWays(before_, point, point, points[0])) ++boundariesInStretches_;
            goesOn_ = true;
            before_ = count >= 2 ? points[count - 2] : point;
            WalkPointsIntoPairedRows(points.first(count), point, at, turns_, table_);
            points = points.subspan(count);
        }
    }

    void SplitBatches(std::function<size_t()> split) { split_ = std::move(split); }
    // How many times the points went on in the next batch with an edge that leaves its row the same ways,
    // up or down and left or right, as the last edge of the batch before.
    int BoundariesInStretches() const { return boundariesInStretches_; }

    const OutlineTurns& Turns() const { return turns_; }

private:
    static bool SameWays(Point a, Point b, Point c, Point d) {
        const auto sign = [](int64_t v) { return (v > 0) - (v < 0); };
        const int rows1 = sign(int64_t{PixelOf(b.y)} - PixelOf(a.y));
        const int rows2 = sign(int64_t{PixelOf(d.y)} - PixelOf(c.y));
        const int columns1 = sign(int64_t{b.x} - a.x), columns2 = sign(int64_t{d.x} - c.x);
        return rows1 != 0 && rows1 == rows2 && columns1 != 0 && columns1 == columns2;
    }

    PairedRows& table_;
    OutlineTurns turns_;
    std::function<size_t()> split_;
    bool goesOn_ = false;
    Point before_;
    int boundariesInStretches_ = 0;
};

// Everything that a walk leaves: the rows, where the outline ends, and how it left its rows.
struct Traced {
    std::vector<PairedRows::Row> rows;
    TracePosition at;
    OutlineTurns turns;
    int boundariesInStretches = 0;
};

template <bool kWalksPoints>
Traced Trace(RowRange band, std::span<const Point> run, std::function<size_t()> split = {}) {
    PairedRows table(band);
    PairedRecorder<kWalksPoints> recorder(table);
    if constexpr (kWalksPoints) recorder.SplitBatches(std::move(split));
    OutlineTracer<EdgeWalker, PairedRecorder<kWalksPoints>, true> tracer(run[0], band, recorder);
    tracer.FollowQuadraticRun(run);
    tracer.LineTo(run[0]);
    Traced traced{{}, tracer.Position(), recorder.Turns()};
    if constexpr (kWalksPoints) traced.boundariesInStretches = recorder.BoundariesInStretches();
    for (int64_t row = band.first; row <= band.last; ++row)
        traced.rows.push_back(*table.PlaceOf(static_cast<int32_t>(row)));
    return traced;
}

void ExpectSame(const Traced& walked, const Traced& traced, int round) {
    ASSERT_EQ(walked.rows.size(), traced.rows.size());
    for (size_t i = 0; i < walked.rows.size(); ++i) {
        const PairedRows::Row &a = walked.rows[i], &b = traced.rows[i];
        ASSERT_EQ(a.crossings, b.crossings) << round << " row " << i;
        if (a.crossings != 0) {
            ASSERT_EQ((RowSpan{a.x1, a.x2}), (RowSpan{b.x1, b.x2})) << round << " row " << i;
        }
    }
    EXPECT_EQ(walked.at.row, traced.at.row) << round;
    EXPECT_EQ(walked.at.column, traced.at.column) << round;
    EXPECT_EQ(walked.at.run, traced.at.run) << round;
    EXPECT_EQ(walked.turns.previousDirection, traced.turns.previousDirection) << round;
    EXPECT_EQ(walked.turns.firstDirection, traced.turns.firstDirection) << round;
    if (walked.turns.firstDirection != 0) {
        EXPECT_EQ(walked.turns.firstRun, traced.turns.firstRun) << round;
    }
}

// Runs up to this many units across and high are held to the outline's pixels, which are found one by one.
constexpr int64_t kLargestReferenceOutline = int64_t{1} << 20;

// The columns that a walk of the run leaves on each row of the band must be those of the outline's pixels,
// once the outline is closed as the converter closes it: the run on the row where it ends and the run of
// the row that it started on, which waited for the close, go in there.
void ExpectThePixelsOfTheOutline(const Traced& walked, std::span<const Point> run, RowRange band, int round) {
    const auto [left, right] = std::ranges::minmax(run, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(run, {}, &Point::y);
    if (int64_t{right.x} - left.x > kLargestReferenceOutline ||
        int64_t{bottom.y} - top.y > kLargestReferenceOutline)
        return;
    std::map<int32_t, RowSpan> covered;
    for (size_t i = 0; i < walked.rows.size(); ++i) {
        const PairedRows::Row& row = walked.rows[i];
        if (row.crossings != 0) covered[band.first + static_cast<int32_t>(i)] = {row.x1, row.x2};
    }
    RowSpan last = walked.at.run;
    if (walked.turns.firstDirection != 0) last = last.United(walked.turns.firstRun);
    if (band.Contains(walked.at.row)) {
        const auto [place, added] = covered.try_emplace(walked.at.row, last);
        if (!added) place->second = place->second.United(last);
    }

    ReferenceOutline outline(run[0]);
    outline.QuadraticRunTo(run.subspan(1));
    outline.LineTo(run[0]);
    std::map<int32_t, RowSpan> expected;
    for (const auto& [row, columns] : outline.Rows()) {
        if (band.Contains(row)) expected[row] = columns;
    }
    // Row by row, so that a difference reads as its row and columns.
    for (const auto& [row, columns] : expected) {
        const auto place = covered.find(row);
        ASSERT_NE(place, covered.end()) << round << " row " << row;
        ASSERT_EQ(place->second.x1, columns.x1) << round << " row " << row;
        ASSERT_EQ(place->second.x2, columns.x2) << round << " row " << row;
    }
    ASSERT_EQ(covered.size(), expected.size()) << round;
}

// The rows of a run, with one more above or below it when asked: the band's first or last row lies on the
// run's highest or lowest, or just beyond it.
RowRange BandAround(std::span<const Point> run, int64_t above, int64_t below) {
    const auto [highest, lowest] = std::ranges::minmax(run, {}, &Point::y);
    return {PixelOf(highest.y) - static_cast<int32_t>(above),
            PixelOf(lowest.y) + static_cast<int32_t>(below)};
}

}  // namespace

// The walk of its own that a quadratic run on the band's rows takes must leave what the general tracer
// leaves for runs of any size up to the coordinate range, anywhere in it, with the band's first or last row
// on the run's highest or lowest; and the columns of the outline's pixels, where they can be found.
TEST(PairedWalk, LeavesTheOutlinesPixelsAsTheTracerDoesForAnyQuadraticRunOnTheRows) {
    std::mt19937_64 random(20);
    const auto uniform = [&](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    for (int round = 0; round < 4000; ++round) {
        // Sizes from nothing to 2^30 across, though a band of so many rows is kept to 2^22 units high.
        const int64_t width = uniform(0, int64_t{1} << uniform(0, 30));
        const int64_t height = std::min(round % 3 == 0 ? width : uniform(0, width), int64_t{1} << 22);
        const int64_t left = round % 4 == 0   ? INT32_MIN + uniform(0, 300)
                             : round % 4 == 1 ? INT32_MAX - width - uniform(0, 300)
                                              : uniform(-100000, 100000);
        const int64_t top = round % 5 == 0   ? INT32_MIN + uniform(0, 300)
                            : round % 5 == 1 ? INT32_MAX - height - uniform(0, 300)
                                             : uniform(-100000, 100000);
        // A large run has many flattened points to each control point.
        std::vector<Point> run(uniform(3, width < (1 << 20) ? 24 : 4));
        // Points on a coarse grid meet exact ties of the walk's error.
        const int32_t grid = round % 2 ? ~0 : -(1 << uniform(5, 8));
        for (Point& point : run) {
            point = {
                static_cast<int32_t>(std::clamp<int64_t>(left + uniform(0, width), INT32_MIN, INT32_MAX)) &
                    grid,
                static_cast<int32_t>(std::clamp<int64_t>(top + uniform(0, height), INT32_MIN, INT32_MAX)) &
                    grid};
        }
        // Drawn one after the other, as the order in which a call's arguments are worked out is the
        // compiler's: the same cases for every build.
        const int64_t above = uniform(0, 1);
        const int64_t below = uniform(0, 1);
        const RowRange band = BandAround(run, above, below);
        const Traced walked = Trace<true>(band, run);
        ExpectSame(walked, Trace<false>(band, run), round);
        ExpectThePixelsOfTheOutline(walked, run, band, round);
        if (testing::Test::HasFailure()) return;
    }
}

// The walk goes round the outline in stretches whose rows go one way and whose columns go one way, and
// turns back where one stretch meets the next: runs made of such stretches, whose ways change often and on
// the very first edge, with edges straight up or down inside them, edges of every length class, points that
// stay on their row, runs of only one or two flattened points, and the points handed over in batches that
// end anywhere, inside a stretch too, or in the tracer's own batches of a long curve, must leave what the
// general tracer leaves, and the columns of the outline's pixels.
TEST(PairedWalk, LeavesTheOutlinesPixelsAsTheTracerDoesAcrossTheStretchesOfARun) {
    std::mt19937_64 random(21);
    const auto uniform = [&](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    const auto clamped = [](int64_t x, int64_t y) {
        return Point{static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
                     static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX))};
    };
    int boundariesInStretches = 0;
    for (int round = 0; round < 3000; ++round) {
        const int64_t left = round % 7 == 0 ? INT32_MIN + uniform(0, 300) : uniform(-100000, 100000);
        const int64_t top = round % 11 == 0 ? INT32_MAX - (int64_t{1} << 22) : uniform(-100000, 100000);
        std::vector<Point> run;
        switch (round % 3) {
            case 0: {
                // Straight pieces between corners (a control point on a corner makes its piece straight),
                // each step going straight up or down, staying on its row, or going on one of the ways of
                // the stretch, which changes now and then. A coarse grid meets exact ties of the walk's
                // error.
                const int32_t grid = round % 2 ? ~0 : -(1 << uniform(5, 8));
                int64_t x = left, y = top, wayX = uniform(0, 1) * 2 - 1, wayY = uniform(0, 1) * 2 - 1;
                run.push_back(clamped(x, y));
                for (int64_t corners = uniform(1, 12); corners > 0; --corners) {
                    if (uniform(0, 2) == 0) wayX = -wayX;
                    if (uniform(0, 2) == 0) wayY = -wayY;
                    const int64_t reach = int64_t{1} << uniform(0, 12);
                    const int64_t kind = uniform(0, 5);
                    x += kind == 0 ? 0 : wayX * uniform(0, reach);
                    y += kind == 1 ? 0 : wayY * uniform(0, reach);
                    const Point corner = clamped(x & grid, y & grid);
                    run.push_back(corner);
                    run.push_back(corner);
                }
                break;
            }
            case 1: {
                // A whole ellipse of 8 to 24 control points, up to 2^27 units across: each quarter is a
                // stretch of hundreds of points when large, and the extremes stand straight up or lie flat.
                const int64_t rx = uniform(0, int64_t{1} << uniform(0, 27));
                const int64_t ry = std::min<int64_t>(uniform(0, int64_t{1} << uniform(0, 27)), 1 << 21);
                const int64_t count = std::array{8, 12, 16, 24}[uniform(0, 3)];
                const double pushed = 1 / std::cos(std::numbers::pi / count);
                for (int64_t i = 0; i <= count; ++i) {
                    const double angle = 2 * std::numbers::pi * static_cast<double>(i) / count;
                    const double d = i == 0 || i == count ? 1 : pushed;
                    run.push_back(clamped(left + rx + std::llround(rx * std::cos(angle) * d),
                                          top + ry + std::llround(ry * std::sin(angle) * d)));
                }
                break;
            }
            default:
                // A few points close together, which flatten into one or two points, or stay on one row.
                for (int64_t points = uniform(3, 4); points > 0; --points)
                    run.push_back(clamped(left + uniform(0, 600), top + uniform(0, 600)));
                break;
        }
        // Batches as the tracer makes them, or cut after every point or few.
        const int64_t most = std::array{0, 1, 2, 3, 40}[uniform(0, 4)];
        std::function<size_t()> split;
        if (most != 0) split = [&, most] { return static_cast<size_t>(uniform(1, most)); };
        const int64_t above = uniform(0, 1);
        const int64_t below = uniform(0, 1);
        const RowRange band = BandAround(run, above, below);
        const Traced walked = Trace<true>(band, run, split);
        ExpectSame(walked, Trace<false>(band, run), round);
        ExpectThePixelsOfTheOutline(walked, run, band, round);
        if (testing::Test::HasFailure()) return;
        if (most == 0) boundariesInStretches += walked.boundariesInStretches;
    }
    // The tracer's own batches did end in the middle of stretches.
    EXPECT_GT(boundariesInStretches, 100) << boundariesInStretches;
}
