/*
 * Draws lines and rectangles on small in-memory devices and compares the pixels with expected
 * pictures, bounding boxes or counts. Where the ink inverts, a pixel drawn twice goes blank again,
 * so those checks also notice overlapping parts. Loops over cases take a fresh device each time,
 * so no ink carries over.
 */
#include <gtest/gtest.h>

#include "kernel_testing.h"
#include "raster/device/drawing.h"

TEST(ThinLine, StepsWhereTheErrorIsZeroAndCanLeaveOutItsStart) {
    MemoryDevice device({8, 7});
    device.DrawThinLine({0, 0}, {4, 2}, kBlack);
    // With the last argument true, the ends are in 1/256 of a pixel and the start pixel stays
    // empty, here (7, 0).
    device.DrawThinLine({7 * 256, 0}, {6 * 256, 5 * 256}, kBlack, true);
    device.DrawThinLine({3 * 256, 6 * 256}, {0, 6 * 256}, kBlack, true);
    gkFillDeviceBox(device, 0, 3, 4, kRed);
    EXPECT_EQ(device.Picture(), (Rows{"#.......",  //
                                      ".##....#",  //
                                      "...##..#",  //
                                      "o.....#.",  //
                                      "o.....#.",  //
                                      "......#.",  //
                                      "###....."}));
}

TEST(Line, UprightLinesAreBoxesAroundTheirCentre) {
    struct Case {
        Point from, to;
        int32_t width;
        std::optional<Box> inked;
    };
    // A pen of w covers w pixels from w / 2 (rounded down) before the centre: width 4 at row 10
    // gives rows 8 to 11. A negative width draws one pixel, zero draws nothing, and a line without
    // length is widened sideways.
    for (const Case& c :
         {Case{{0, 10}, {20, 10}, 4, Box{0, 8, 20, 11}}, Case{{20, 10}, {0, 10}, 3, Box{0, 9, 20, 11}},
          Case{{10, 9}, {10, 2}, 2, Box{9, 2, 10, 9}}, Case{{5, 5}, {5, 5}, 5, Box{3, 5, 7, 5}},
          Case{{0, 10}, {20, 10}, -7, Box{0, 10, 20, 10}}, Case{{0, 10}, {20, 10}, 0, std::nullopt}}) {
        MemoryDevice device({24, 24});
        device.DrawLine(c.from, c.to, {c.width});
        EXPECT_EQ(device.InkedBox(), c.inked) << c.width;
    }
}

TEST(Line, ASlantingLineIsItsWidthAcrossInEveryDirectionAndMapping) {
    // Half of 11 - 1 along the normal of a 3:4:5 line moves the ends by (3, 4).
    for (Point sign : Points{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        for (int32_t mirror : {1, -1}) {
            MemoryDevice device({80, 80});
            device.viewportOrgX = device.viewportOrgY = 40;
            device.viewportExtY = mirror;
            device.DrawLine({-20 * sign.x, -15 * sign.y}, {20 * sign.x, 15 * sign.y}, {11, {}, kInvert});
            EXPECT_EQ(device.InkedBox(), (Box{17, 21, 63, 59}));
            // The line is 50 long, or 51 with both end pixels, and 11 across.
            EXPECT_NEAR(device.InkedCount(), 51 * 11, 15);
        }
    }
}

TEST(Line, CompoundPensDrawParallelStrokes) {
    MemoryDevice device({1, 17});
    device.DrawLine({-5, 8}, {5, 8}, {5, {1}});  // A stroke of 1 moved up by 4, one of 5 moved down by 2.
    EXPECT_EQ(ColumnOf(device, 0), "....#...#####....");
}

TEST(Line, DashesRepeatUpToTheEndAndNoFarther) {
    // At width 1, 1024 is one pixel and each dash gains one more: 3 on, 2 off, 2 on, 1 off, a
    // period of 8. The dash that begins at column 16 is cut at the line's end, 17.
    const Dash dashes[] = {{2048, 2048}, {1024, 1024}};
    MemoryDevice device({24, 3});
    device.DrawLine({0, 1}, {17, 1}, {.width = 1, .dashes = dashes});
    EXPECT_EQ(device.Picture(),
              (Rows{std::string(24, '.'), "###..##.###..##.##......", std::string(24, '.')}));

    // From far away the pattern arrives in the same phase.
    MemoryDevice far({24, 3});
    // 8,000,000 is a whole number of periods of 8, so a dash begins exactly at column 0.
    far.DrawLine({-8000000, 1}, {17, 1}, {.width = 1, .dashes = dashes});
    EXPECT_EQ(far.Picture(), device.Picture());

    // The gap outweighs the dash, so the pattern would never advance; the line comes out solid and
    // fills the whole row.
    const Dash backwards[] = {{1024, -4096}};
    device.DrawLine({0, 1}, {23, 1}, {.width = 1, .dashes = backwards});
    EXPECT_EQ(device.InkedCount(), 24);
}

TEST(Line, EndMarksTakeTheirSizeFromThePen) {
    struct Case {
        // Bits 0x0F00 choose the mark at the start and 0xF000 the one at the end: 0x0200 reaches
        // left to 12, 0x2000 right to 57.
        uint32_t style;
        int32_t width;
        Box inked;
    };
    // Arrows on a pen of 1 have size 5: the tip 7.5 or 5 beyond the end, the base 5 or 7.5 to each side.
    for (const Case& c : {Case{0x0200, 1, {12, 15, 50, 25}}, Case{0x2000, 1, {20, 15, 57, 25}},
                          Case{0x0300, 1, {15, 12, 50, 27}}, Case{0x1100, 7, {17, 17, 53, 23}},
                          Case{0x4F00, 1, {20, 20, 50, 20}}}) {
        MemoryDevice line({70, 40}), path({70, 40});
        line.DrawLine({20, 20}, {50, 20}, {c.width, {c.style}});
        // The repeated first point has no direction of its own and must not disturb the start
        // mark.
        path.StrokePath(PolygonOf({{20, 20}, {20, 20}, {50, 20}}), {c.width, {c.style}}, false);
        EXPECT_EQ(line.InkedBox(), c.inked) << c.style;
        EXPECT_EQ(path.Picture(), line.Picture()) << c.style;
    }
}

TEST(Rectangle, TheFillStartsInsideThePen) {
    struct Case {
        Pen pen;
        const char* throughTheMiddle;
    };
    // An even pen puts its extra pixel inside: width 2 takes columns 4 and 5, width 3 takes 3 to
    // 5, and the fill begins at 6 for both.
    for (const Case& c : {Case{{0}, "....ooooooooooo...."}, Case{{1}, "....#ooooooooo#...."},
                          Case{{-1}, "....#ooooooooo#...."}, Case{{2}, "....##ooooooo##...."},
                          Case{{3}, "...###ooooooo###..."}, Case{{3, {2}}, "..##.##ooooo##.##.."}}) {
        MemoryDevice device({19, 19});
        device.DrawRect({14, 14, 4, 4}, {c.pen.width, c.pen.style, kInvert}, kRed);
        EXPECT_EQ(device.Picture()[9], c.throughTheMiddle);
        EXPECT_EQ(ColumnOf(device, 9), c.throughTheMiddle);
        const Box inked = *device.InkedBox();
        EXPECT_TRUE(device.IsInked(inked.x1, inked.y1)) << "a corner was inverted twice";
    }
}

TEST(Rectangle, UnderAMirrorItIsAClosedPathFilledFirstOrLast) {
    // The mirror maps columns 1 to 5 onto themselves, so only the painting order differs: with
    // 0x1000000 the fill comes last and hides the outline.
    for (const auto& [style, middle] : {std::pair{0u, ".#ooo#."}, {0x1000000u, ".ooooo."}}) {
        MemoryDevice device({7, 7});
        device.SetTransform({.a = -1, .e = 6});
        device.DrawRect({1, 1, 5, 5}, {1, {style}}, kRed);
        EXPECT_EQ(device.Picture()[3], middle);
        EXPECT_EQ(ColumnOf(device, 3), middle);
    }
}
