#include "raster/scan/paired_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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

    void WalkPointsOnRows(std::span<const Point> points, Point& point,
                          TracePosition& at) requires kWalksPoints {
        WalkPointsIntoPairedRows(points, point, at, turns_, table_);
    }

    const OutlineTurns& Turns() const { return turns_; }

private:
    PairedRows& table_;
    OutlineTurns turns_;
};

// Everything that a walk leaves: the rows, where the outline ends, and how it left its rows.
struct Traced {
    std::vector<PairedRows::Row> rows;
    TracePosition at;
    OutlineTurns turns;
};

template <bool kWalksPoints>
Traced Trace(RowRange band, std::span<const Point> run) {
    PairedRows table(band);
    PairedRecorder<kWalksPoints> recorder(table);
    OutlineTracer<EdgeWalker, PairedRecorder<kWalksPoints>, true> tracer(run[0], band, recorder);
    tracer.FollowQuadraticRun(run);
    tracer.LineTo(run[0]);
    Traced traced{{}, tracer.Position(), recorder.Turns()};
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

}  // namespace

// The walk of its own that a quadratic run on the band's rows takes must leave what the general tracer
// leaves, for runs of any size up to the coordinate range, anywhere in it, with the band's first or last
// row on the run's highest or lowest.
TEST(PairedWalk, LeavesTheRowsThatTheTracerLeavesForAnyQuadraticRunOnTheRows) {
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
        const auto [highest, lowest] = std::ranges::minmax(run, {}, &Point::y);
        const RowRange band{PixelOf(highest.y) - static_cast<int32_t>(uniform(0, 1)),
                            PixelOf(lowest.y) + static_cast<int32_t>(uniform(0, 1))};
        ExpectSame(Trace<true>(band, run), Trace<false>(band, run), round);
        if (testing::Test::HasFailure()) return;
    }
}
