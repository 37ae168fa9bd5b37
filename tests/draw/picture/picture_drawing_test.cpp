#include <gtest/gtest.h>

#include "draw/color/level_map.h"
#include "draw/picture/image_drawing.h"
#include "draw/picture/importer_host.h"
#include "draw/picture/vector_drawing.h"
#include "draw/picture/vector_importer.h"
#include "memory_device.h"
#include "support/files.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An image whose pixels are all the same.
class FlatReader : public IdrDRIVER {
public:
    // The pixel's bytes are repeated once for each column, also for the packed formats, whose rows
    // then hold more bytes than their width needs.
    FlatReader(Size size, ImageFormat format, const Bytes& pixel, uint32_t firstEntry = 0) {
        header_ = {size, format, {firstEntry}};
        for (int32_t x = 0; x < size.width; ++x) row_.insert(row_.end(), pixel.begin(), pixel.end());
    }
    PictureStatus Open(ByteSpan) override { return PictureStatus::Ok; }
    void Close() override {}
    ByteSpan Row(int32_t) const override { return row_; }

private:
    Bytes row_;
};

TEST(ImageDrawing, FitsAnImageIntoTheMiddleOfItsBox) {
    // The box is 50 x 50 with both edges included. An image of 100 x 50 shrinks to 50 x 25 and
    // starts at 5 + (50 - 25) / 2 = 17, rounded down. One of 20 x 10 keeps its size, as small
    // images are not enlarged.
    const std::pair<Size, Box> cases[] = {
        {{100, 50}, {5, 17, 54, 41}}, {{20, 10}, {20, 25, 39, 34}}, {{400, 1000}, {20, 5, 39, 54}}};
    for (const auto& [size, expected] : cases) {
        MemoryDevice device({60, 60});
        FlatReader reader(size, ImageFormat::Rgb24, {0, 0, 0});
        EXPECT_EQ(imgFitDraw(device, {5, 5, 54, 54}, reader), PictureStatus::Ok);
        EXPECT_EQ(device.InkedBox(), expected);
        EXPECT_EQ(device.InkedCount(), expected.Width() * expected.Height());
    }
}

TEST(ImageDrawing, PreparesPixelsForTheOutputAndTheLevelMap) {
    using enum ImageFormat;
    using enum SeparationMode;
    // A colour that none of the drawn cases expects, so it shows that nothing was drawn: a Mono
    // image leaves the yellow separation alone.
    constexpr DeviceColor kUntouched = 0x010203;
    // A level factor of 32768 squares the level: 0x33 is 51, and 51 * 51 / 255 gives 10, or 0x0A.
    // Rgb24 pixels are stored blue first. Quad32 holds cyan, magenta, yellow and black ink, so
    // 0x7F of black leaves 255 - 127 = 0x80 in green and blue, while full cyan takes all the red.
    // Without colour, pure red becomes 0x4D, about 30 percent of 255.
    const struct {
        ImageFormat format;
        Bytes pixel;
        uint32_t firstEntry;
        PictureOutput output;
        int32_t levelFactor;
        DeviceColor expected;
    } cases[] = {
        {Mono, {0}, 0, {Black}, 16384, 0x000000},
        {Mono, {0}, 0, {Yellow}, 16384, kUntouched},
        {Indexed4, {16}, 0, {}, 16384, 0xFFFFFF},
        {Indexed8, {0}, 0x803300, {}, 32768, 0x400A00},
        {Indexed8, {0}, 0x808080, {Cyan}, 16384, 0xFFFFFF},
        {Indexed8, {0}, 0x808080, {Black}, 16384, 0x808080},
        {Indexed8, {0}, 0x800000, {Black}, 16384, 0xDFDFDF},
        {Rgb24, {0, 0x33, 0x80}, 0, {}, 32768, 0x400A00},
        {Rgb24, {0, 0, 0xFF}, 0, {.color = false}, 16384, 0x4D4D4D},
        {Rgb24, {0, 0, 0}, 0, {Magenta}, 16384, 0x555555},
        {Quad32, {0xFF, 0, 0, 0x7F}, 0, {}, 16384, 0x008080},
        {Quad32, {0, 0, 0xC0, 0}, 0, {Yellow}, 16384, 0x3F3F3F},
    };
    for (const auto& c : cases) {
        MemoryDevice device({4, 4});
        device.Clear(kUntouched);
        FlatReader reader({2, 2}, c.format, c.pixel, c.firstEntry);
        ldrSetOutput(c.output);
        gkSetLevelTable(c.levelFactor);
        EXPECT_EQ(imgDrawStretched(device, {0, 0, 3, 3}, reader), PictureStatus::Ok);
        EXPECT_EQ(device.At(3, 3), c.expected) << &c - cases;
    }
    ldrSetDefaultOutput();
}

TEST(ImageDrawing, KeepsOneReaderLoaded) {
    int loads = 0;
    imgSetReaderFactory([&](PictureType) {
        return ++loads, std::make_unique<FlatReader>(Size{1, 1}, ImageFormat::Mono, Bytes{0});
    });
    using enum PictureType;
    for (PictureType type : {Bmp, Bmp, Preview, Bmp, Gif, Bmp}) EXPECT_TRUE(imgSelectDriver(type));
    // The type changes five times, counting the first request, so comparing with the previous type
    // alone would load five readers and not three.
    EXPECT_EQ(loads, 3);
    // The factory refers to the local counter and must be gone before the test returns.
    imgSetReaderFactory({});
}

// Draws whatever the test says, in an extent of its choice.
class ScriptedImporter : public LdrDRIVER {
public:
    ScriptedImporter(Box extent, std::function<void(LdrHOST&)> draw) : draw_(std::move(draw)) {
        header_ = {extent, 254000};
    }
    PictureStatus Open(const PictureFile&, std::optional<SeparationMode>) override {
        return PictureStatus::Ok;
    }
    PictureStatus Draw(LdrHOST& host) override { return draw_(host), PictureStatus::Ok; }
    void Close() override {}

private:
    std::function<void(LdrHOST&)> draw_;
};

TEST(VectorDrawing, ScalesTheExtentOntoTheBox) {
    // Turns the picture by 180 degrees about (20, 20), the middle of the target box, so x becomes
    // 40 - x and y becomes 40 - y.
    const MatrixRecord halfTurn{{20, 20}, {20, 20}, {-kFix24One, 0, 0, -kFix24One}};
    // The drawn rectangle covers half the extent's width and about a quarter of its height, hence
    // 10 and 5 of the box's 20. In the second case the extent's top is greater than its bottom, so
    // y runs upwards and the rectangle lands at the lower edge.
    const struct {
        Box extent;
        const MatrixRecord* matrix;
        Box expected;
    } cases[] = {
        {{100, 0, 200, 99}, nullptr, {10, 10, 20, 15}},
        {{100, 100, 200, 1}, nullptr, {10, 25, 20, 30}},
        {{100, 0, 200, 99}, &halfTurn, {20, 25, 30, 30}},
    };
    for (const auto& c : cases) {
        ldrSetImporterFactory([&](PictureType) {
            return std::make_unique<ScriptedImporter>(c.extent, [](LdrHOST& host) {
                host.ldrDrawRect({100, 0, 150, 25}, {}, Ink{});
            });
        });
        MemoryDevice device({40, 40});
        const std::string anyFile = FixturePath("pictures/rgb.bmp").string();
        EXPECT_EQ(ldrDrawFileInRect(device, {10, 10, 30, 30}, PictureType::Dxf, anyFile, c.matrix),
                  PictureStatus::Ok);
        EXPECT_EQ(device.InkedBox(), c.expected) << &c - cases;
        EXPECT_FALSE(device.HasTransform());
    }
    ldrSetImporterFactory({});
}

TEST(VectorDrawing, HostScalesWidthsAndSeparatesColours) {
    MemoryDevice device({40, 20});
    ldrSetOutput({.mode = SeparationMode::Yellow, .resolution = 100});
    LdrHOST host(device, 1000);
    // Widths scale by 100 / 1000, the output's resolution over the host's, but a width of 1 stays
    // 1 and does not vanish.
    for (auto [width, scaled] : {std::pair{0, 0}, {1, 1}, {50, 5}})
        EXPECT_EQ(host.ldrScaleWidth(width), scaled);

    host.ldrSetPen(50, 0xFFFF00);
    host.ldrMoveTo({10, 10});
    host.ldrLineTo({20, 10});
    host.ldrCurveTo({23, 10}, {27, 10}, {30, 10});
    // Column 15 lies on the line and 25 on the curve, which goes on from the line's end. A pen 5
    // wide around y = 10 reaches row 8 but not row 6. Yellow comes out black on its own
    // separation.
    for (int32_t x : {15, 25}) {
        EXPECT_EQ(device.At(x, 8), kDeviceBlack);
        EXPECT_EQ(device.At(x, 6), kDeviceWhite);
    }
    ldrSetDefaultOutput();
}

}  // namespace
