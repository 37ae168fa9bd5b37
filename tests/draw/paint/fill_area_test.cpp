#include "draw/paint/fill_area.h"

#include <gtest/gtest.h>

#include "draw/fill/fill.h"
#include "draw/paint/pattern_fill.h"
#include "draw/paint/pattern_table.h"
#include "draw/support/surface.h"
#include "memory_device.h"

namespace {

constexpr DeviceColor kRed = 0xC02010, kYellow = 0xF0E060;

TEST(FillArea, SolidKindsCoverTheRectangleWithItsEdges) {
    const TextPicture filled = {"....", ".##.", ".##.", "...."}, blank(4, "....");
    const struct {
        int32_t type;
        bool forceSolid;
        TextPicture expected;
    } cases[] = {{1, false, filled}, {8, false, filled}, {2, true, filled}, {5, true, filled},
                 {0, true, blank},   {9, false, blank},  {-1, false, blank}};
    for (const auto& c : cases) {
        FillSTRUCT fill;
        fill.type = FillKind{c.type};
        Surface surface({4, 4});
        fillForceSolid = c.forceSolid;
        fillDrawArea(surface.device, {&fill, kDeviceBlack, kYellow}, Box{2, 2, 1, 1});
        fillForceSolid = false;
        EXPECT_EQ(surface.Picture(), c.expected) << c.type;
        EXPECT_EQ(surface.device.ClipDepth(), 0u);
    }
}

TEST(FillArea, PatternsRepeatFromTheOriginWhateverTheArea) {
    FillSTRUCT fill;
    fill.type = FillKind::Pattern;
    fill.patternNo = 14;  // Six rows: 00 60 90 09 06 00.
    Surface surface({11, 9});
    fillDrawArea(surface.device, {&fill, kDeviceBlack, kYellow}, Box{1, 1, 10, 8});
    EXPECT_EQ(surface.Picture(),
              (TextPicture{"...........", ".##oooooo##", ".oo#oooo#oo", ".ooo#oo#ooo", ".oooo##oooo",
                           ".oooooooooo", ".oooooooooo", ".##oooooo##", ".oo#oooo#oo"}));
}

TEST(FillArea, NumbersOutsideTheTablesAreHarmless) {
    FillSTRUCT fill;
    fill.type = FillKind::Pattern;
    Surface surface({2, 1});
    for (int32_t number : {-1, 45, INT32_MAX}) {
        fill.patternNo = number;
        fillDrawArea(surface.device, {&fill}, Box{0, 0, 1, 0});
    }
    EXPECT_EQ(surface.Picture(), TextPicture{".."});

    fill.patternNo = 8;
    fill.writeMode = -5;  // Its low bits say "copy".
    fillDrawArea(surface.device, {&fill, kDeviceBlack, kYellow}, Box{0, 0, 1, 0});
    EXPECT_EQ(surface.Picture(), TextPicture{"#o"});
}

// The two passes through a stencil must come to what a brush does. Copying modes count on white paper.
TEST(FillArea, DevicesWithoutBrushesGetTheSamePatterns) {
    FillSTRUCT fill;
    fill.type = FillKind::Pattern;
    fill.patternNo = 31;
    for (fill.writeMode = 0; fill.writeMode < 8; ++fill.writeMode) {
        const DeviceColor under = fill.writeMode == 3 || fill.writeMode == 4 ? kDeviceWhite : 0x33CC5A;
        Surface surface({12, 12});
        MemoryDevice plain({12, 12});
        surface.Clear(under);
        plain.Clear(under);
        fillDrawArea(surface.device, {&fill, kRed, kYellow}, Box{1, 2, 10, 11});
        fillDrawArea(plain, {&fill, kRed, kYellow}, Box{1, 2, 10, 11});
        for (int i = 0; i < 144; ++i)
            ASSERT_EQ(plain.At(i % 12, i / 12), surface.At(i % 12, i / 12)) << fill.writeMode;
    }
}

TEST(FillArea, DenseDevicesGetFinerPatterns) {
    const struct {
        int dpi, pattern;
        Size bitmap, cell;
    } cases[] = {{200, 11, {8, 8}, {8, 8}},      {600, 11, {16, 16}, {16, 16}},
                 {900, 14, {24, 18}, {24, 18}},  {1200, 11, {16, 16}, {32, 32}},
                 {1500, 11, {24, 24}, {48, 48}}, {900, 0, {8, 4}, {24, 12}}};
    Surface printer({1, 1}, SurfaceKind::Other);
    for (const auto& c : cases) {
        printer.device.dpiX = printer.device.dpiY = c.dpi;
        const ScaledPattern pattern = fillPatternScale(printer.device, c.pattern).value();
        EXPECT_EQ(pattern.bitmap.Extent(), c.bitmap) << c.dpi;
        EXPECT_EQ(pattern.cell, c.cell) << c.dpi;
    }
}

TEST(FillArea, NativeDevicesAreToldOfFillsAndGetNoPixels) {
    struct NativeDevice : MemoryDevice {
        NativeDevice() : MemoryDevice({50, 50}) { deviceFlags.Clear(DeviceFlag::Raster); }
        void NativeGradientFill(const NativeGradient& gradient) override {
            geometry = gradient.geometry;
            firstLength = gradient.stops[0].length;
        }
        void NativePatternFill(const NativePattern& pattern) override {
            rows = platform::AsText(pattern.bitmap.bits);
        }

        DeviceMatrix geometry;
        uint32_t firstLength = 0;
        std::string rows;
    } device;

    FillSTRUCT fill;
    fill.type = FillKind::Conical;
    fill.angle = 900000;
    fillDrawArea(device, {&fill}, Box{10, 10, 26, 22});
    EXPECT_EQ(device.geometry, (DeviceMatrix{0, -10, 10, 0, 18, 16}));
    EXPECT_EQ(device.firstLength, 0x1000000u);

    fill.type = FillKind::Pattern;
    fill.patternNo = 4;
    fillDrawArea(device, {&fill}, Box{10, 10, 26, 22});
    EXPECT_EQ(device.rows, "\xAA\x55");
    EXPECT_EQ(device.InkedCount(), 0);
}

// Solid areas may be painted as the spans of their outline; inside another clip path they are cut out
// of their box. Both come to the same pixels, whatever the rule.
TEST(FillArea, ASolidAreaIsTheSameInsideAClipPath) {
    const Point star[] = {{40, 2}, {52, 78}, {2, 28}, {78, 28}, {28, 78}};
    const Point whole[] = {{-100, -100}, {200, -100}, {200, 200}, {-100, 200}};
    const Box everything{-100, -100, 200, 200};
    FillSTRUCT fill;
    for (const FillRule rule : {FillRule::Alternate, FillRule::Winding}) {
        Surface plain({81, 81}), clipped({81, 81});
        clipped.device.PushClipPath({whole}, FillRule::Alternate, nullptr);
        for (Surface* surface : {&plain, &clipped}) {
            fillDrawArea(surface->device, {&fill, kRed}, {star}, rule);
            fillDrawArea(surface->device, {&fill, kYellow}, everything.Moved({150, 0}));
        }
        EXPECT_TRUE(plain.bitmap == clipped.bitmap);
        EXPECT_EQ(plain.At(40, 40), rule == FillRule::Winding ? kRed : kDeviceWhite);
        EXPECT_EQ(plain.At(40, 10), kRed);
    }
}

// Every pattern, then each gradient plain, turned, off centre and with stops, in a box and in a diamond.
void DrawAllFills(WinDC& device) {
    FillSTRUCT fill;
    fill.type = FillKind::Pattern;
    for (fill.patternNo = 0; fill.patternNo < kPatternCount; ++fill.patternNo) {
        const Point corner{fill.patternNo % 15 * 48, fill.patternNo / 15 * 48};
        fillDrawArea(device, {&fill, 0x000080, kYellow}, Box{2, 2, 45, 45}.Moved(corner));
    }
    for (int cell = 0; cell < 32; ++cell) {
        const int variant = cell % 4;
        FillSTRUCT gradient;
        gradient.type = FillKind{4 + cell / 8};
        gradient.angle = variant == 1 ? 300000 : 0;
        gradient.ox = gradient.oy = variant == 2 ? 4096 : 0;
        for (int stop = 0; variant == 3 && stop <= 4; ++stop) {
            gradient.customColor.Add().pos = stop * 4096;
            gradient.customColor[stop].color = stop % 2 * 16384;
        }
        const Box box = Box{2, 2, 87, 61}.Moved({cell % 8 * 90, 146 + cell / 8 * 64});
        const Point middle = box.AsRect().Center();
        const Point diamond[] = {
            {box.x1, middle.y}, {middle.x, box.y1}, {box.x2, middle.y}, {middle.x, box.y2}};
        if (cell % 8 < 4) {
            fillDrawArea(device, {&gradient, kRed, kYellow}, box);
        } else {
            fillDrawArea(device, {&gradient, kRed, kYellow}, {diamond}, FillRule::Alternate);
        }
    }
}

TEST(FillArea, DrawingInTwoClippedHalvesEqualsDrawingAtOnce) {
    for (int depth : {1, 4, 8, 32}) {
        platform::SetScreenDepth(depth);
        Surface whole({720, 404}), halves({720, 404});
        DrawAllFills(whole.device);
        whole.Save("fills_" + std::to_string(depth));
        for (const Box& half : {Box{0, 0, 719, 240}, Box{0, 241, 719, 403}}) {
            halves.device.SetClipRegion(half);
            DrawAllFills(halves.device);
        }
        EXPECT_TRUE(whole.bitmap == halves.bitmap) << depth;
    }
}

}  // namespace
