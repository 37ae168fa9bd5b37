/*
 * Checks the measuring, tab stops, fitting and drawing of dot text. The fixture opens the fonts
 * before each test, and Draw clears the device, so each box holds the ink of one call.
 */
#include "raster/text/dot_text.h"

#include <gtest/gtest.h>

#include "memory_device.h"
#include "program_fonts.h"

namespace {

// 16 pixels high, and 8 to a letter.
constexpr DotTextStyle kFixed{1};

class DotText : public testing::Test {
protected:
    DotText() { OpenProgramFonts(); }

    // The box of the ink.
    Box Draw(Point at, std::u16string_view text, uint32_t flags = 0, uint32_t color = kDeviceBlack) {
        device_.Clear();
        fontDrawText(device_, at, codeWideStrToMb(text), kFixed, {DotTextFlags::kCopy | flags}, color);
        // value() throws when nothing was inked, which fails the test.
        return device_.InkedBox().value();
    }

    MemoryDevice device_{{120, 100}};
};

TEST_F(DotText, MeasuresTheWidestLine) {
    // An ampersand marks the next character and takes no width, while a doubled one counts as one
    // letter: "&&&a" is 8 + 8. In "ab\tc" the tab goes from 16 to 32, and c ends at 40.
    const std::pair<std::u16string_view, int32_t> cases[] = {
        {u"", 0},    {u"ab中", 32},  {u"a\nabc\nab", 24}, {u"&a", 8}, {u"a&&b", 24}, {u"&&&a", 16},
        {u"\t", 16}, {u"ab\tc", 40}, {u"\uFF71₂", 16},    {u"°", 8},  {u"한", 16},
    };
    for (const auto& [text, width] : cases) EXPECT_EQ(fontTextWidth(codeWideStrToMb(text), kFixed), width);
    EXPECT_EQ(fontTextWidth({"&a"}, {1 | DotTextStyle::kPlainAmpersand}), 16);
    EXPECT_LT(fontTextWidth({"ii"}, {9}), fontTextWidth({"m"}, {9}));
}

TEST_F(DotText, TabsGoToTheStopsAndThenToMultiples) {
    constexpr int32_t kStops[] = {10, 50, 0, 500};
    EXPECT_EQ(fontNextTabStop(10, 16, kStops), 50);
    // The 0 ends the list, so 500 is not reached and the next multiple of 16 is 64.
    EXPECT_EQ(fontNextTabStop(50, 16, kStops), 64);
    EXPECT_EQ(fontNextTabStop(7, 0), 7);
    // The tab goes to 10, a ends at 18, the next tab goes to 50 and b ends at 58.
    EXPECT_EQ(fontTextWidth({"\ta\tb"}, kFixed, kStops), 58);
}

TEST_F(DotText, FitsToTheNearerBoundary) {
    const KernelText text = codeWideStrToMb(u"a中b\nmore");
    // The boundaries lie at 0, 8, 24 and 32, and the wide character takes two bytes. 16 is midway
    // between 8 and 24 and goes to the later one; 999 stops at the line's end.
    const std::pair<int32_t, size_t> cases[] = {{0, 0}, {8, 1}, {15, 1}, {16, 3}, {999, 4}};
    for (const auto& [width, bytes] : cases) EXPECT_EQ(fontFitChars(text, kFixed, width), bytes) << width;
}

TEST_F(DotText, AlignsLinesAndUnderlinesAfterAnAmpersand) {
    EXPECT_EQ(Draw({10, 20}, u" & "), (Box{18, 34, 25, 34}));
    // Spaces have no ink, so the box is that of the underlines, 14 rows below each line's top. The
    // tops are 30 and 54.
    EXPECT_EQ(Draw({50, 50}, u"& \n& & ", DotTextFlags::kCenter | DotTextFlags::kMiddle),
              (Box{42, 44, 57, 68}));
    device_.deviceOriginX = 5;
    EXPECT_EQ(Draw({50, 50}, u"& ", DotTextFlags::kRight | DotTextFlags::kBottom), (Box{47, 48, 54, 48}));
}

TEST_F(DotText, EmbossesInWhiteAndGrey) {
    device_.Clear(0x0000FF);
    fontDrawText(device_, {10, 10}, {"& "}, kFixed, {}, kEmbossedText);
    EXPECT_EQ(device_.At(17, 24), kDeviceWhite);
    EXPECT_EQ(device_.At(9, 23), 0x808080);
}

}  // namespace
