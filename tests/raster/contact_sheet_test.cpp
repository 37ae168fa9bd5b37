// Every operation of the device on one sheet, for people to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel_testing.h"
#include "raster/device/drawing.h"
#include "support/png.h"

namespace {

constexpr int32_t kCell = 150;  // Pixels; a cell is drawn in eighths of them.
constexpr int32_t kColumns = 7;
constexpr Ink kBlue{WriteMode::Copy, 0x6090E0};
// A cell is 150 * 8 = 1200 units wide and high, so shapes are laid out around its centre at (600,
// 600).
constexpr Box kMiddle{200, 300, 1000, 900};
constexpr Dash kDashDot[] = {{4096, 2048}, {1024, 2048}};
constexpr DeviceMatrix kTurned{0.8f, 0.45f, -0.45f, 0.8f, 390, -150};
constexpr MatrixRecord kSkewed{{600, 600}, {600, 600}, {kFix24One, kFix24One / 2, -kFix24One / 4, kFix24One}};

// The edges cross one another and go round the middle twice, so the Alternate rule leaves the
// middle open and the Winding rule fills it.
PointPath Star() {
    return PolygonOf({{600, 150}, {870, 1000}, {150, 470}, {1050, 470}, {330, 1000}});
}

PointPath Scribble() {
    return {{{150, 1000},
             {300, 200},
             {450, 700},
             {700, 1100},
             {500, 100},
             {800, 250},
             {1100, 400},
             {800, 700},
             {1050, 1000}},
            {6, 2, 2, 4, 4, 4, 10, 8, 8}};
}

// Moves y by up to 120 and leaves x alone; a full wave takes about 1257 in x.
void Wave(Point& p) {
    p.y += Truncate32(120 * std::sin(p.x / 200.0));
}

// A 24-bit ramp with a black letter F on it.
void PutPicture(DeviceCONTEXT& device) {
    // The caller must have begun a 32 x 32 image, which this fills in one call and ends.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 32 * 32; ++i) {
        const int x = i % 32, y = i / 32;
        // The stem is 4 wide, with arms at rows 4 to 7 and 16 to 19. An F looks different in each
        // turned or mirrored position, so a wrong one can be seen.
        const bool letter =
            x >= 8 && y >= 4 && y < 28 && (x < 12 || (y < 8 && x < 24) || (y / 4 == 4 && x < 20));
        for (int channel : {x * 8, y * 8, 220}) bytes.push_back(letter ? 0 : static_cast<uint8_t>(channel));
    }
    device.PutImageRows({{0, 0, 31, 31}, 32 * 3, bytes});
    device.EndImage();
}
constexpr SourceImage kPicture{{32, 32}};

void Fan(DeviceCONTEXT& device, const Pen& pen) {
    // Twelve lines, 30 degrees (0.5236) apart, run from radius 200 to 480, so a pen shows its ends
    // and dashes in many directions.
    for (int i = 0; i < 12; ++i) {
        const double x = std::cos(i * 0.5236), y = std::sin(i * 0.5236);
        device.DrawLine(HalfUpPoint(600 + 200 * x, 600 + 200 * y), HalfUpPoint(600 + 480 * x, 600 + 480 * y),
                        pen);
    }
}

using Cell = void (*)(DeviceCONTEXT&);
// The lambdas capture nothing and so convert to plain function pointers. A cell may leave
// transforms, clips or units changed, because the test sets the state anew before each one. The
// position in this table is the number in a failure message.
const Cell kCells[] = {
    [](auto& d) { Fan(d, {8}); },
    [](auto& d) {
        Fan(d, {40, {0x2100}});
    },
    [](auto& d) {
        Fan(d, {16, {0x3000}, kBlack, kDashDot});
    },
    [](auto& d) {
        Fan(d, {40, {6}});
    },
    [](auto& d) {
        d.DrawRect(kMiddle, {80, {1}}, kBlue);
    },
    [](auto& d) {
        d.SetTransform(kTurned), d.DrawRect(kMiddle, {64, {2}}, kBlue);
    },
    [](auto& d) { d.SetTransform(kTurned), gkFillRect(d, kMiddle, kBlue, true); },
    [](auto& d) { d.FillPath(Star(), kBlue, FillRule::Alternate), d.StrokePath(Star(), {8}, true); },
    [](auto& d) { d.FillPath(Star(), kBlue, FillRule::Winding); },
    [](auto& d) { d.StrokePath(Star(), {64}, true); },
    [](auto& d) {
        d.StrokePath(Star(), {96, {0x10000}}, true);
    },
    [](auto& d) {
        d.StrokePath(Star(), {48, {0x30002}}, true);
    },
    [](auto& d) {
        d.FillPath(Scribble(), kBlue, FillRule::Winding), d.StrokePath(Scribble(), {8, {0x3200}}, false);
    },
    [](auto& d) {
        d.StrokePath(Scribble(), {64, {0x32100}}, false);
    },
    [](auto& d) { d.DrawEllipse(kMiddle, nullptr, {}, {8}, kBlue); },
    [](auto& d) { d.DrawEllipse(kMiddle, &kSkewed, {}, {8}); },
    [](auto& d) {
        d.DrawEllipse(kMiddle, &kSkewed, {}, {64, {4}}, kBlue);
    },
    [](auto& d) {
        d.DrawEllipse(kMiddle, nullptr, {300000, 2900000}, {32, {0x3200}});
    },
    [](auto& d) {
        d.SetTransform(kTurned), d.DrawEllipse(kMiddle, nullptr, {}, {24, {}, kBlack, kDashDot});
    },
    [](auto& d) { d.FillEllipse(kMiddle, kBlue), d.StrokePath(gkRoundRectPath(kMiddle, 200), {40}, true); },
    [](auto& d) {
        PointPath pie = gkArcPath(kMiddle, {400000, 3200000});
        pie.LineTo({600, 600});
        d.FillPath(pie, kBlue, FillRule::Alternate), d.StrokePath(pie, {32}, true);
    },
    [](auto& d) {
        d.FillPathGraded(Star(), {{120, 160}, WriteMode::Copy, 0xFFC000, 0x400000}, true, nullptr);
    },
    [](auto& d) {
        d.FillPathGraded(Scribble(), {{130, -60}, WriteMode::Copy, 0x60C0FF, 0x000040}, false, nullptr);
    },
    [](auto& d) { d.PushTransform(Wave), d.DrawRect(kMiddle, {32}, kBlue); },
    [](auto& d) {
        d.PushTransform(Wave), d.DrawEllipse(kMiddle, nullptr, {0, 2700000}, {24, {0x2200}}, kBlue);
    },
    [](auto& d) {
        d.PushClipPath(Star(), FillRule::Winding, nullptr);
        d.PushClipPath(gkRoundRectPath(kMiddle, kWholeEllipseRadius), FillRule::Alternate, &kSkewed);
        d.BeginImage({0, 0, 1199, 1199}, kPicture, nullptr), PutPicture(d);
    },
    [](auto& d) {
        // The box runs backwards across the cell, from 1000 on its left to 200 on its right.
        d.BeginImage({1000, 300, 200, 900}, kPicture, nullptr), PutPicture(d);
    },
    [](auto& d) {
        // A quarter turn takes (x, y) to (1200 - y, x), so the cell still covers itself.
        d.SetTransform({0, 1, -1, 0, 1200, 0}), d.BeginImage(kMiddle, kPicture, nullptr), PutPicture(d);
    },
    [](auto& d) { d.SetTransform(kTurned), d.BeginImage(kMiddle, kPicture, nullptr), PutPicture(d); },
    [](auto& d) {
        d.FillBox(d.ClipBox(), kBlue), d.BeginImage({100, 100, 1300, 900}, kPicture, &kSkewed), PutPicture(d);
    },
    [](auto& d) {
        d.BeginTiledImage({d.ClipBox(), {}, {400, 300}, kFix14One / 2}, kPicture), PutPicture(d);
    },
    [](auto& d) {
        d.DrawTiled({d.ClipBox(), {}, {400, 400}, 0, kFix14One / 2}, {0, 0, 1200, 1200},
                    [&] { d.FillPath(Star(), kBlue, FillRule::Winding); });
    },
    [](auto& d) {
        d.StrokePath(Scribble(), {48, {7}}, false);
    },
    [](auto& d) {
        // At one unit per pixel the cell is only 150 units wide, hence the small numbers.
        SetUnitsPerPixel(d, 1), d.StrokePath(gkRoundRectPath({20, 30, 130, 120}, 25), {5}, true);
    },
    [](auto& d) {
        SetUnitsPerPixel(d, 1), d.StrokePath(gkRoundRectPath({20, 30, 130, 120}, -1), {3}, true);
    },
};

}  // namespace

TEST(ContactSheet, EveryOperationLeavesItsMark) {
    // Rounds up, so that a last row that is not full still gets its space: 35 cells give 41 / 7 =
    // 5 rows.
    const int32_t rows = (std::ssize(kCells) + kColumns - 1) / kColumns;
    MemoryDevice sheet({kColumns * kCell, rows * kCell});
    for (int32_t i = 0; i < std::ssize(kCells); ++i) {
        const Point corner{i % kColumns * kCell, i / kColumns * kCell};
        // The reset comes first, since the origin, clip and scale set below belong to this cell
        // alone.
        sheet.ResetState();
        sheet.mappingOn = true;
        sheet.deviceOriginX = corner.x, sheet.deviceOriginY = corner.y;
        // The clip is 2 pixels short of the cell, which keeps drawings apart on the sheet.
        rgnSetRect(sheet.clipRegion.emplace(), Box::Covering(Rect::At(corner, {kCell - 2, kCell - 2})));
        SetUnitsPerPixel(sheet, 8);
        kCells[i](sheet);

        int inked = 0;
        for (int32_t p = 0; p < kCell * kCell; ++p)
            inked += sheet.IsInked(corner.x + p % kCell, corner.y + p / kCell);
        // More than 150 of the 22500 pixels must be inked, so a few stray dots do not count as a
        // drawing.
        EXPECT_GT(inked, kCell) << "cell " << i;
    }
    // A failed expectation does not stop the test, so the sheet is saved for a look in that case
    // too.
    SaveSheet("raster_kernel", sheet.width, sheet.height, sheet.Pixels());
}
