/*
 * Renders one ideograph from two host faces at each size from 12 to 24 and checks that its
 * horizontal strokes stay apart.
 */
#include "platform/fonts/font.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

int StrokesDownTheMiddle(const Bitmap& ink) {
    int strokes = 0;
    for (Point at{ink.Width() / 2, 0}; at.y < ink.Height(); ++at.y) {
        // A stroke is counted where ink begins, white under black, so one several rows thick still
        // counts once.
        strokes += ink.Pixel(at) == kWhite && ink.Pixel(at - Point{0, 1}) == kBlack;
    }
    return strokes;
}

TEST(HostFont, SmallIdeographsKeepAllTheirStrokes) {
    for (const std::string_view name : {kSongFaceName, kHeiFaceName}) {
        for (int32_t size = 12; size <= 24; ++size) {
            const auto font = Font::Get({FindHostFace(name), {size, size}});
            ASSERT_TRUE(font);
            EXPECT_EQ(StrokesDownTheMiddle(font->GlyphOf(U'目')->ink), 4) << size;
        }
    }
}

}  // namespace
}  // namespace platform
