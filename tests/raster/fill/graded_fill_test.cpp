/*
 * Checks how many steps a colour ramp gets, the colours along it, and what area a path covers when
 * it is swept along an offset. A ramp takes its offset in 256ths of a pixel. A ramp of n steps has
 * n + 1 colours, so its fill has n + 1 slices.
 */
#include <gtest/gtest.h>

#include "kernel_testing.h"
#include "raster/fill/color_ramp.h"

TEST(ColorRamp, StepsFollowLengthContrastAndDevice) {
    // At 96 dpi a step takes about three pixels, so 5 pixels give 2. A contrast of 7 allows no
    // more than 7 steps, and 600 pixels stop at 64, or at 32 with 4 bits a pixel; with TrueColor
    // set at 600 dpi they reach 200.
    struct Case {
        Point offset;
        DeviceColor last;
        int32_t steps;
        uint16_t dpi = 96;
        uint8_t bitsPerPixel = 32;
        bool trueColor = false;
    };
    for (const Case& c :
         {Case{{255, 0}, 0xFF, 0}, Case{{40 * 256, 0}, 0x02000000, 0}, Case{{256, 0}, 0xFF, 1},
          Case{{5 * 256, 0}, 0xFF, 2}, Case{{-30 * 256, 20 * 256}, 0xFF00, 13},
          Case{{40 * 256, 0}, 0x070000, 7}, Case{{600 * 256, 0}, 0xFF, 64},
          Case{{600 * 256, 0}, 0xFF, 32, 96, 4}, Case{{600 * 256, 0}, 0xFF, 200, 600, 32, true},
          Case{{600 * 256, 0}, 0xFF, 150, 1200, 32, true}}) {
        MemoryDevice device({1, 1});
        device.dpiX = c.dpi;
        device.bitsPerPixel = c.bitsPerPixel;
        device.deviceFlags.Set(DeviceFlag::TrueColor, c.trueColor);
        EXPECT_EQ(grRampSteps(device, c.last, kDeviceBlack, c.offset).steps, c.steps);
    }
}

TEST(ColorRamp, RunsInInksWhenOneEndIsInInks) {
    MemoryDevice device({1, 1});
    device.deviceFlags.Clear(DeviceFlag::Raster);
    const ColorRamp ramp = grRampSteps(device, kDeviceWhite, kKcmyColor | 100 << 7 | 40, {12 * 256, 0});
    ASSERT_EQ(ramp.steps, 4);
    // White becomes no ink at all, and a quarter of each ink goes per step: 100 falls to 75 and 40
    // to 30.
    EXPECT_EQ(ramp.ColorAt(1), kKcmyColor | 75 << 7 | 30);
    EXPECT_EQ(ramp.ColorAt(4), kKcmyColor);
}

TEST(GradedFill, NearerSlicesCoverFartherOnes) {
    // Three steps make four slices, which meet at 9 * 3/4, 2/4 and 1/4.
    MemoryDevice device({11, 4});
    device.FillPathGraded(PolygonOf({{0, 0}, {0, 3}}), {{9, 0}, WriteMode::Copy, 0x00001E, 0x5A0000}, false,
                          nullptr);
    EXPECT_EQ(std::vector(device.Pixels().begin(), device.Pixels().begin() + 11),
              (std::vector<uint32_t>{0x1E, 0x1E, 0x1E, 0x1E0014, 0x1E0014, 0x3C000A, 0x3C000A, 0x5A0000,
                                     0x5A0000, 0x5A0000, kDeviceWhite}));
}

TEST(GradedFill, SweepsCurvesAndOnlyAClosedPathsLastEdge) {
    const MatrixRecord moved{{0, 5}, {}, {}};
    for (const std::vector<uint8_t>& flags : {std::vector<uint8_t>{6, 4, 4, 4}, {6, 8, 8, 8}}) {
        for (bool closed : {false, true}) {
            MemoryDevice device({60, 60});
            device.SetTransform({.e = 5});
            device.FillPathGraded({Points{{0, 0}, {0, 40}, {40, 40}, {40, 0}}, flags}, {{0, 6}}, closed,
                                  &moved);
            // The straight path reaches 40 + 5 + 6 = 51. The curve goes down to 3/4 of its control
            // points' depth, 30, hence 41.
            EXPECT_EQ(device.InkedBox(), (Box{5, 5, 45, flags[1] == kPathCubic ? 41 : 51}));
            // The edge from the last point back to the first runs along y = 5 and sweeps down to
            // 11. Row 20 lies between the sides and stays open in both cases, as the inside is not
            // filled.
            EXPECT_EQ(device.IsInked(25, 8), closed);
            EXPECT_FALSE(device.IsInked(25, 20));
        }
    }
}
