#include "draw/device/win_dc.h"

#include <gtest/gtest.h>

#include <set>

#include "draw/support/surface.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();

TEST(WinDC, BoxesAndImagesObeyEveryWriteMode) {
    constexpr DeviceColor kUnder = 0x33CC5A, kInk = 0x0FF0C3;
    const Bytes inkPixel = {0xC3, 0xF0, 0x0F};
    const DeviceColor expected[] = {0xC3C366, 0x03C042, 0x3FFCDB, kInk,
                                    0xF00F3C, 0x3C3C99, 0x300C18, 0xF3CF7E};
    for (uint32_t mode = 0; mode < 8; ++mode) {
        Surface surface({3, 1});
        surface.Clear(kUnder);
        surface.device.PutPixel({0, 0}, {WriteModeFrom(mode), kInk | 0x02000000});
        surface.device.PutImage({1, 0}, {1, 1, ImageFormat::Rgb24, 3, {}, inkPixel}, {WriteModeFrom(mode)});
        EXPECT_EQ(surface.At(0, 0), expected[mode]) << mode;
        EXPECT_EQ(surface.At(1, 0), expected[mode]) << mode;
        EXPECT_EQ(surface.At(2, 0), kUnder) << mode;
    }
}

TEST(WinDC, EveryPrimitiveStaysInsideAClipPathUntilItIsPopped) {
    const Bytes ones(8, 0xFF), zeros(64, 0);
    const uint32_t black[] = {0};
    const std::function<void(WinDC&)> primitives[] = {
        [](WinDC& dc) {
            dc.FillBox({-kHuge, -kHuge, kHuge, kHuge}, {});
        },
        [](WinDC& dc) {
            dc.FillBox({0, 0, 9, 9}, {WriteMode::NotXor, kDeviceBlack});
        },
        [&](WinDC& dc) {
            dc.PutMonoBitmap({-1, -1}, {8, 8, ones}, {});
        },
        [&](WinDC& dc) {
            dc.PutImage({-1, -1}, {8, 8, ImageFormat::Indexed8, 8, black, zeros}, {});
        },
    };
    const Point corners[] = {{1, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 3}, {1, 3}};
    for (const auto& draw : primitives) {
        Surface surface({6, 5});
        surface.device.SetClipRegion({0, 1, 5, 4});
        surface.device.PushClipPath({corners}, FillRule::Alternate, nullptr);
        draw(surface.device);
        EXPECT_EQ(surface.Picture(), (TextPicture{"......", ".##...", ".####.", ".####.", "......"}));

        surface.Clear(kDeviceWhite);
        surface.device.PopClipPath();
        draw(surface.device);
        EXPECT_EQ(surface.Picture(), (TextPicture{"......", "######", "######", "######", "######"}));
    }
}

TEST(WinDC, MonoBitmapsPaintTheirSetBitsAndMonoImagesTheirClearOnes) {
    const Bytes bits = {0b10100000};
    Surface surface({3, 2});
    surface.Clear(0x00FF00);
    surface.device.PutMonoBitmap({0, 0}, {3, 1, bits}, {WriteMode::Copy, 0xFF0000});
    surface.device.PutMonoBitmap({0, 0}, {0, 0, {}}, {});
    surface.device.PutImage({0, 1}, {3, 1, ImageFormat::Mono, 1, {}, bits}, {WriteMode::Copy, 0xFF0000});
    EXPECT_EQ((std::array{surface.At(0, 0), surface.At(1, 0), surface.At(0, 1), surface.At(1, 1)}),
              (std::array{0xFF0000u, 0x00FF00u, 0xFFFFFFu, 0xFF0000u}));
}

TEST(WinDC, LeavesTheCanvasBrushAlone) {
    Surface surface({2, 1});
    surface.device.GetCanvas().brush = platform::Color(1, 2, 3);
    surface.device.PutPixel({0, 0}, {WriteMode::Xor, 0xFF0000});
    surface.device.GetCanvas().PatBlt({1, 0, 2, 1}, platform::RasterOp::PatCopy);
    EXPECT_EQ(surface.At(1, 0), 0x010203u);
}

TEST(WinDC, OffTheScreenKeyedRowsLoseOnlyTheirEnds) {
    const uint32_t colors[] = {0x000000, 0xFFFFFF};
    const Bytes indexed = {1, 0, 1, 0, 1, 1, 1, 1, 1, 1}, mono = {0b10101000, 0b11111000};
    Bytes trueColor;
    for (uint8_t index : indexed) trueColor.insert(trueColor.end(), 3, index * 0xFF);
    const ImageRecord images[] = {
        {5, 2, ImageFormat::Indexed8, 5, colors, indexed, 1},
        {5, 2, ImageFormat::Mono, 1, {}, mono, 0xFF},
        {5, 2, ImageFormat::Rgb24, 15, {}, trueColor, 0xFF},
    };
    for (const ImageRecord& image : images) {
        Surface printer({5, 2}, SurfaceKind::Other), screen({5, 2});
        for (Surface* surface : {&printer, &screen}) {
            surface->Clear(0x808080);
            surface->device.PutImage({0, 0}, image, {WriteMode::And});
        }
        EXPECT_EQ(printer.Picture(), (TextPicture{"o#.#o", "ooooo"}));
        EXPECT_EQ(screen.Picture(), (TextPicture{"o#o#o", "ooooo"}));
    }
}

DeviceColor MeanColor(const Surface& surface) {
    DeviceColor mean = 0;
    for (int shift : {0, 8, 16}) {
        int sum = 0;
        for (int i = 0; i < 64; ++i) sum += surface.At(i % 8, i / 8) >> shift & 0xFF;
        mean |= sum / 64 << shift;
    }
    return mean;
}

TEST(WinDC, ScreensOfFewColoursDitherPictures) {
    const Bytes indices(64, 0);
    for (auto [depth, color] : {std::pair{8, 0xC86414u}, {4, 0xC86414u}, {1, 0x606060u}}) {
        platform::SetScreenDepth(depth);
        Surface surface({8, 8});
        Bytes pixels;
        for (int i = 0; i < 64; ++i)
            pixels.insert(pixels.end(), {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)});
        surface.device.PutImage({0, 0}, {8, 8, ImageFormat::Rgb24, 24, {}, pixels}, {});
        EXPECT_LE(ColorDistance(MeanColor(surface), color), 3) << depth;

        for (const uint32_t entry : {0x202020u, color}) {
            surface.device.PutImage({0, 0}, {8, 8, ImageFormat::Indexed8, 8, {&entry, 1}, indices}, {});
            EXPECT_LE(ColorDistance(MeanColor(surface), entry), 3) << depth;
        }
    }
    platform::SetScreenDepth(32);
}

TEST(WinDC, A256ColourScreenDithersBrushesThatItsPaletteLacks) {
    platform::SetScreenDepth(8);
    for (auto [color, solid] :
         {std::pair{0xC0C0C0u, true}, {0x02808080u, true}, {0x000080u, true}, {0xC86414u, false}}) {
        Surface surface({8, 8});
        surface.device.FillBox({0, 0, 7, 7}, {WriteMode::Copy, color});
        std::set<DeviceColor> shown;
        for (int i = 0; i < 64; ++i) shown.insert(surface.At(i % 8, i / 8));
        EXPECT_EQ(shown.size() == 1, solid) << std::hex << color;
        EXPECT_LE(ColorDistance(MeanColor(surface), color), 2) << std::hex << color;
    }
    platform::SetScreenDepth(32);
}

}  // namespace
