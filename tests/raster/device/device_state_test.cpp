/*
 * Sets a device's write mode, coordinate mapping and transform and compares the results with
 * values worked out by hand. Logical points pass the window, the viewport and the device origin
 * and come out in pixels or in 256ths of a pixel. Transforms are composed with the device's matrix
 * or stacked under callbacks, and the picture shows how drawing applied them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kernel_testing.h"
#include "raster/device/mapping.h"

TEST(WriteModes, CombineColourAndDestination) {
    // The operands 1100 and 1010 pair up all four combinations of a colour bit and a destination
    // bit, so a result reads as a truth table: 0110 is exclusive or, 0100 is colour and not
    // destination. Modes that invert also set high bits, hence the mask.
    const uint32_t expected[] = {0b1001, 0b1000, 0b1110, 0b1010, 0b0101, 0b0110, 0b0100, 0b1101};
    for (uint32_t mode = 0; mode < 8; ++mode)
        EXPECT_EQ(ApplyWriteMode(WriteModeFrom(mode), 0b1100, 0b1010) & 0xF, expected[mode]);
}

TEST(Mapping, GoesThroughWindowViewportAndDeviceOrigin) {
    MemoryDevice device({100, 50});
    device.deviceOriginX = 10, device.windowOrgX = 4, device.viewportOrgX = 20, device.windowExtX = 8;
    device.windowExtY = 6, device.viewportExtY = 2;
    // x is (16 - 4) / 8 + 20 + 10 = 31.5 and y is -5 * 2 / 6 = -1.67. The fixed form cuts -426.67
    // down to -426, while the pixel form rounds to 32 and -2.
    EXPECT_EQ(gkLPtoDPFixed(device, {16, -5}), (Point{31 * 256 + 128, -426}));
    EXPECT_EQ(gkLPtoDP(device, Point{16, -5}), (Point{32, -2}));
    // The way back leaves out the device origin: (22 - 20) * 8 + 4 = 20. The two calls do not undo
    // each other here.
    EXPECT_EQ(gkDPtoLP(device, {22, -2}), (Point{20, -6}));
    EXPECT_EQ(gkScaleWidth(device, 20), 3);
    EXPECT_EQ(gkAverageScale(device), 5);
    EXPECT_EQ(gkGetClipBox(device, ClipBoxUnits::FromDeviceOrigin), (Box{-10, 0, 89, 49}));
    // The edges move outwards by one pixel's units less one: (-10 - 20) * 8 + 4 = -236 becomes
    // -243, and 49 * 3 = 147 becomes 149.
    EXPECT_EQ(gkGetClipBox(device, ClipBoxUnits::Logical), (Box{-243, -2, 563, 149}));

    device.mappingOn = false;
    EXPECT_EQ(gkLPtoDP(device, Point{16, -5}), (Point{26, -5}));
    EXPECT_EQ(gkAverageScale(device), 1);
}

TEST(Mapping, OfAPathAtOneUnitAPixelAddsTheOriginsAndStopsAtTheLimits) {
    MemoryDevice device({100, 50});
    device.deviceOriginX = 10, device.windowOrgX = 4, device.viewportOrgX = 20;
    device.deviceOriginY = -3, device.windowOrgY = -7;
    // (logical - windowOrg + viewportOrg + deviceOrigin) * 256, held to 32 bits.
    std::vector<Point> points{{16, -5}, {8388580, -8388610}, {8388582, -8388612}, {INT32_MAX, INT32_MIN}};
    // The origins add 26 to x. 8388580 + 26 still fits after the factor 256, 8388582 + 26 =
    // 8388608 gives 2^31 and is held, and INT32_MAX would overflow 32 bits in the addition
    // already.
    gkLPtoDPFixed(device, std::span(points));
    EXPECT_EQ(points,
              (std::vector<Point>{
                  {10752, -256}, {2147483136, -2147483136}, {INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MIN}}));

    device.mappingOn = false;  // The device origin alone.
    std::vector<Point> unmapped{{16, -5}};
    gkLPtoDPFixed(device, std::span(unmapped));
    EXPECT_EQ(unmapped, (std::vector<Point>{{6656, -2048}}));
}

// The box of the mapped points, whichever way the mapping turns them: x' = 128x and y' = -256y, then at one
// unit a pixel x' = (x + 10) * 256 and y' = 256y.
TEST(Mapping, IntoRoomOfItsOwnGivesTheBoxOfTheMappedPoints) {
    MemoryDevice device({100, 50});
    device.windowExtX = 2, device.viewportExtY = -1;
    const std::vector<Point> logical{{4, 3}, {-6, 1}, {2, -5}};
    std::vector<Point> mapped(3);
    EXPECT_EQ(gkLPtoDPFixed(device, logical, mapped), (Box{-768, -768, 512, 1280}));
    EXPECT_EQ(mapped, (std::vector<Point>{{512, -768}, {-768, -256}, {256, 1280}}));

    device.windowExtX = 1, device.viewportExtY = 1, device.deviceOriginX = 10;
    // The room may exceed the input. Its third entry is left over from the first call and must
    // stay out of the box, or x = 256 would become the left edge.
    EXPECT_EQ(gkLPtoDPFixed(device, std::span(logical).first(2), mapped), (Box{1024, 256, 3584, 768}));
    EXPECT_EQ(gkLPtoDPFixed(device, {}, mapped), Box{});
}

TEST(Transform, IsClassified) {
    struct Case {
        DeviceMatrix matrix;
        TransformKind kind;
        bool rotated;
    };
    for (const Case& c :
         {Case{{}, TransformKind::None, false}, Case{{0, 1, -1, 0}, TransformKind::Direct, false},
          Case{{.b = 0.5f}, TransformKind::Direct, true}, Case{{.a = -1}, TransformKind::Mirroring, false}}) {
        MemoryDevice device({1, 1});
        device.SetTransform(c.matrix);
        EXPECT_EQ(device.transformKind, c.kind);
        EXPECT_EQ(device.rotated, c.rotated);
    }
}

TEST(Transform, ComposesInEitherOrder) {
    const DeviceMatrix turn{0, 1, -1, 0}, shift{.e = 5};
    MemoryDevice device({1, 1});
    device.SetTransform(turn);
    EXPECT_FALSE(device.ComposeTransform(shift, ComposeOrder{1}));
    EXPECT_EQ(device.ExchangeTransform(shift, ComposeOrder::NewFirst), turn);
    // NewFirst shifts before turning, so the 5 along x ends up in the y offset; DeviceFirst shifts
    // after the turn and adds 5 to the x offset.
    EXPECT_EQ(device.GetTransform(), (DeviceMatrix{0, 1, -1, 0, 0, 5}));
    device.ComposeTransform(shift, ComposeOrder::DeviceFirst);
    EXPECT_EQ(device.GetTransform(), (DeviceMatrix{0, 1, -1, 0, 5, 5}));
}

TEST(Transform, OnlyTheOutermostOperationAppliesIt) {
    MemoryDevice device({20, 4});
    device.SetTransform({.e = 10});
    device.EndDraw();  // Unmatched.
    device.DrawThinLine({0, 0}, {1, 0}, kBlack);
    const DrawScope outer(device);
    // The open scope makes this fill a nested operation, so it lands at 2 and 3 as given, not at
    // 12 and 13.
    device.FillPath(RectanglePath({2, 0, 3, 0}), kBlack, FillRule::Alternate);
    EXPECT_EQ(device.Picture()[0], "..##......##........");
}

TEST(WarpStack, PointsPassEachCallbackAndItsMatrixFromTheTopDown) {
    MemoryDevice device({60, 4});
    const DeviceMatrix lower{.e = 3}, upper{.a = 2};
    device.SetTransform(lower);
    device.PushTransform([](Point& p) { p.x *= 3; });
    device.SetTransform(upper);
    device.PushTransform([](Point& p) { p.x += 1; });
    EXPECT_EQ(device.WarpTop()->accumulated, (DeviceMatrix{.a = 2, .e = 3}));

    device.DrawRect({0, 0, 3, 3}, {}, kBlack);
    EXPECT_EQ(device.InkedBox(), (Box{(0 + 1) * 2 * 3 + 3, 0, (3 + 1) * 2 * 3 + 3, 3}));

    device.PopTransform();
    EXPECT_EQ(device.GetTransform(), upper);
    device.PopTransform();
    device.PopTransform();
    EXPECT_EQ(device.GetTransform(), lower);
}

TEST(WarpStack, BendsStraightLines) {
    MemoryDevice device({61, 30});
    SetUnitsPerPixel(device, 10);
    // The ends stay put, since x * (600 - x) is 0 at both. Column 30 is x = 300: 50 + 300 * 300 /
    // 450 = 250, which is row 25. Mapping the two ends alone would leave a straight line in row 5.
    device.PushTransform([](Point& p) { p.y += p.x * (600 - p.x) / 450; });
    device.DrawLine({0, 50}, {600, 50}, {10});
    EXPECT_EQ(ColumnOf(device, 30).find('#'), 25u);
    EXPECT_EQ(ColumnOf(device, 15).find('#'), 20u);
}
