/*
 * Checks gradient fills from the small helpers up to painted pixels. Angles, step counts and ramps
 * are compared with fixed tables. Whole fills go through fillDrawArea onto a Surface and are read
 * back pixel by pixel, against formulas, a colour limit or a second surface. Angles are in
 * ten-thousandths of a degree, and 16384 stands for one whole in stop positions, mixes and
 * offsets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "draw/fill/fill.h"
#include "draw/paint/fill_area.h"
#include "draw/paint/gradient_geometry.h"
#include "draw/paint/gradient_ramp.h"
#include "draw/support/surface.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Gradient, QuarterTurnsAreExact) {
    // 5400000 is 540 degrees and has to give exactly 0 and -1. The sine of a rounded pi is a tiny
    // non-zero number, which EXPECT_EQ would refuse.
    for (auto [angle, sine, cosine] : {std::tuple{3600000, 0, 1}, {-900000, -1, 0}, {5400000, 0, -1}}) {
        EXPECT_EQ(gradAngleToVector(angle).sine, sine);
        EXPECT_EQ(gradAngleToVector(angle).cosine, cosine);
    }
    EXPECT_NEAR(gradAngleToVector(300000).sine, 0.5, 1e-12);
}

TEST(Gradient, MoreStopsAllowMoreSteps) {
    for (auto [stops, wanted, steps] :
         {std::tuple{2, 10, 10}, {0, 1000, 256}, {5, 5000, 768}, {12, 5000, 2048}, {3, 0, 1}}) {
        EXPECT_EQ(fillRampSteps(stops, wanted), steps);
    }
}

TEST(Gradient, StopsShapeTheRampEvenWhenTheyAreWrong) {
    // Five steps sample the ramp at 0, 4096, 8192, 12288 and 16384. The first stop counts from 0
    // even if it says 9000, a stop that goes backwards is taken at the position already reached,
    // and the last mix holds to the end. With -7 after 8192, the middle sample is therefore the
    // later stop's 0.
    const std::pair<std::vector<GradientStop>, Bytes> cases[] = {
        {{}, {0, 63, 127, 191, 255}},
        {{{0, 16384}, {16384, 0}}, {255, 192, 128, 64, 0}},
        {{{9000, 0}, {8192, 16384}, {16384, 0}}, {0, 127, 255, 128, 0}},
        {{{0, 0}, {8192, 16384}}, {0, 127, 255, 255, 255}},
        {{{0, 0x10000}, {INT32_MAX, -1}}, {0, 63, 127, 191, 255}},
        {{{0, 0}, {8192, 16384}, {-7, 0}, {16384, 16384}}, {0, 127, 0, 127, 255}},
        {{{0, 16384}}, {255, 255, 255, 255, 255}},
    };
    for (const auto& [stops, expected] : cases) {
        FillSTRUCT fill;
        for (const GradientStop& stop : stops) {
            CustomColorStruct& added = fill.customColor.Add();
            added.pos = stop.position;
            added.color = stop.mix;
        }
        EXPECT_EQ(fillRampFromStops(fillStopsOf(fill), 5), expected);
        EXPECT_EQ(fillRampFromStops(fillStopsOf(fill), 1), Bytes{128});
    }
}

// Each shape against its geometry worked out in real numbers, for a box of 301 x 201 with y upwards.
TEST(Gradient, PixelsFollowTheGeometry) {
    const double s = 0.5, c = std::sqrt(0.75), pi = std::numbers::pi;
    // The radial shape is measured in a square on the longer side: the offset 4096 raises its
    // centre by 300 / 4 = 75, from 100 to 175. The conical shape takes each side by itself, so
    // there the same offset gives 200 / 4 = 50, from 100 to 150.
    const struct {
        FillKind kind;
        int32_t angle, ox, oy;
        std::function<double(double, double)> position;
    } cases[] = {
        {FillKind::Linear, 0, 0, 0, [](double x, double) { return x / 300; }},
        {FillKind::Linear, 900000, 0, 0, [](double, double y) { return y / 200; }},
        {FillKind::Linear, 1500000, 0, 0,
         [&](double x, double y) { return ((300 - x) * c + y * s) / (300 * c + 200 * s); }},
        {FillKind::Linear, -300000, 0, 0,
         [&](double x, double y) { return (x * c + (200 - y) * s) / (300 * c + 200 * s); }},
        {FillKind::Radial, 0, 0, 0,
         [](double x, double y) { return 1 - std::hypot(x - 150, y - 100) / std::hypot(150, 150); }},
        {FillKind::Radial, 0, 8192, 4096,
         [](double x, double y) { return 1 - std::hypot(x - 300, y - 175) / std::hypot(300, 225); }},
        {FillKind::Conical, 300000, -4096, 4096,
         [&](double x, double y) {
             // At the centre atan2(0, 0) is 0, for which the formula below would give 1 - 30 / 180
             // = 5/6. The fill is expected to have 1/6 there.
             return x == 75 && y == 150
                        ? 1 / 6.0
                        : 1 - std::abs(std::remainder(std::atan2(y - 150, x - 75) - pi / 6, 2 * pi)) / pi;
         }},
        {FillKind::Square, 300000, 0, 0,
         [&](double x, double y) {
             x -= 150, y -= 100;
             return 1 - std::max(std::abs(x * c + y * s), std::abs(x * s - y * c)) / (150 * c + 100 * s);
         }},
    };
    for (const auto& test : cases) {
        FillSTRUCT fill;
        fill.type = test.kind, fill.angle = test.angle, fill.ox = test.ox, fill.oy = test.oy;
        Surface surface({320, 210});
        surface.device.SetClipRegion({20, 10, 400, 400});
        fillDrawArea(surface.device, {&fill, 0xFF0000, 0x0000FF}, Box{310, 205, 10, 5});
        double worst = 0;
        for (int y = 10; y <= 205; ++y) {
            for (int x = 20; x <= 310; ++x) {
                // The low byte is blue, which rises from 0 to 255 along the ramp and so gives the
                // position by itself.
                worst = std::max(worst,
                                 std::abs((surface.At(x, y) & 0xFF) - 255 * test.position(x - 10, 205 - y)));
            }
        }
        EXPECT_LE(worst, 2.6) << &test - cases;
        // Column 19 is inside the box but left of the clip region; column 311 is inside the clip
        // region but right of the box.
        EXPECT_EQ(surface.At(19, 50), kDeviceWhite);
        EXPECT_EQ(surface.At(311, 50), kDeviceWhite);
    }
}

TEST(Gradient, DegenerateAndAbsurdBoxesAreStillPainted) {
    // Every box contains pixel (1, 1), and the fourth is wider than an int32_t can count.
    const Box boxes[] = {{1, 1, 1, 1},
                         {1, 0, 1, 2},
                         {0, 1, 2, 1},
                         {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                         {1, 1, INT32_MAX, 1}};
    for (int32_t kind = 4; kind <= 7; ++kind) {
        for (const Box& box : boxes) {
            for (int32_t number : {0, INT32_MIN, INT32_MAX}) {
                FillSTRUCT fill;
                fill.type = FillKind{kind}, fill.angle = fill.ox = fill.oy = number;
                Surface surface({3, 3});
                fillDrawArea(surface.device, {&fill, 0x000000, 0x0000FF}, box);
                // A blend of black and blue has no red or green, so a value above 0xFF means that
                // the surface's white was left unpainted.
                EXPECT_LE(surface.At(1, 1), 0xFFu) << kind << " " << &box - boxes << " " << number;
            }
        }
    }
}

// A shape shows the part of the gradient that fills its bounding box, on any screen.
TEST(Gradient, AShapeCutsItsPartOutOfTheGradientOfItsBox) {
    const Point star[] = {{2, 30}, {30, 26}, {40, 2}, {50, 26}, {78, 30}, {50, 34}, {40, 58}, {30, 34}};
    for (const int depth : {32, 8}) {
        // A Surface takes the screen's format when it is created, so the depth has to be set
        // first.
        platform::SetScreenDepth(depth);
        for (int32_t kind = 4; kind <= 7; ++kind) {
            FillSTRUCT fill;
            fill.type = FillKind{kind}, fill.angle = 300000, fill.ox = 2000;
            Surface inBox({81, 61}), inStar({81, 61});
            inStar.Clear(0x336699);
            fillDrawArea(inBox.device, {&fill, 0xC02010, 0x2040F0}, Box{2, 2, 78, 58});
            fillDrawArea(inStar.device, {&fill, 0xC02010, 0x2040F0}, {star}, FillRule::Alternate);
            int shown = 0;
            for (int y = 0; y < 61; ++y) {
                for (int x = 0; x < 81; ++x) {
                    if (inStar.At(x, y) == 0x336699) continue;
                    ++shown;
                    ASSERT_EQ(inStar.At(x, y), inBox.At(x, y))
                        << kind << " " << depth << " at " << x << "," << y;
                }
            }
            // Keeps the loop from passing on an empty star. The polygon's area is 864, so the
            // count also needs pixels along its edges.
            EXPECT_GT(shown, 900) << kind << " " << depth;
            EXPECT_EQ(inStar.At(10, 10), 0x336699u);
        }
    }
    platform::SetScreenDepth(32);
}

}  // namespace
