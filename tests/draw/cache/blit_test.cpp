#include "draw/cache/blit.h"

#include <gtest/gtest.h>

#include "draw/support/surface.h"

namespace {

using namespace platform;

// 4 x 2 pixels of black, but for the second column, which is the transparent red.
ImageBuffNODE KeyedImage() {
    ImageBuffNODE image{.size = {4, 2}};
    image.Allocate();
    Canvas(image.bitmap).FillRect({1, 0, 2, 2}, Color(255, 0, 0));
    image.mask = imgMakeMask(image.bitmap, Color(255, 0, 0));
    return image;
}

// Keeps the canvas in every second row.
Brush Stripes() {
    const uint8_t rows[] = {0x00, 0xFF};
    return Brush::Pattern({rows, {8, 2}, 1, 1});
}

TEST(Blit, DrawsPlainMaskedTintedAndStretched) {
    const struct {
        ImageDrawOptions options;
        TextPicture expected;
    } cases[] = {
        {{}, {".#o##....", ".#o##...."}},
        {{.useMask = true}, {".#.##....", ".#.##...."}},
        {{.tint = Stripes()}, {".#o##....", "........."}},
        {{.useMask = true, .tint = Stripes()}, {".#.##....", "........."}},
        {{.useMask = true, .stretching = Stretching::Allowed}, {".##..####", ".##..####"}},
        {{.from = {1, 0}, .sourceWidth = 2, .sourceHeight = 1}, {".o#......", "........."}},
    };
    const ImageBuffNODE image = KeyedImage();
    for (const auto& c : cases) {
        Surface surface({9, 2});
        imgDrawBitmap(surface.device, {1, 0, 9, 2}, &image, c.options);
        imgDrawBitmap(surface.device, {0, 0, 9, 2}, nullptr, c.options);
        EXPECT_EQ(surface.Picture(), c.expected) << &c - cases;
    }
}

TEST(Blit, TheBlitClipCutsWithoutShiftingThePicture) {
    const ImageBuffNODE image = KeyedImage();
    Surface surface({6, 2});
    const BlitContext context{surface.device.GetCanvas(), {image.bitmap}, {1, 0}};
    imgSetBlitClip(Rect{2, 1, 4, 9});
    imgBlitFromContext(context, {1, 0, 5, 2});
    imgBlitFromContext(context, {4, 0, 5, 2});
    EXPECT_EQ(imgSetBlitClip(std::nullopt), (Rect{2, 1, 4, 9}));
    EXPECT_EQ(surface.Picture(), (TextPicture{"......", "..o#.."}));
}

}  // namespace
