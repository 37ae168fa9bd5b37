#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <ranges>

#include "kernel_testing.h"
#include "raster/device/drawing.h"

namespace {

constexpr PenStyle kMiter{0x00000}, kBevel{0x10000}, kRound{0x30000};

// Every pixel up to `solid` from the circle is inked, and none farther than `reach`.
void ExpectRing(const MemoryDevice& device, Point centre, double radius, double solid, double reach) {
    for (int32_t y = 0; y < device.height; ++y) {
        for (int32_t x = 0; x < device.width; ++x) {
            const double distance = std::abs(std::hypot(x - centre.x, y - centre.y) - radius);
            if (distance > solid && distance <= reach) continue;
            ASSERT_EQ(device.IsInked(x, y), distance <= solid) << x << ", " << y;
        }
    }
}

}  // namespace

TEST(StrokePath, OnlyPositiveWidthsAndTheHairlineDraw) {
    for (const auto& [width, inked] : {std::pair{0, 0}, {-2, 0}, {kHairlineWidth, 4 * 16}}) {
        MemoryDevice device({30, 30});
        device.viewportExtX = device.viewportExtY = 4;
        device.StrokePath(RectanglePath({1, 1, 5, 5}), {width, {}, kInvert}, true);
        EXPECT_EQ(device.InkedCount(), inked);
    }
}

TEST(StrokePath, JoinsShapeEveryCornerOfAClosedPath) {
    struct Case {
        PenStyle style;
        Rows corner;
    };
    const Case cases[] = {{kMiter, {"#####", "#####", "#####", "#####"}},
                          {kBevel, {"....#", "...##", "..###", ".####"}},
                          {{0x70000}, {"....#", "...##", "..###", ".####"}},
                          {kRound, {"..###", ".####", "#####", "#####"}}};
    for (const Case& c : cases) {
        MemoryDevice device({29, 29});
        device.StrokePath(RectanglePath({4, 4, 24, 24}), {9, c.style}, true);
        const Rows picture = device.Picture();
        for (size_t y = 0; y < c.corner.size(); ++y) {
            EXPECT_EQ(picture[y].substr(0, 5), c.corner[y]) << c.style.bits;
            EXPECT_EQ(std::string(picture[28 - y].rbegin(), picture[28 - y].rbegin() + 5), c.corner[y]);
        }
        EXPECT_EQ(picture[14], "#########...........#########");
    }
}

TEST(StrokePath, AMiterBecomesABevelWhenTheTurnIsTooSharp) {
    const auto tipAfter = [](double degrees) {
        const double turn = AngleToRadians(degrees * kOneDegree);
        MemoryDevice device({200, 100});
        const Point end = HalfUpPoint(100 + 90 * std::cos(turn), 20 + 90 * std::sin(turn));
        device.StrokePath(PolygonOf({{10, 20}, {100, 20}, end}), {11, kMiter}, false);
        return device.InkedBox()->x2;
    };
    // The miter's point lies 5.5 tan 75 degrees beyond the corner, at 120.5 on the top edge of row 15;
    // along the middle of that row the wedge ends at 119.7.
    EXPECT_EQ(tipAfter(150), 119);
    // The bevel's far corner lies 5.5 sin 10 degrees beyond the corner.
    EXPECT_EQ(tipAfter(170), 100);
}

TEST(StrokePath, MitersThatCrossOnAShortSegmentLeaveNoHole) {
    for (int32_t side : {1, -1}) {
        MemoryDevice device({60, 60});
        device.StrokePath(
            PolygonOf({{0, 30 - 2 * side}, {30, 30 - 2 * side}, {30, 30 + 2 * side}, {0, 30 + 2 * side}}),
            {21}, false);
        EXPECT_EQ(device.InkedBox(), (Box{0, 18, 40, 42}));
        EXPECT_EQ(device.InkedCount(), 41 * 25);
    }
}

TEST(StrokePath, UprightStrokesCoverTheSamePixelsWhereverTheyLie) {
    for (int32_t width : {28, 32, 35}) {
        for (int32_t phase = 0; phase < 8; ++phase) {
            MemoryDevice device({20, 20});
            SetUnitsPerPixel(device, 8);
            device.StrokePath(RectanglePath(Box{32, 32, 112, 112}.Moved({phase, phase})), {width}, true);
            EXPECT_EQ(device.InkedCount(), 14 * 14 - 6 * 6) << width << " at " << phase;
        }
    }
}

TEST(StrokePath, CompoundKindsPlaceTheirStrokes) {
    for (const auto& [kind, column] :
         {std::pair{2u, "....###...###...."}, {8u, "##..............."}, {12u, "......#####......"}}) {
        MemoryDevice device({3, 17});
        device.StrokePath(PolygonOf({{0, 8}, {2, 8}}), {kind == 8 ? 4 : 5, {kind}}, false);
        EXPECT_EQ(ColumnOf(device, 1), column) << kind;
    }
}

TEST(StrokePath, ACubicWithoutBendIsItsChord) {
    MemoryDevice line({40, 40});
    const Point a{5, 8}, b{33, 29};
    line.StrokePath(PolygonOf({a, b}), {7}, false);
    for (const Points& points : {Points{a, a, a, b}, {a, b, b, b}, {a, a, b, b}}) {
        MemoryDevice device({40, 40});
        device.StrokePath({points, std::vector<uint8_t>{6, 4, 4, 4}}, {7}, false);
        EXPECT_EQ(device.Picture(), line.Picture());
    }
}

TEST(StrokePath, CubicAndQuadraticCirclesAreEvenRings) {
    const PointPath cubics = gkRoundRectPath({80, 80, 560, 560}, kWholeEllipseRadius);
    const Points spline = gkEllipsePolygon({{320, 320}, {240, 240}}, {}, 60, 1);
    const std::vector<uint8_t> flags(spline.size(), kPathQuad);
    for (PathView path : {PathView(cubics), PathView{spline, flags}}) {
        MemoryDevice wide({80, 80}), thin({80, 80});
        SetUnitsPerPixel(wide, 8);
        SetUnitsPerPixel(thin, 8);
        wide.StrokePath(path, {72}, true);
        thin.StrokePath(path, {8, {}, kInvert}, true);
        // The pen is 9 pixels wide and its outline, one pixel narrower, lies 4 pixels each way; the offset
        // curves stray from it by less than half a pixel, and take in every pixel whose square they pass
        // through, whose centre may lie half a pixel's diagonal farther out.
        ExpectRing(wide, {40, 40}, 30, 3.8, 4.5 + std::numbers::sqrt2 / 2);
        ExpectRing(thin, {40, 40}, 30, 0.1, 0.9);
    }
}

TEST(StrokePath, AMatrixRecordMovesThePathAndNotThePen) {
    MemoryDevice device({30, 30});
    const MatrixRecord doubled{{10, 10}, {0, 0}, {2 * kFix24One, 0, 0, 2 * kFix24One}};
    gkStrokePathXform(device, PolygonOf({{0, 0}, {5, 0}}), {3}, false, &doubled);
    EXPECT_EQ(device.InkedBox(), (Box{10, 9, 20, 11}));
    gkFillPathXform(device, RectanglePath({-2, 0, 0, 6}), kBlack, FillRule::Winding, &doubled);
    EXPECT_EQ(device.InkedBox(), (Box{6, 9, 20, 22}));
}

// The pixels of a stroke drawn with the device's origin at `origin`, and of the same stroke drawn 20
// pixels further in, moved back: a shape moved by whole pixels has the same pixels, moved.
struct DrawnTwice {
    Rows near, moved;

    DrawnTwice(const PointPath& path, const Pen& pen, int32_t logical, int32_t pixels, Point origin) {
        constexpr Size kSize{60, 50};
        constexpr int32_t kAway = 20;
        MemoryDevice nearDevice(kSize), awayDevice({kSize.width + kAway, kSize.height + kAway});
        for (MemoryDevice* device : {&nearDevice, &awayDevice}) {
            device->windowExtX = device->windowExtY = logical;
            device->viewportExtX = device->viewportExtY = pixels;
        }
        nearDevice.deviceOriginX = origin.x;
        nearDevice.deviceOriginY = origin.y;
        awayDevice.deviceOriginX = origin.x + kAway;
        awayDevice.deviceOriginY = origin.y + kAway;
        nearDevice.StrokePath(path, pen, false);
        awayDevice.StrokePath(path, pen, false);
        near = nearDevice.Picture();
        for (const std::string& row : awayDevice.Picture() | std::views::drop(kAway))
            moved.push_back(row.substr(kAway));
    }
};

TEST(StrokePath, AWidePenHasTheSamePixelsWhereverThePathLiesOnTheDevice) {
    // The path's leftmost and topmost points lie on column and row 1, so that an odd pen's outline runs
    // along boundaries between pixels; moved left or up by a few pixels, part of it lies below zero.
    PointPath curveAndLine = PolygonOf({{1, 30}});
    curveAndLine.Add({1, 1}, kPathQuadStart);
    curveAndLine.Add({30, 1}, kPathQuad);
    curveAndLine.LineTo({50, 40});
    for (const Point origin : {Point{0, 0}, Point{-3, 0}, Point{0, -3}, Point{-4, -4}}) {
        const DrawnTwice drawn(curveAndLine, {3}, 1, 1, origin);
        EXPECT_EQ(drawn.near, drawn.moved) << origin.x << ", " << origin.y;
    }

    // Corners of each join, under mappings whose points fall between the 24.8 units' multiples, drawn
    // where part of each lies below zero. (Curves are left out: the scan converter cuts them as their own
    // rule says, rounding toward zero, which is not the same on both sides of zero.)
    std::mt19937 random(20261230);
    const auto any = [&](int32_t least, int32_t most) {
        return std::uniform_int_distribution<int32_t>(least, most)(random);
    };
    const struct { int32_t logical, pixels; } scales[] = {{1, 1}, {7, 3}, {5, 4}, {9, 7}};
    for (int i = 0; i < 2000; ++i) {
        const auto [logical, pixels] = scales[i % std::size(scales)];
        const auto anywhere = [&] {
            return Point{any(0, 50) * logical / pixels, any(0, 40) * logical / pixels};
        };
        PointPath path = PolygonOf({anywhere()});
        for (int corner = 0; corner < 3; ++corner) path.LineTo(anywhere());
        const Pen pen{any(2, 9) * logical / pixels, {static_cast<uint32_t>(any(0, 3)) << 16}};
        const Point origin{any(-6, 0), any(-6, 0)};
        const DrawnTwice drawn(path, pen, logical, pixels, origin);
        ASSERT_EQ(drawn.near, drawn.moved) << "case " << i;
    }
}
