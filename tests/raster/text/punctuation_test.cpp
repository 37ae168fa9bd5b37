/*
 * Checks two tables of expectations for CJK punctuation: the class bits of single characters, and
 * how a character is turned and shifted for a given glyph style and convention. Both tests walk
 * their table and print the failing code in hexadecimal.
 */
#include "raster/text/punctuation.h"

#include <gtest/gtest.h>

namespace {

TEST(Punctuation, Classes) {
    // Neighbours with different results pin the edges of ranges, such as 0x2015 against 0x2016 and
    // 0x301B against 0x301C. The ASCII comma has no class.
    const std::pair<char16_t, int> cases[] = {
        {0x2015, 0x10}, {0x2016, 0},    {0x201E, 0x0A}, {0x2037, 0x09}, {0x209F, 0x10},
        {0x3002, 0x0D}, {0x3008, 0x12}, {0x301B, 0x11}, {0x301C, 0x10}, {0x301E, 0x01},
        {0x3096, 0x08}, {0x30FB, 0x41}, {0xFE53, 0x0D}, {0xFE5E, 0x11}, {0xFF01, 0x0C},
        {0xFF07, 0x09}, {0xFF1B, 0x2D}, {0xFF1E, 0x10}, {u'中', 0},     {',', 0},
    };
    for (const auto& [code, bits] : cases)
        EXPECT_EQ(vctPunctClass(code).Bits(), bits) << std::hex << int{code};
}

TEST(Punctuation, PlacementByDirectionAndConvention) {
    using enum GlyphTurn;
    // The styles are bits and may be joined: kDown | kAlternative is 3.
    constexpr uint8_t kAcross = 0, kDown = 1, kAlternative = 2;
    // In a column, convention 1 shifts 、 half as far as convention 0, 17644 against 35289. Across
    // the page, convention 0 does not shift it at all.
    const struct {
        char16_t code;
        uint8_t glyphStyle, convention;
        PunctPlacement placement;
    } cases[] = {
        {u'、', kAcross, 0, {}},
        {u'、', kAcross, 1, {None, {17644, -17644}}},
        {u'、', kDown, 1, {None, {17644, -17644}}},
        {u'、', kDown, 0, {None, {35289, -35289}}},
        {u'﹐', kAcross, 1, {None, {20669, -20669}}},
        {u'﹐', kDown, 1, {None, {41338, -41338}}},
        {u'〈', kDown, 0, {Quarter}},
        {u'〈', kDown, 3, {Quarter, {-28160, 0}}},
        {u'」', kAcross, 3, {None, {-10240, 0}}},
        {u'“', kAcross, 3, {None, {-32768, 0}}},
        {u'“', kDown, 3, {None, {-32768, 39321 - 32768}}},
        {u'・', kDown, 3, {None, {0, -16384}}},
        {u'：', kAlternative, 0, {None, {16384, 0}}},
        {u'：', kDown | kAlternative, 0, {Quarter, {16384, 0}}},
        {u'：', kDown | kAlternative, 3, {Quarter}},
        {u'っ', kDown, 0, {None, {6553, -13107}}},
        {u'ー', kDown, 0, {Transposed}},
        {'a', kDown, 0, {Quarter}},
        {u'中', kDown, 3, {}},
    };
    for (const auto& [code, glyphStyle, convention, placement] : cases) {
        // The style byte is taken as raw bits, so the joined values in the table reach the call
        // unchanged.
        const TextState state{.punctStyle = convention,
                              .glyphStyle = Flags<GlyphStyle>::FromBits(glyphStyle)};
        EXPECT_EQ(vctCjkPunctAdjust(code, state), placement)
            << std::hex << int{code} << " " << int{glyphStyle};
    }
}

}  // namespace
