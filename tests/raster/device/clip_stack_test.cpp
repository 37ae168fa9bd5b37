/*
 * Pushes and pops clip paths on a MemoryDevice and reads the outcome back as a bounding box, as
 * row spans and as pixels. A pushed path narrows what the ones below it left open, and a pop
 * brings the earlier state back. For the pixels the device is cleared and a box far larger than it
 * filled, so what turns up in the picture is the open area. Boxes include their right and bottom
 * edges.
 */
#include <gtest/gtest.h>

#include "kernel_testing.h"

namespace {

void Push(MemoryDevice& device, const PointPath& path) {
    device.PushClipPath(path, FillRule::Alternate, nullptr);
}

Rows OpenPixels(MemoryDevice& device) {
    device.Clear();
    device.FillBox({-100, -100, 100, 100}, kInvert);
    return device.Picture();
}

}  // namespace

TEST(ClipStack, NestedPathsIntersectAndPopsRestore) {
    MemoryDevice device({7, 5});
    rgnSetRect(device.clipRegion.emplace(), {0, 0, 6, 3});
    Push(device, RectanglePath({1, -9, 9, 9}));
    EXPECT_EQ(device.clipRegion->marker, ClipMarker::Rectangle);
    Push(device, PolygonOf({{3, 0}, {6, 3}, {3, 6}, {0, 3}}));
    Push(device, RectanglePath({0, 1, 4, 9}));
    EXPECT_EQ(device.clipRegion->marker, ClipMarker::RowMask);
    EXPECT_EQ(device.ClipBox(), (Box{1, 1, 4, 3}));
    EXPECT_EQ(OpenPixels(device), (Rows{".......", "..###..", ".####..", ".####..", "......."}));

    device.PopClipPath();
    EXPECT_EQ(OpenPixels(device), (Rows{"...#...", "..###..", ".#####.", ".######", "......."}));
    device.PopClipPath();
    EXPECT_EQ(device.clipRegion->marker, ClipMarker::Rectangle);
    EXPECT_EQ(device.ClipBox(), (Box{1, 0, 6, 3}));
    device.PopClipPath();
    // Three paths were pushed, so this fourth pop finds the stack empty and has to leave the
    // region from before the first push as it was.
    device.PopClipPath();
    EXPECT_EQ(device.clipRegion->marker, ClipMarker::None);
    EXPECT_EQ(device.ClipBox(), (Box{0, 0, 6, 3}));
}

TEST(ClipStack, PathsAreTransformedLikeDrawnOnes) {
    MemoryDevice device({40, 40});
    device.deviceOriginY = 1;
    device.SetTransform({.a = 2});
    const MatrixRecord moved{{5, 5}, {}, {}};
    device.PushClipPath(RectanglePath({0, 0, 3, 50}), FillRule::Winding, &moved);
    // x runs from (0 + 5) * 2 = 10 to (3 + 5) * 2 = 16 and y from 0 + 5 + 1 = 6 to 56. The path
    // keeps its full box; the clip box ends at the last row, 39.
    EXPECT_EQ(device.ClipTop()->pathBox, (Box{10, 6, 16, 56}));
    EXPECT_EQ(device.ClipBox(), (Box{10, 6, 16, 39}));
}

TEST(ClipStack, NoPointsOrNoOverlapLeaveNothingOpen) {
    for (const PointPath& path : {PointPath{}, RectanglePath({5, 5, 7, 7})}) {
        MemoryDevice device({8, 8});
        Push(device, RectanglePath({1, 1, 3, 3}));
        Push(device, path);
        // A clip with nothing open still reports a box one pixel wide, so it takes the pixels
        // below to show that it is empty.
        EXPECT_EQ(device.ClipBox().Width(), 1);
        Push(device, RectanglePath({0, 0, 7, 7}));
        EXPECT_EQ(OpenPixels(device), Rows(8, "........"));
    }
}

TEST(ClipStack, TouchingSpansMergeInEveryBand) {
    PointPath halves = RectanglePath({0, 0, 2, 4999});
    halves.MoveTo({3, 0});
    for (Point p : Points{{5, 0}, {5, 4999}, {3, 4999}}) halves.LineTo(p);
    MemoryDevice device({8, 5000});
    Push(device, halves);
    for (int32_t y : {4999, 0, 2048, 2047}) {
        ASSERT_EQ(device.ClipRow(y).size(), 1u);
        EXPECT_EQ(device.ClipRow(y)[0], (RowSpan{0, 5}));
    }
}
