#include <gtest/gtest.h>

#include "draw/cache/image_cache.h"
#include "draw/support/surface.h"
#include "platform/ui/headless/headless_display.h"
#include "support/files.h"

namespace {

using platform::Color;

class MediaFrame : public testing::Test {
    platform::HeadlessDisplay display_;
};

TEST_F(MediaFrame, AnAnimationGivesItsFirstFrameWithAMask) {
    const std::string gif = FixturePath("pictures/keyed.gif").string();
    const SharedImage frame = imgLoadMediaFrame(gif, {60, -1}, 1, Color::FromRgb(0xC81E1E));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->naturalSize, (Size{30, 20}));
    EXPECT_EQ(frame->size, (Size{60, 20}));
    EXPECT_EQ(frame->bitmap.Pixel({59, 0}).Rgb(), 0x1EB428u);
    EXPECT_EQ(frame->mask.Pixel({29, 0}), platform::kWhite);
    EXPECT_EQ(frame->mask.Pixel({30, 0}), platform::kBlack);

    // More than the players have slots for: each must have been closed.
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(imgLoadMediaFrame(gif, kNaturalSize, 1));
}

TEST_F(MediaFrame, AVideoGivesTheFrameAskedForAtTheSizeAskedFor) {
    const SharedImage frame =
        imgLoadMediaFrame(FixturePath("frames/red_blue_green.avi").string(), {40, 30}, 2);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->lastFrame, 2);
    EXPECT_LE(ColorDistance(frame->bitmap.Pixel({39, 29}).Rgb(), 0x00FF00), 3);
    EXPECT_TRUE(frame->mask.Empty());
}

TEST_F(MediaFrame, FailuresGiveNothing) {
    const TempFolder folder;
    for (const char* name : {"junk.flc", "junk.gif", "junk.avi", "junk.bmp"}) {
        WriteHostFile(folder / name, "no animation");
        EXPECT_FALSE(imgLoadMediaFrame((folder / name).string(), kNaturalSize, 1)) << name;
    }
    EXPECT_FALSE(imgLoadMediaFrame(FixturePath("pictures/keyed.gif").string(), {70000, 1}, 1));
}

}  // namespace
