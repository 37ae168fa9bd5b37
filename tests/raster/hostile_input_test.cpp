// Coordinates, pens and matrices come from titles and may be anything. The sanitizers watch the arithmetic.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <random>

#include "kernel_testing.h"
#include "raster/device/drawing.h"

namespace {

// Counts the work that it is asked to do, under a clip region far larger than itself.
class CountingDevice : public MemoryDevice {
public:
    // The region reaches 32768 units each way round a surface of 24 by 24, so cutting a shape to
    // the region alone would still leave a great many spans to fill.
    CountingDevice() : MemoryDevice({24, 24}) {
        rgnSetRect(clipRegion.emplace(), {-32768, -32768, 32768, 32768});
    }

    void FillSpan(int32_t x1, int32_t x2, int32_t y, Ink ink) override {
        ++spans;
        MemoryDevice::FillSpan(x1, x2, y, ink);
    }

    int64_t spans = 0;
};

// Makes every argument from one seeded generator, so that a failing seed can be run again.
class Hostile {
public:
    explicit Hostile(uint32_t seed) : random_(seed) {}

    bool OneIn(uint32_t n) { return random_() % n == 0; }
    int32_t Number() {
        // One number in six is an edge value. Of the rest, one in five is a random word shifted
        // right by 0 to 31 bits, which gives every magnitude, and the others run from -8 to 31, on
        // or just beside the 24 pixel surface, so that much of the drawing really happens.
        constexpr int32_t kEdges[] = {INT_MIN, INT_MIN + 1, -(1 << 23), -1, 0, 1, 1 << 23, INT_MAX};
        if (OneIn(6)) return kEdges[random_() % std::size(kEdges)];
        return OneIn(5) ? static_cast<int32_t>(random_()) >> random_() % 32
                        : static_cast<int32_t>(random_() % 40) - 8;
    }
    float Factor() {
        return OneIn(20) ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(Number()) / 8;
    }
    Point AnyPoint() { return {Number(), Number()}; }
    Box AnyBox() { return {Number(), Number(), Number(), Number()}; }
    TilePlacement AnyTiles() { return {AnyBox(), AnyPoint(), {Number(), Number()}, Number(), Number()}; }

    PointPath AnyPath() {
        PointPath path;
        // Up to eight points, each with a byte chosen without regard to the one before, so a path
        // may be empty or its bytes may follow in any order.
        for (size_t n = random_() % 9; n > 0; --n) path.Add(AnyPoint(), static_cast<uint8_t>(random_() % 12));
        return path;
    }
    Pen AnyPen() {
        // The span given to the pen refers to dashes_, which the next call refills, so use one pen
        // before making another.
        for (Dash& dash : dashes_) dash = {Number(), Number()};
        return {Number(),
                {static_cast<uint32_t>(random_()) & 0x133330F},
                kBlack,
                std::span(dashes_).first(random_() % 7)};
    }
    // Two times in three there is no record. The pointer leads to record_, which the next call
    // overwrites even when it returns null.
    const MatrixRecord* AnyRecord() {
        record_ = {AnyPoint(), AnyPoint(), {Number(), Number(), Number(), Number()}};
        return OneIn(3) ? &record_ : nullptr;
    }

    void SetUp(DeviceCONTEXT& device) {
        for (int32_t* field :
             {&device.deviceOriginX, &device.windowOrgY, &device.viewportOrgX, &device.windowExtX,
              &device.windowExtY, &device.viewportExtX, &device.viewportExtY}) {
            if (OneIn(8)) *field = Number();
        }
        device.pageOrientation = static_cast<PageOrientation>(random_() % 4);
        if (OneIn(3)) device.SetTransform({Factor(), Factor(), Factor(), Factor(), Factor(), Factor()});
        // What is pushed here is not popped; each seed starts with a new device.
        if (OneIn(8)) device.PushTransform([](Point& p) { std::swap(p.x, p.y); });
        if (OneIn(8)) device.PushClipPath(AnyPath(), FillRuleFrom(OneIn(2)), AnyRecord());
    }

    void DrawImages(DeviceCONTEXT& device) {
        // The length, 0 to 299 bytes, has nothing to do with the band's box or stride, so a band
        // can promise more rows than its bytes hold.
        const std::vector<uint8_t> bytes(random_() % 300, 0x55);
        const SourceImage source{{Number(), Number()}, static_cast<ImageFormat>(random_() % 5)};
        const ImageBand band{OneIn(2) ? AnyBox() : Box{0, 0, 9, 9}, random_() % 40, bytes};
        // The answer of BeginImage is ignored and no EndImage follows, so rows arrive even when
        // none were wanted, and the tiled image begins straight after them.
        device.BeginImage(AnyBox(), source, AnyRecord());
        device.PutImageRows(band);
        device.BeginTiledImage(AnyTiles(), source);
        device.PutTiledImageRows(band);
        device.EndTiledImage();
        device.DrawTiled(AnyTiles(), AnyBox(), [&] { device.PutPixel({}, kBlack); });
    }

private:
    std::mt19937 random_;
    Dash dashes_[6];
    MatrixRecord record_;
};

}  // namespace

TEST(HostileInput, NoOperationOverflowsOrRunsAway) {
    for (uint32_t seed = 0; seed < 300; ++seed) {
        Hostile any(seed);
        CountingDevice device;
        any.SetUp(device);
        device.DrawLine(any.AnyPoint(), any.AnyPoint(), any.AnyPen());
        device.DrawThinLine(any.AnyPoint(), any.AnyPoint(), kBlack, any.OneIn(2));
        device.DrawRect(any.AnyBox(), any.AnyPen(), kRed);
        device.StrokePath(any.AnyPath(), any.AnyPen(), any.OneIn(2));
        device.FillPath(any.AnyPath(), kBlack, FillRuleFrom(any.OneIn(2)));
        device.FillPathGraded(any.AnyPath(), {any.AnyPoint(), WriteMode::Copy, 0, 3}, true, any.AnyRecord());
        device.DrawEllipse(any.AnyBox(), any.AnyRecord(), {any.Number(), any.Number()}, any.AnyPen(), kRed);
        device.FillEllipse(any.AnyBox(), kBlack);
        gkFillRect(device, any.AnyBox(), kBlack, any.OneIn(2));
        any.DrawImages(device);
        // The limit is for all the calls of one seed together, and the message names the seed.
        ASSERT_LT(device.spans, 1000000) << seed;
        ASSERT_EQ(device.drawDepth, 0);
    }
}

TEST(HostileInput, HugeShapesCostWhatIsVisibleAndStillLandOnTheRightPixels) {
    constexpr int32_t kFar = 4000000;
    const Dash dashes[] = {{2048, 2048}};
    CountingDevice device;
    device.FillPath(PolygonOf({{-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}}), kInvert, FillRule::Winding);
    // The triangle covers the pixels with x <= y, 300 with the diagonal. The inverting line then
    // clears the 24 on the diagonal and leaves 276, so a line one pixel off would change the
    // count.
    EXPECT_EQ(device.InkedCount(), 24 * 25 / 2);
    device.DrawThinLine({kFar, kFar}, {-kFar, -kFar}, kInvert);
    EXPECT_EQ(device.InkedCount(), 24 * 23 / 2);

    device.Clear();
    // A circle 8000000 across with its top at row 10 falls by far less than a pixel over 24
    // columns, so its outline of width 5 is a level bar on rows 8 to 12.
    device.DrawEllipse({-kFar, 10, kFar, 10 + 2 * kFar}, nullptr, {}, {5});
    EXPECT_EQ(device.InkedBox(), (Box{0, 8, 23, 12}));
    device.DrawEllipse({-kFar, 10, kFar, 10 + 2 * kFar}, nullptr, {}, {.width = 5, .dashes = dashes});
    // The outline is some 25 million pixels long. Even dashes of 2048 pixels would come to about
    // 6000, so those out of sight must not cost a span each. The count includes the shapes drawn
    // above.
    EXPECT_LT(device.spans, 2000);
}
