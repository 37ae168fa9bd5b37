// A GIF as a still picture: its first image, as the animation shows it.
#include <gtest/gtest.h>

#include "draw/cache/image_cache.h"
#include "drivers/picture_drivers.h"
#include "platform/resources/resource_library.h"
#include "support/files.h"
#include "support/gif_reference.h"

namespace {

using platform::Color;

class GifStill : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
        InstallPictureDrivers();
    }

    TempFolder folder;
};

TEST_F(GifStill, IsTheFirstFrameAsAnotherProgramComposesIt) {
    for (const std::string_view name : {"disposals", "previous", "palettes"}) {
        const GifReference reference = GifReference::Load(name);
        const SharedImage image =
            imgCreateImage(FixturePath("animations/" + std::string(name) + ".gif").string());
        ASSERT_TRUE(image) << name;
        ASSERT_EQ(image->naturalSize, reference.size) << name;
        int wrong = 0;
        for (int32_t y = 0; y < reference.size.height; ++y) {
            for (int32_t x = 0; x < reference.size.width; ++x)
                wrong += image->bitmap.Pixel({x, y}) != reference.At(0, {x, y});
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

TEST_F(GifStill, AnImageWithItsOwnTableLiesOnTheBackground) {
    // A screen of 4 x 1 whose global table is black and red, red the background; an image of 2 x 1 at
    // (2, 0) with a table of green and blue, coded as clear, 0, 1, end in codes of 3 bits.
    const uint8_t gif[] = {'G',  'I', 'F',  '8', '9', 'a', 4,    0, 1, 0,    0x80, 1, 0,  0,
                           0,    0,   0xFF, 0,   0,   ',', 2,    0, 0, 0,    2,    0, 1,  0,
                           0x80, 0,   0xFF, 0,   0,   0,   0xFF, 2, 2, 0x44, 0x0A, 0, ';'};
    WriteHostFile(folder / "a.gif", gif);
    const SharedImage image = imgCreateImage((folder / "a.gif").string());
    ASSERT_TRUE(image);
    const Color red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    const Color expected[] = {red, red, green, blue};
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(image->bitmap.Pixel({x, 0}), expected[x]) << x;
}

TEST_F(GifStill, MayHaveMorePixelsThanTheFrameOfAnAnimation) {
    // A screen of 5000 x 4000 whose global table is black and red, red the background; an image of one
    // black pixel in its bottom right corner, coded as clear, 0, end in codes of 3 bits. ffmpeg shows it so.
    const uint8_t gif[] = {'G', 'I', 'F', '8', '9',  'a', 0x88, 0x13, 0xA0, 0x0F, 0x80, 1,
                           0,   0,   0,   0,   0xFF, 0,   0,    ',',  0x87, 0x13, 0x9F, 0x0F,
                           1,   0,   1,   0,   0,    2,   2,    0x44, 0x01, 0,    ';'};
    WriteHostFile(folder / "large.gif", gif);
    const SharedImage image = imgCreateImage((folder / "large.gif").string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->naturalSize, (Size{5000, 4000}));
    EXPECT_EQ(image->bitmap.Pixel({0, 0}), Color(255, 0, 0));
    EXPECT_EQ(image->bitmap.Pixel({4999, 3999}), Color(0, 0, 0));
}

TEST_F(GifStill, AFileWithoutImagesShowsTheFallbackPicture) {
    // A screen of 4 x 1 and its table, then the trailer: ffmpeg decodes no frame of it.
    const uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 1, 0, 0x80, 1, 0, 0, 0, 0, 0xFF, 0, 0, ';'};
    WriteHostFile(folder / "empty.gif", gif);
    const SharedImage image = imgCreateImage((folder / "empty.gif").string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fileType, ImageBuffNODE::kUnreadable);
}

}  // namespace
