#include "raster/scan/outline_tracer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <vector>

#include "raster/scan/paired_rows.h"
#include "reference_outline.h"

namespace {

// What the scan converter's crossing recorder does with paired rows: rows beyond the band only count
// which way the outline left them.
class PairedRecorder {
public:
    PairedRecorder(PairedRows& table, RowRange band) : table_(table), band_(band) {}

    template <class Walk>
    void CrossRows(int32_t row, int direction, Walk walk) {
        PairedRows::Column column = table_.ColumnFrom(row, direction);
        walk([&](RowSpan run) { column.Add(run); });
    }

    template <bool kOnRows = false>
    void LeaveRow(const TracePosition& at, int direction) {
        if (const int entered = turns_.Leave(at.run, direction)) {
            if (!kOnRows && !band_.Contains(at.row)) return;
            table_.Add(at.row, at.run);
            if (entered != direction) table_.Add(at.row, {at.column, at.column});
        }
    }

    const OutlineTurns& Turns() const { return turns_; }

private:
    PairedRows& table_;
    RowRange band_;
    OutlineTurns turns_;
};

// Everything that a trace leaves: the rows, where the outline ends, and how it left its rows.
struct Traced {
    std::vector<PairedRows::Row> rows;
    TracePosition at;
    OutlineTurns turns;
};

Traced Trace(RowRange band, std::span<const Point> run) {
    PairedRows table(band);
    PairedRecorder recorder(table, band);
    OutlineTracer<EdgeWalker, PairedRecorder, true> tracer(run[0], band, recorder);
    tracer.FollowQuadraticRun(run);
    tracer.LineTo(run[0]);
    Traced traced{{}, tracer.Position(), recorder.Turns()};
    for (int64_t row = band.first; row <= band.last; ++row)
        traced.rows.push_back(*table.PlaceOf(static_cast<int32_t>(row)));
    return traced;
}

// Runs up to this many units across and high are held to the outline's pixels, which are found one by one.
constexpr int64_t kLargestReferenceOutline = int64_t{1} << 18;

// The columns that a trace of the run leaves on each row of the band must be those of the outline's pixels,
// once the outline is closed as the converter closes it: the run on the row where it ends and the run of
// the row that it started on, which waited for the close, go in there.
void ExpectThePixelsOfTheOutline(const Traced& traced, std::span<const Point> run, RowRange band, int round) {
    const auto [left, right] = std::ranges::minmax(run, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(run, {}, &Point::y);
    if (int64_t{right.x} - left.x > kLargestReferenceOutline ||
        int64_t{bottom.y} - top.y > kLargestReferenceOutline)
        return;
    std::map<int32_t, RowSpan> covered;
    for (size_t i = 0; i < traced.rows.size(); ++i) {
        const PairedRows::Row& row = traced.rows[i];
        if (row.crossings != 0) covered[band.first + static_cast<int32_t>(i)] = {row.x1, row.x2};
    }
    RowSpan last = traced.at.run;
    if (traced.turns.firstDirection != 0) last = last.United(traced.turns.firstRun);
    if (band.Contains(traced.at.row)) {
        const auto [place, added] = covered.try_emplace(traced.at.row, last);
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

// A quadratic run traced into paired rows leaves on each row the columns of its outline's pixels, for runs
// anywhere in the coordinate range, with the band's first or last row on the run's highest or lowest.
// (Those too large to find the pixels of one by one are traced all the same.)
TEST(OutlineTracer, CoversThePixelsOfTheOutlineOfAQuadraticRunAnywhere) {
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
        ExpectThePixelsOfTheOutline(Trace(band, run), run, band, round);
        if (testing::Test::HasFailure()) return;
    }
}

// The same for runs whose pieces go every way: straight pieces that turn often, from the very first, go
// straight up or down, stay on their row or are of any length; whole ellipses, whose quarters are long
// stretches of pieces that go one way; and runs of a few points, which flatten into one or two pieces;
// also on bands that hold only some of the run's rows.
TEST(OutlineTracer, CoversThePixelsOfTheOutlineOfRunsWhosePiecesGoEveryWay) {
    std::mt19937_64 random(21);
    const auto uniform = [&](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    const auto clamped = [](int64_t x, int64_t y) {
        return Point{static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
                     static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX))};
    };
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
        const int64_t above = uniform(0, 1);
        const int64_t below = uniform(0, 1);
        RowRange band = BandAround(run, above, below);
        // Now and then the band cuts through the run, so that the pieces beyond its rows are passed over.
        if (round % 4 == 3) {
            const int64_t first = uniform(band.first, band.last);
            band = {static_cast<int32_t>(first), static_cast<int32_t>(uniform(first, band.last))};
        }
        ExpectThePixelsOfTheOutline(Trace(band, run), run, band, round);
        if (testing::Test::HasFailure()) return;
    }
}

namespace {

// Counts the rows that the tracer hands over as the band's without their being asked, but that are not.
class BandKeeper {
public:
    explicit BandKeeper(RowRange band) : band_(band) {}

    template <class Walk>
    void CrossRows(int32_t row, int direction, Walk walk) {
        walk([&](RowSpan) {
            strays += !band_.Contains(row);
            row += direction;
        });
    }

    template <bool kOnRows = false>
    void LeaveRow(const TracePosition& at, int /*direction*/) {
        strays += kOnRows && !band_.Contains(at.row);
        lowest = std::max(lowest, at.row);
    }

    int strays = 0;
    int32_t lowest = INT32_MIN;  // Of the rows left.

private:
    RowRange band_;
};

}  // namespace

// A level cubic just above a row's edge below zero: its thirds' points, 27 a plus 13 over 27, truncate
// toward zero to one unit below it, onto the next row. Taking that row for one of the band's would write
// past the band's table; the trace must ask there, and does reach that row.
TEST(OutlineTracer, AsksAboutTheRowThatACubicsThirdsRoundOnto) {
    for (const int32_t row : {-1, -1001}) {
        const int32_t y = row * kOnePixel + kHalfPixel - 1;  // The last unit of `row`, above row + 1.
        const CubicCurve level{{{0, y}, {800, y}, {1600, y}, {2400, y}}};
        const RowRange band{row - 3, row};
        BandKeeper keeper(band);
        OutlineTracer<EdgeWalker, BandKeeper, true> tracer(level[0], band, keeper);
        tracer.FollowCubic(level);
        EXPECT_EQ(keeper.strays, 0) << row;
        EXPECT_EQ(keeper.lowest, row + 1) << row;
    }
}
