#include <gtest/gtest.h>

#include "kernel_testing.h"
#include "raster/stroke/thin_ellipse.h"

TEST(Ellipse, ASmallThinOneIsSymmetricAndTouchesEachPixelOnce) {
    MemoryDevice device({9, 5});
    device.DrawEllipse({8, 4, 0, 0}, nullptr, {}, {kHairlineWidth, {0x2200}, kInvert});
    EXPECT_EQ(device.Picture(), (Rows{"..#####..",  //
                                      ".#.....#.",  //
                                      "#.......#",  //
                                      ".#.....#.",  //
                                      "..#####.."}));
}

TEST(Ellipse, AWholeOutlineFromAnyAngleTouchesEachPixelOnce) {
    // Whole ellipses that the midpoint walk cannot draw are splines that come back to their first pixel.
    const MatrixRecord skew{{20, 15}, {20, 15}, {kFix24One, kFix24One / 4, 0, kFix24One}};
    for (const auto& [record, start] : {std::pair{(const MatrixRecord*)nullptr, 450000}, {&skew, 0}}) {
        MemoryDevice inverted({40, 30}), copied({40, 30});
        inverted.DrawEllipse({2, 2, 37, 27}, record, {start, start + kFullTurn},
                             {kHairlineWidth, {}, kInvert});
        copied.DrawEllipse({2, 2, 37, 27}, record, {start, start + kFullTurn}, {kHairlineWidth});
        EXPECT_GT(copied.InkedCount(), 60);
        EXPECT_EQ(inverted.Picture(), copied.Picture()) << start;
    }
}

TEST(Ellipse, DegenerateOnesDrawLittleOrNothing) {
    const auto inked = [](auto draw) {
        MemoryDevice device({12, 12});
        draw(device);
        return device.InkedBox();
    };
    EXPECT_EQ(inked([](auto& d) { d.DrawEllipse({1, 5, 9, 5}, nullptr, {}, {3}, kRed); }), std::nullopt);
    EXPECT_EQ(inked([](auto& d) { d.FillEllipse({1, 5, 9, 5}, kBlack); }), (Box{1, 5, 9, 5}));
    EXPECT_EQ(inked([](auto& d) { d.FillEllipse({9, 6, 1, 5}, kBlack); }), (Box{1, 5, 9, 6}));
    EXPECT_EQ(inked([](auto& d) { gkThinEllipse(d, {{5, 5}, {3, 0}}, kBlack); }), (Box{5, 5, 5, 5}));
    EXPECT_EQ(inked([](auto& d) { gkThinEllipse(d, {{5, 5}, {0, 3}}, kBlack); }), (Box{5, 2, 5, 8}));
}

TEST(Ellipse, EachFilledRowTakesItsWidestExtent) {
    // Half a pixel inwards, the half-widths of a circle of radius 3 are 1.66, 2.60 and 2.96.
    MemoryDevice device({7, 4});
    device.FillEllipse({0, 0, 6, 6}, kInvert);
    EXPECT_EQ(device.Picture(), (Rows{".#####.", "#######", "#######", "#######"}));
}

TEST(Ellipse, AnArcCoversItsAnglesWhileTheFillIsWhole) {
    for (const auto& [width, box] : {std::pair{1, Box{30, 10, 50, 30}}, {5, {30, 8, 52, 30}}}) {
        MemoryDevice device({60, 60});
        SetUnitsPerPixel(device, 8);
        device.DrawEllipse({80, 80, 400, 400}, nullptr, {-kFullTurn, 2 * kFullTurn + kQuarterTurn},
                           {width * 8});
        EXPECT_EQ(device.InkedBox(), box);
        device.Clear();
        device.DrawEllipse({80, 80, 400, 400}, nullptr, {0, kQuarterTurn}, {}, kRed);
        EXPECT_EQ(device.InkedBox(), (Box{10, 10, 50, 50}));
        // The fill takes in every pixel that its outline passes through: about as many as the 1,345 pixels
        // whose squares meet a disc of radius 20 around the centre pixel, and more than the 1,320 or so
        // (the area of a disc of radius 20.5) of a fill that took only the pixels nearest its outline.
        EXPECT_NEAR(device.InkedCount(), 1345, 15);
    }
}

TEST(Ellipse, TheRecordAndTheDeviceMatrixEachActOnce) {
    const MatrixRecord quarterTurn{{20, 30}, {100, 100}, {0, -kFix24One, kFix24One, 0}};
    struct Case {
        Pen pen;
        std::optional<Ink> fill;
        Box inked;
    };
    for (const Case& c : {Case{{0}, kRed, {20, 10, 40, 50}}, Case{{1}, {}, {20, 10, 40, 50}},
                          Case{{5}, {}, {18, 8, 42, 52}}}) {
        MemoryDevice device({60, 60});
        device.SetTransform({.e = 10});
        device.DrawEllipse({80, 90, 120, 110}, &quarterTurn, {}, c.pen, c.fill);
        EXPECT_EQ(device.InkedBox(), c.inked) << c.pen.width;
        EXPECT_EQ(device.drawDepth, 0);
    }
}

TEST(Ellipse, DashesAreSpreadEvenlyOverTheArc) {
    // A period of 15 + 15 + 1 fits four times into 2 pi 20: the first 43.5 degrees of each quadrant.
    const Dash dashes[] = {{15 * 1024, 15 * 1024}};
    MemoryDevice device({60, 60});
    device.DrawEllipse({10, 10, 50, 50}, nullptr, {}, {.width = 1, .dashes = dashes});
    const auto inkedNear = [&](Point p) {
        return device.IsInked(p.x - 1, p.y) || device.IsInked(p.x, p.y) || device.IsInked(p.x + 1, p.y);
    };
    for (Point on : Points{{49, 24}, {24, 11}, {11, 36}, {36, 49}}) EXPECT_TRUE(inkedNear(on));
    for (Point off : Points{{36, 11}, {11, 24}, {24, 49}, {49, 36}}) EXPECT_FALSE(inkedNear(off));
}

TEST(Ellipse, ArrowheadsPointOutOfTheArcAndNeverSitOnAWholeOne) {
    // The upper half, from (60, 40) to (20, 40): both tips lie 7.5 below, both bases 5 to each side.
    MemoryDevice device({90, 80});
    device.SetTransform({.e = 10});
    device.DrawEllipse({10, 20, 50, 60}, nullptr, {0, 2 * kQuarterTurn}, {1, {0x2200}});
    EXPECT_EQ(device.InkedBox()->Columns(), (RowSpan{15, 65}));
    EXPECT_NEAR(device.InkedBox()->y2, 47, 1);
    device.Clear();
    device.DrawEllipse({10, 20, 50, 60}, nullptr, {}, {1, {0x2200}});
    EXPECT_EQ(device.InkedBox(), (Box{20, 20, 60, 60}));
}
