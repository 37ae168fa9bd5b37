#include "raster/scan/scan_converter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>

#include "kernel_testing.h"
#include "raster/device/drawing.h"
#include "raster/math/direction.h"
#include "raster/path/shapes.h"
#include "raster/scan/crossing_table.h"
#include "raster/scan/edge_walker.h"
#include "reference_outline.h"

namespace {

constexpr FillRule kRules[] = {FillRule::Alternate, FillRule::Winding};

using Outline = std::vector<Vector2D>;

// A random closed shape of lines and curves, and the same shape as many short lines.
struct RandomShape {
    PointPath path;
    std::vector<Outline> outlines;

    RandomShape(std::mt19937& random, int32_t from, int32_t to) {
        const auto point = [&] {
            std::uniform_int_distribution<int32_t> coordinate(from, to);
            return Point{coordinate(random), coordinate(random)};
        };
        for (int subPaths = 1 + random() % 2; subPaths > 0; --subPaths) {
            path.MoveTo(point());
            outlines.push_back({Vector2D::Of(path.points.back())});
            for (int segments = 2 + random() % 5; segments > 0; --segments) {
                const size_t degree = 1 + random() % 3;
                Outline controls{outlines.back().back()};
                for (size_t i = 0; i < degree; ++i) {
                    path.Add(point(), degree == 1   ? kPathLine
                                      : degree == 3 ? kPathCubic
                                      : i           ? kPathQuad
                                                    : kPathQuadStart);
                    controls.push_back(Vector2D::Of(path.points.back()));
                }
                const int samples = degree == 1 ? 1 : 24;
                for (int i = 1; i <= samples; ++i)
                    outlines.back().push_back(BezierAt(controls, 1.0 * i / samples));
            }
        }
    }

    static Vector2D BezierAt(Outline p, double t) {
        for (; p.size() > 1; p.pop_back()) {
            for (size_t i = 0; i + 1 < p.size(); ++i) p[i] = p[i] * (1 - t) + p[i + 1] * t;
        }
        return p[0];
    }

    // By the winding number; nothing for a point too near the outline to tell.
    std::optional<bool> Contains(Vector2D p, FillRule rule, double margin) const {
        int winding = 0;
        for (const Outline& outline : outlines) {
            Vector2D a = outline.back();
            for (Vector2D b : outline) {
                const Vector2D edge = b - a, toPoint = p - a;
                const double t = edge.IsZero() ? 0 : std::clamp(toPoint.Dot(edge) / edge.Dot(edge), 0.0, 1.0);
                if ((toPoint - edge * t).Length() < margin) return std::nullopt;
                if ((a.y <= p.y) != (b.y <= p.y) && (edge.Cross(toPoint) > 0) == (b.y > a.y))
                    winding += b.y > a.y ? 1 : -1;
                a = b;
            }
        }
        return rule == FillRule::Winding ? winding != 0 : winding % 2 != 0;
    }
};

// The pixel-by-pixel walk that EdgeWalker solves, as the columns of each row.
std::map<int32_t, RowSpan> WalkEveryPixel(Point from, Point to) {
    const bool steep = std::abs(to.x - from.x) <= std::abs(to.y - from.y);
    if (steep) from = {from.y, from.x}, to = {to.y, to.x};
    const int64_t major = std::abs(to.x - from.x), minor = std::abs(to.y - from.y);
    const int sx = to.x < from.x ? -1 : 1, sy = to.y < from.y ? -1 : 1;
    Point p = PixelOf(from);
    const int64_t product =
        minor * ((p.x * 256 - from.x) * sx + 256) + major * ((from.y - p.y * 256) * sy - 128);
    int64_t error = product >> 6 | (product % 128 != 0);

    std::map<int32_t, RowSpan> rows;
    for (; p.x != PixelOf(to.x); p.x += sx) {
        const auto [x, y] = steep ? Point{p.y, p.x} : p;
        RowSpan& run = rows.try_emplace(y, RowSpan{x, x}).first->second;
        run = run.United({x, x});
        if (error >= 0) p.y += sy, error -= 4 * major;
        error += 4 * minor;
    }
    return rows;
}

// Each row from one above the outline's pixels to one below holds one span from their leftmost column to
// their rightmost, or none where it has none.
void ExpectFilledBetweenTheOutlinesPixels(PathView path, FillRule rule,
                                          const std::map<int32_t, RowSpan>& expected, size_t round) {
    const int32_t first = expected.begin()->first - 1, last = expected.rbegin()->first + 1;
    const SpanRows rows = gkScanConvertPath(first, last, path, rule);
    for (int32_t row = first; row <= last; ++row) {
        const auto place = expected.find(row);
        const std::vector<RowSpan> spans =
            place == expected.end() ? std::vector<RowSpan>{} : std::vector<RowSpan>{place->second};
        ASSERT_TRUE(std::ranges::equal(rows.Row(row), spans)) << round << " row " << row;
    }
}

}  // namespace

TEST(EdgeWalker, GivesThePixelsOfAStepByStepWalkFromAnyRow) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int32_t> coordinate(-6000, 6000);
    for (int round = 0; round < 2000; ++round) {
        const Point from{coordinate(random), coordinate(random)}, to{coordinate(random), coordinate(random)};
        const int rows = std::abs(PixelOf(to.y) - PixelOf(from.y));
        const int skipped = static_cast<int>(random() % (rows + 1));
        const auto expected = WalkEveryPixel(from, to);
        EdgeWalker walker(from, to, skipped);
        // The last two rows depend on how the walk is made to arrive at the end pixel.
        for (int step = skipped; step < rows - 1; ++step) {
            ASSERT_EQ(walker.Next(), expected.at(PixelOf(from.y) + (to.y < from.y ? -step : step))) << round;
        }
    }
}

// At exactly 45 degrees a step of the walk is as long as the divisor of its quotient.
TEST(EdgeWalker, WalksEdgesAtFortyFiveDegrees) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int32_t> coordinate(-6000, 6000), length(1, 4000);
    for (int round = 0; round < 2000; ++round) {
        const Point from{coordinate(random), coordinate(random)};
        const int32_t d = length(random);
        const Point to{from.x + (random() % 2 ? d : -d), from.y + (random() % 2 ? d : -d)};
        const int rows = std::abs(PixelOf(to.y) - PixelOf(from.y));
        const auto expected = WalkEveryPixel(from, to);
        EdgeWalker walker(from, to, 0);
        for (int step = 0; step < rows - 1; ++step) {
            ASSERT_EQ(walker.Next(), expected.at(PixelOf(from.y) + (to.y < from.y ? -step : step))) << round;
        }
    }
}

TEST(EdgeWalker, WalksAShortEdgeAtOnceAsItDoesRowByRow) {
    std::mt19937 random(2);
    std::uniform_int_distribution<int32_t> coordinate(-3000, 3000);
    std::uniform_int_distribution<int32_t> rise(-EdgeWalker::kMostShortRows * 256,
                                                EdgeWalker::kMostShortRows * 256);
    for (int round = 0; round < 20000; ++round) {
        const Point from{coordinate(random), coordinate(random)};
        const Point to{round % 2 ? coordinate(random) : from.x + rise(random) / 4, from.y + rise(random)};
        const int rows = std::abs(PixelOf(to.y) - PixelOf(from.y));
        if (rows == 0 || rows > EdgeWalker::kMostShortRows) continue;
        std::array<RowSpan, EdgeWalker::kMostShortRows + 1> runs;
        EdgeWalker::WalkShort(from, to, PixelOf(from), PixelOf(to), runs);
        EdgeWalker walker(from, to, 0);
        const auto everyPixel = WalkEveryPixel(from, to);
        for (int row = 0; row <= rows; ++row) {
            ASSERT_EQ(runs[row], walker.Next()) << round << " row " << row;
            const int32_t y = PixelOf(from.y) + (to.y < from.y ? -row : row);
            if (row + 1 < rows) {
                ASSERT_EQ(runs[row], everyPixel.at(y)) << round << " row " << row;
            }
        }
    }
}

// A shallow edge of a few rows that is as wide as coordinates go has the largest quotients that the walk
// at once works out without dividing for each row, and an edge's set-up divides numbers near 2^31.
TEST(EdgeWalker, WalksAShortEdgeOfAnyWidthAtOnceAsItDoesRowByRow) {
    std::mt19937 random(4);
    std::uniform_int_distribution<int32_t> coordinate(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int32_t> rise(-EdgeWalker::kMostShortRows * 256 - 127,
                                                EdgeWalker::kMostShortRows * 256 + 127);
    std::uniform_int_distribution<int32_t> nearAxis(-1 << 23, 1 << 23);
    for (int round = 0; round < 20000; ++round) {
        const int32_t y = nearAxis(random);
        const Point from{coordinate(random), y};
        const Point to{round % 2 ? coordinate(random)
                                 : Wrap32(int64_t{from.x} + (int64_t{rise(random)} << (round % 24))),
                       y + rise(random)};
        const int rows = std::abs(PixelOf(to.y) - PixelOf(from.y));
        if (rows == 0 || rows > EdgeWalker::kMostShortRows) continue;
        std::array<RowSpan, EdgeWalker::kMostShortRows + 1> runs;
        EdgeWalker::WalkShort(from, to, PixelOf(from), PixelOf(to), runs);
        EdgeWalker walker(from, to, 0);
        for (int row = 0; row <= rows; ++row) ASSERT_EQ(runs[row], walker.Next()) << round << " row " << row;
    }
}

TEST(EdgeWalker, DividesNumbersAtTheEdgeOf32BitsAsIn64) {
    constexpr int64_t kTop = int64_t{1} << 31;
    for (const int64_t divisor : {int64_t{1}, int64_t{3}, int64_t{256}, kTop - 1, kTop, 4 * kTop + 4}) {
        for (const int64_t value : {int64_t{0}, int64_t{-1}, int64_t{5}, int64_t{-5}, kTop - 1, kTop,
                                    -kTop + 1, -kTop, -kTop - 1, 3 * kTop, -3 * kTop}) {
            EXPECT_EQ(FloorDivFast(value, divisor), FloorDiv(value, divisor)) << value << " / " << divisor;
        }
    }
}

TEST(CrossingTable, RowsOfAnyLengthComeOutSorted) {
    constexpr int32_t kRows = 40;
    std::mt19937 random(3);
    CrossingTable table({-5, kRows - 6}, 3);
    std::vector<std::vector<std::pair<int32_t, uint32_t>>> expected(kRows);
    for (int32_t row = 0; row < kRows; ++row) {
        // Few distinct columns, so that ties are common; most rows longer than the table's first width.
        for (int n = row % 20; n > 0; --n) {
            const auto column = static_cast<int32_t>(random() % 7) - 3;
            const auto detail = static_cast<uint32_t>(random() % 3);
            table.Add(row - 5, {column, detail});
            expected[row].emplace_back(column, detail);
        }
        std::ranges::sort(expected[row]);
    }
    for (int32_t row = 0; row < kRows; ++row) {
        std::vector<std::pair<int32_t, uint32_t>> sorted;
        for (Crossing c : table.SortedRow(row - 5)) sorted.emplace_back(c.Column(), c.Detail());
        EXPECT_EQ(sorted, expected[row]) << "row " << row;
    }
}

TEST(FillPath, RandomShapesAgreeWithPointInPolygonAndStayInsideTheClip) {
    constexpr int kUnits = 8, kSide = 32;
    std::mt19937 random(2);
    int judged = 0;
    for (int round = 0; round < 40; ++round) {
        const RandomShape shape(random, -10 * kUnits, (kSide + 10) * kUnits);
        const RandomShape clip(random, -10 * kUnits, (kSide + 10) * kUnits);
        const FillRule rule = kRules[round % 2];
        const bool clipped = round % 4 >= 2;
        MemoryDevice device({kSide, kSide});
        SetUnitsPerPixel(device, kUnits);
        if (clipped) device.PushClipPath(clip.path, rule, nullptr);
        device.FillPath(shape.path, kBlack, rule);

        for (int i = 0; i < kSide * kSide; ++i) {
            const Vector2D centre = Vector2D::Of({i % kSide * kUnits, i / kSide * kUnits});
            const auto inShape = shape.Contains(centre, rule, 1.5 * kUnits);
            const auto inClip = clipped ? clip.Contains(centre, rule, 1.5 * kUnits) : true;
            if (inShape != false && inClip != false && !(inShape && inClip)) continue;
            ++judged;
            ASSERT_EQ(device.IsInked(i % kSide, i / kSide), inShape == true && inClip == true)
                << round << " at " << i;
        }
    }
    EXPECT_GT(judged, 15 * kSide * kSide);
}

TEST(FillPath, IncludesItsOutlineAndRoundsHalvesUp) {
    for (FillRule rule : kRules) {
        MemoryDevice device({12, 6});
        SetUnitsPerPixel(device, 2);
        device.FillPath(RectanglePath({1, 1, 5, 6}), kInvert, rule);
        device.FillPath(PolygonOf({{10, 0}, {22, 0}, {16, 6}}), kInvert, rule);
        device.FillPath(PolygonOf({{2, 10}, {8, 10}}), kInvert, rule);
        EXPECT_EQ(device.Picture(), (Rows{".....#######",  //
                                          ".###..#####.",  //
                                          ".###...###..",  //
                                          ".###....#...",  //
                                          "............",  //
                                          ".####......."}));
    }
}

TEST(FillPath, NestedSquaresFollowTheRuleAndTheirDirections) {
    struct Case {
        FillRule rule;
        bool opposite;
        const char* middleRow;
    };
    for (const Case& c :
         {Case{FillRule::Alternate, false, "###...###"}, Case{FillRule::Alternate, true, "###...###"},
          Case{FillRule::Winding, false, "#########"}, Case{FillRule::Winding, true, "###...###"}}) {
        PointPath path = RectanglePath({0, 0, 8, 8});
        path.MoveTo({2, 2});
        for (Point p : Points{{6, 2}, {6, 6}, {2, 6}}) path.LineTo(c.opposite ? Point{p.y, p.x} : p);
        MemoryDevice device({9, 9});
        device.FillPath(path, kBlack, c.rule);
        EXPECT_EQ(device.Picture()[4], c.middleRow);
        EXPECT_EQ(ColumnOf(device, 4), c.middleRow);
    }
}

// Together their points go down once and up once, as those of one convex outline would; apart they leave
// the rows between them empty.
TEST(FillPath, ShapesOneAboveTheOtherInOnePathLeaveTheRowsBetweenEmpty) {
    for (FillRule rule : kRules) {
        PointPath path = RectanglePath({0, 0, 4, 2});
        path.MoveTo({0, 6});
        for (Point p : Points{{4, 6}, {4, 8}, {0, 8}}) path.LineTo(p);
        MemoryDevice device({5, 9});
        device.FillPath(path, kBlack, rule);
        EXPECT_EQ(device.Picture(),
                  (Rows{"#####", "#####", "#####", ".....", ".....", ".....", "#####", "#####", "#####"}));
    }
}

TEST(FillPath, ACombOfManyTeethNeedsWiderRowsAndSeveralBands) {
    constexpr int kTeeth = 20000;
    PointPath comb;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        comb.MoveTo({tooth * 3, 0});
        for (Point p : {Point{1, 0}, {1, tooth < 20 ? 59 : 1}, {0, tooth < 20 ? 59 : 1}})
            comb.LineTo(p + Point{tooth * 3, 0});
    }
    MemoryDevice device({60, 60});
    device.FillPath(comb, kInvert, FillRule::Alternate);
    EXPECT_EQ(device.InkedCount(), 40 * 60);
}

TEST(FillPath, TeethAsTallAsTheTablesRoomKeepEveryPixel) {
    // Heights and numbers of teeth (four points each, crossing every row twice) around which a fill's rows,
    // crossings and points outgrow the room kept for most fills, or its rows their first width; each pixel
    // is inverted once.
    for (int32_t height = 250; height <= 518; height += height == 260 ? 245 : 1) {
        for (const int teeth : {1, 9, 16, 17}) {
            PointPath comb;
            for (int tooth = 0; tooth < teeth; ++tooth) {
                comb.MoveTo({tooth * 3, 1});
                for (Point p : {Point{1, 1}, {1, height}, {0, height}}) comb.LineTo(p + Point{tooth * 3, 0});
            }
            for (FillRule rule : kRules) {
                MemoryDevice device({teeth * 3, height + 2});
                device.FillPath(comb, kInvert, rule);
                ASSERT_EQ(device.InkedCount(), 2 * teeth * height)
                    << height << " rows, " << teeth << " teeth";
            }
        }
    }
}

TEST(FillPath, CurvesCutShortByTheEndOfThePathAreLines) {
    const Points triangle{{0, 0}, {6, 0}, {0, 6}};
    MemoryDevice expected({8, 8});
    expected.FillPath({triangle}, kBlack, FillRule::Alternate);
    for (const std::vector<uint8_t>& flags : {std::vector<uint8_t>{6, 4, 4}, {6, 2, 4}, {6, 2, 10}, {6}}) {
        MemoryDevice device({8, 8});
        device.FillPath({triangle, flags}, kBlack, FillRule::Alternate);
        EXPECT_EQ(device.Picture(), expected.Picture());
    }
}

// A box of columns 0..20 whose bottom edge lies at y = -129, a 256th of a pixel above row 0: two flat
// cubics with a straight piece between them. The thirds that a cubic is cut into round towards zero, so
// the middle of each curve dips into row 0, while the straight piece stays above. Row 0 is crossed four
// times, and what lies under the straight piece is outside.
const Points kBoxWithDips{{0, -1280},   {5120, -1280}, {5120, -129}, {4500, -129}, {3900, -129},
                          {3328, -129}, {1792, -129},  {1200, -129}, {600, -129},  {0, -129}};
const std::vector<uint8_t> kBoxWithDipsFlags{kPathMove,  kPathLine, kPathLine,  kPathCubic, kPathCubic,
                                             kPathCubic, kPathLine, kPathCubic, kPathCubic, kPathCubic};
constexpr RowSpan kUnderTheStraightPiece{PixelOf(1792) + 1, PixelOf(3328) - 1};

TEST(FillPath, AnOutlineThatGoesDownOnceAndUpOnceMayStillCrossARowFourTimes) {
    const PathView path{kBoxWithDips, kBoxWithDipsFlags};
    for (FillRule rule : kRules) {
        const SpanRows rows = gkScanConvertPath(-6, 1, path, rule);
        for (int32_t row = -5; row <= -1; ++row) {
            ASSERT_FALSE(rows.Row(row).empty()) << row;
            EXPECT_EQ(rows.Row(row).front().x1, 0) << row;
            EXPECT_EQ(rows.Row(row).back().x2, 20) << row;
        }
        EXPECT_EQ(rows.Row(0).size(), 2u);
        for (RowSpan span : rows.Row(0)) EXPECT_TRUE(span.Intersected(kUnderTheStraightPiece).Empty());
        EXPECT_TRUE(rows.Row(1).empty());
    }
}

// The spans that a fill hands to a device, by row.
struct SpanRecorder : DeviceINFO {
    std::map<int32_t, std::vector<RowSpan>> rows;

    void PutPixel(Point, Ink) override {}
    void FillSpan(int32_t x1, int32_t x2, int32_t y, Ink) override { rows[y].push_back({x1, x2}); }
    void FillBox(const Box&, Ink) override {}
    void PutMonoBitmap(Point, const MonoBitmap&, Ink) override {}
    void PutImage(Point, const ImageRecord&, Ink) override {}
    Box SurfaceBox() const override { return {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}; }

    RowSpan Covered(int32_t row) const {
        RowSpan covered{0, -1};
        for (RowSpan span : rows.at(row)) covered = covered.Empty() ? span : covered.United(span);
        return covered;
    }
};

// The box with dips handed to a device: over rows that start on row 0, which it crosses four times, and
// moved up a row, over rows that end on the row of its straight piece, which it leaves four times for the
// row below, where the rows above are crossed twice. Where the first or the last row of a band is crossed
// more than twice, it is asked as the rows between are, and gets the box's spans.
TEST(FillPath, TheFirstOrLastRowOfABandMayBeCrossedFourTimesByAnOutlineThatGoesDownOnceAndUpOnce) {
    for (const int32_t last : {0, 4}) {
        SpanRecorder device;
        gkDrawSpans(device, 0, last, {kBoxWithDips, kBoxWithDipsFlags}, FillRule::Alternate, kBlack);
        ASSERT_EQ(device.rows.size(), 1u) << last;
        ASSERT_EQ(device.rows.count(0), 1u) << last;
        EXPECT_EQ(device.rows.at(0).size(), 2u) << last;
        for (RowSpan span : device.rows.at(0)) EXPECT_TRUE(span.Intersected(kUnderTheStraightPiece).Empty());
    }
    Points movedUp = kBoxWithDips;
    for (Point& point : movedUp) point.y -= kOnePixel;
    SpanRecorder device;
    gkDrawSpans(device, -8, -2, {movedUp, kBoxWithDipsFlags}, FillRule::Alternate, kBlack);
    ASSERT_EQ(device.rows.size(), 5u);
    for (int32_t row = -6; row <= -2; ++row) EXPECT_EQ(device.Covered(row), (RowSpan{0, 20})) << row;
}

// A diamond with its corners on pixel centres, |x| + |y| <= 4 pixels: each row y of it covers the columns
// |x| <= 4 - |y|, its outline included, and its top and bottom rows are no more than the turns at its
// corners. Asked for rows that cut it, lie around it or miss it, each row gets its span or none.
TEST(FillPath, EachRowOfAConvexOutlineGetsItsSpanWhereverTheRowsAskedStartAndEnd) {
    constexpr int32_t kReach = 4;
    const Points diamond{{0, -kReach * 256}, {kReach * 256, 0}, {0, kReach * 256}, {-kReach * 256, 0}};
    const auto expected = [](int32_t row) {
        const int32_t half = kReach - std::abs(row);
        return half < 0 ? std::vector<RowSpan>{} : std::vector<RowSpan>{{-half, half}};
    };
    // Rows from the first to the last, both included.
    constexpr int32_t kRowsAsked[][2] = {{-6, 6}, {-4, 4},  {-3, 3}, {-2, 1},  {0, 0},   {-4, -3},
                                         {3, 5},  {-4, -4}, {4, 7},  {-9, -4}, {-9, -5}, {5, 9}};
    for (const auto& [first, last] : kRowsAsked) {
        const SpanRows rows = gkScanConvertPath(first, last, {diamond}, FillRule::Alternate);
        SpanRecorder device;
        gkDrawSpans(device, first, last, {diamond}, FillRule::Alternate, kBlack);
        for (int32_t row = first; row <= last; ++row) {
            EXPECT_TRUE(std::ranges::equal(rows.Row(row), expected(row)))
                << first << ".." << last << " row " << row;
            const auto drawn = device.rows.find(row);
            EXPECT_EQ(drawn == device.rows.end() ? std::vector<RowSpan>{} : drawn->second, expected(row))
                << first << ".." << last << " row " << row;
        }
        EXPECT_EQ(rows.EndRow(), last + 1);
        EXPECT_TRUE(device.rows.empty() ||
                    (device.rows.begin()->first >= first && device.rows.rbegin()->first <= last));
    }
}

TEST(FillPath, ABandAfterOneThatFilledTheBatchMayStillCrossARowFourTimes) {
    // Columns 0..23 from row -300 to row 10, less columns 0..11 below y = -129, where the left side steps
    // right along a flat cubic whose middle third rounds into row 0 (as above). A path of 8 points has
    // 233017 rows to a band; from row -233061 the first band ends at row -45, its last 256 rows all
    // crossed twice, so that their spans fill the batch to its last place. The second band crosses row 0
    // four times and hands its spans over one by one after that.
    PointPath path;
    path.MoveTo({0, -76800});
    path.LineTo({0, -130});
    path.CubicTo({1000, -130}, {2000, -129}, {3000, -129});
    for (Point p : {Point{3000, 2560}, {6000, 2560}, {6000, -76800}}) path.LineTo(p);
    SpanRecorder device;
    gkDrawSpans(device, -233061, 20, path, FillRule::Alternate, kBlack);
    ASSERT_EQ(device.rows.begin()->first, -300);
    ASSERT_EQ(device.rows.rbegin()->first, 10);
    for (int32_t row = -300; row <= -1; ++row) ASSERT_EQ(device.Covered(row), (RowSpan{0, 23})) << row;
    EXPECT_EQ(device.rows.at(0).back(), (RowSpan{12, 23}));
    EXPECT_GE(device.Covered(0).x1, 0);
    for (int32_t row = 1; row <= 10; ++row) EXPECT_EQ(device.Covered(row), (RowSpan{12, 23})) << row;
}

// A quadratic or cubic piece, closed by the line back to its start, fills each row between the leftmost and
// the rightmost pixel of its outline there: a quadratic piece is halved until its control point lies within
// a quarter pixel, on each axis, of the point halfway along it, a cubic is cut into thirds and each halved
// until the mean of its control points lies within an eighth of a pixel of its midpoint, and each flat half
// is followed pixel by pixel to its control points and its end. The cubics' control polygons are
// trapezoids, so that they bend one way. (The winding rule also asks which way the leftmost edge of the
// control points runs, and so is left out.)
TEST(ScanConverter, CurvePiecesFillBetweenThePixelsOfTheirOutline) {
    const auto between = [](Point p, Point q) { return Point{(p.x + q.x) >> 1, (p.y + q.y) >> 1}; };
    std::mt19937 random(5);
    std::uniform_int_distribution<int32_t> coordinate(0, 4000), bend(-2200, 2200);
    std::uniform_real_distribution<double> stretch(0.5, 2);
    for (int round = 0; round < 6000; ++round) {
        const Point start{coordinate(random), coordinate(random)},
            end{coordinate(random), coordinate(random)};
        const Point offset{bend(random), bend(random)};
        ReferenceOutline outline(start);
        Points piece;
        std::vector<uint8_t> flags;
        if (round % 2 == 0) {
            const Point control = between(start, end) + offset;
            piece = {start, control, end};
            flags = {kPathMove, kPathQuadStart, kPathQuad};
            outline.QuadraticRunTo(std::array{control, end});
        } else {
            const double s = stretch(random);
            const Point control1 = start + offset,
                        control2 = end + Point{static_cast<int32_t>(std::lround(offset.x * s)),
                                               static_cast<int32_t>(std::lround(offset.y * s))};
            piece = {start, control1, control2, end};
            flags = {kPathMove, kPathCubic, kPathCubic, kPathCubic};
            outline.CubicTo(control1, control2, end);
        }
        outline.LineTo(start);
        ExpectFilledBetweenTheOutlinesPixels({piece, flags}, FillRule::Alternate, outline.Rows(), round);
        if (testing::Test::HasFailure()) return;
    }
}

// A curved outline that is convex fills each row from the leftmost pixel of its outline there to the
// rightmost, with either rule: whole ellipses, as one quadratic spline run of the ellipse's spline points
// as the fill hands them over (here worked out in 24.8 units, so that they lie anywhere in their pixels),
// and a diamond of four straight quadratic pieces whose control points, halfway along its sides, lie on
// the corners of pixels, where each goes to the pixel below and to the right.
TEST(FillPath, ACurvedConvexOutlineFillsEachRowFromItsLeftmostPixelToItsRightmost) {
    struct Outline {
        PointPath path;
        std::map<int32_t, RowSpan> rows;
    };
    std::vector<Outline> outlines;
    {
        const Points corners{{0, -768}, {768, 0}, {0, 768}, {-768, 0}};
        Outline diamond;
        diamond.path.MoveTo(corners[0]);
        ReferenceOutline outline(corners[0]);
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point from = corners[i], to = corners[(i + 1) % corners.size()];
            const Point control{(from.x + to.x) / 2, (from.y + to.y) / 2};
            diamond.path.Add(control, kPathQuadStart);
            diamond.path.Add(to, kPathQuad);
            outline.QuadraticRunTo(std::array{control, to});
        }
        diamond.rows = outline.Rows();
        // Without the corner at (1.5, 1.5), row 2 would hold only the diamond's own -1..1.
        ASSERT_EQ(diamond.rows.at(2), (RowSpan{-1, 2}));
        outlines.push_back(std::move(diamond));
    }
    std::mt19937 random(8);
    std::uniform_int_distribution<int32_t> place(-3000, 3000), radius(0, 200000);
    for (int i = 0; i < 400; ++i) {
        const Point centre{place(random), place(random)};
        const int32_t shift = i % 2 ? 0 : 4;
        const Point radii{radius(random) >> shift, radius(random) >> shift};
        const Box box{centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y};
        const std::vector<Point> spline = gkEllipsePolygon(EllipseAxes::InBox(box), {}, 60, kOnePixel);
        Outline ellipse;
        ellipse.path.MoveTo(spline[0]);
        for (size_t k = 1; k < spline.size(); ++k) ellipse.path.Add(spline[k], kPathQuad);
        ReferenceOutline outline(spline[0]);
        outline.QuadraticRunTo(std::span(spline).subspan(1));
        outline.LineTo(spline[0]);
        ellipse.rows = outline.Rows();
        outlines.push_back(std::move(ellipse));
    }
    for (size_t i = 0; i < outlines.size(); ++i) {
        for (FillRule rule : kRules)
            ExpectFilledBetweenTheOutlinesPixels(outlines[i].path, rule, outlines[i].rows, i);
        if (testing::Test::HasFailure()) return;
    }
}

TEST(ScanConverter, ExactModeKeepsTheCrossingsOfEachCentreLine) {
    const Points triangle{{0, 0}, {2560, 2560}, {3000, 2560}, {3000, 0}};
    const SpanRows rows = gkScanConvertPath(-1, 11, {triangle}, FillRule::Alternate, ScanMode::Exact);
    EXPECT_EQ(rows.EndRow(), 12);
    EXPECT_TRUE(rows.Row(-1).empty());
    EXPECT_TRUE(rows.Row(11).empty());
    for (int row = 0; row <= 10; ++row) {
        ASSERT_EQ(rows.Row(row).size(), 1u);
        EXPECT_EQ(rows.Row(row)[0], (RowSpan{row * 256, 3000}));
    }
}

TEST(FillRect, HalfOpenBoxesLeaveTheirLastEdgesWithOrWithoutATransform) {
    struct Case {
        DeviceMatrix matrix;
        bool halfOpen;
        std::optional<Box> inked;
    };
    for (const Case& c : {Case{{}, false, Box{1, 1, 5, 4}}, Case{{}, true, Box{1, 1, 4, 3}},
                          Case{{.e = 2}, false, Box{3, 1, 7, 4}}, Case{{.e = 2}, true, Box{3, 1, 6, 3}},
                          Case{{.a = -1, .e = 9}, false, Box{4, 1, 8, 4}}}) {
        MemoryDevice device({10, 10});
        device.SetTransform(c.matrix);
        gkFillRect(device, {1, 1, 5, 4}, kInvert, c.halfOpen);
        EXPECT_EQ(device.InkedBox(), c.inked);
        EXPECT_EQ(device.InkedCount(), c.inked->Width() * c.inked->Height());
    }
}

TEST(BitRun, SetsExactlyItsBitsInsideTheRow) {
    std::vector<uint8_t> row(4);
    gkSetBitRun(row, 1, 2);
    gkSetBitRun(row, 6, 17);
    gkSetBitRun(row, 31, 99);
    EXPECT_EQ(row, (std::vector<uint8_t>{0x63, 0xFF, 0xC0, 0x01}));
}
