/*
 * Checks how a line is made: how characters are classed, where lines may break, how slack is
 * shared out, and how tall lines, tab pieces and stacked groups come out. Most tests set one text
 * in a given width through TypesetPage and compare either the rows drawn or the x of one
 * character. Text starts at x 2, an ideograph is 16 wide and a Latin letter 8, so the expected
 * values can be added up by hand.
 */
#include <gtest/gtest.h>

#include "typeset/support/typeset_page.h"

namespace {

using namespace rich_text;

TEST(CharClasses, FollowTheirTablesAndTheParagraphsChoice) {
    using enum CharClass;
    // The flag bits are the paragraph's choice: the same ， is Closing without any and FullStop
    // with bit 22.
    const std::tuple<char16_t, uint32_t, TxtClass> cases[] = {
        {u'é', 0, {Letter}},
        {u'×', 0, {Symbol}},
        {u'α', 0, {Symbol}},
        {0x91, 0, {Opening}},
        {u'一', 0, {Ideograph}},
        {u'Ａ', 0, {Ideograph, true}},
        {u'ア', 0, {Kana, true}},
        {u'ッ', 0, {NoStart, true}},
        {u'…', 0, {Dash, true}},
        {u'℃', 0, {Postfix}},
        {u'，', 0, {Closing, true}},
        {u'，', 1 << 22, {FullStop, true}},
        {u'；', 1 << 29, {FullStop, true}},
        {u':', 1 << 20, {MiddleDot}},
    };
    for (const auto& [code, flags, expected] : cases)
        EXPECT_EQ(txtCharClass(code, flags), expected) << int{code};
}

TEST(LineBreaks, FallWhereTheRulesAllow) {
    // Widths decide these cases together with the rules. "aaa bbb" needs 56 of 60, and the space
    // at the break is not drawn. （ would just fit at 64 but may not end a line. "the hyphen-"
    // takes 88, so it fits 96 but not 80, where the earlier break after "hy" is used. A change of
    // style within the word rules out hyphens.
    const std::tuple<Text, int32_t, Rows> cases[] = {
        {"aaa bbb ccc", 60, {"aaa bbb", "ccc"}},
        {"aaaa  bbb", 40, {"aaaa", " bbb"}},
        {"一二三四五六", 64, {"一二三四", "五六"}},
        {"一二三四，五", 64, {"一二三", "四，五"}},
        {"一二三（四）", 64, {"一二三", "（四）"}},
        {"一二三——四", 64, {"一二三", "——四"}},
        {"aa $12,345.6%", 88, {"aa", "$12,345.6%"}},
        {"xx don't", 56, {"xx", "don't"}},
        // Squeezing by 8 is no worse than stretching by 8, but by 7 against 1 is.
        {"一，二三四五", 72, {"一，二三四", "五"}},
        {"一，二，三四五", 81, {"一，二，三", "四五"}},
        {"the hyphenation", 96, {"the hyphen-", "ation"}},
        {"the hyphenation", 80, {"the hy-", "phenation"}},
        {"the hyph" + Bold("enation"), 96, {"the", "hyphenation"}},
        {"a\n b", 64, {"a", " b"}},
    };
    for (const auto& [text, width, rows] : cases) EXPECT_EQ(TypesetPage(text, width).DrawnRows(), rows);
}

TEST(LineBreaks, ObeyTheParagraphsSwitches) {
    Story anywhere;
    anywhere.Paragraph("ab 12345").Set(SmallField::BreakRules, 0);
    EXPECT_EQ(TypesetPage(anywhere, 48).DrawnRows(), (Rows{"ab 123", "45"}));

    Story unhyphenated;
    unhyphenated.Paragraph("the hyphenation").Set(SmallField::HyphenLanguage, 0);
    EXPECT_EQ(TypesetPage(unhyphenated, 96).DrawnRows(), (Rows{"the", "hyphenation"}));
}

TEST(LineBreaks, NeverLoseText) {
    // Rules give way when they can't be kept: a word wider than the line is cut after five digits,
    // and a line narrower than a character still takes one. From the bare codes nothing but the
    // letters may come out.
    const std::tuple<Text, int32_t, Rows> cases[] = {
        {"a(\nb(", 64, {"a(", "b("}},
        {"a！", 64, {"a！"}},
        {"123456789012 x", 40, {"12345", "67890", "12 x"}},
        {"一二", 10, {"一", "二"}},
        {CodeString{u'a', 21, 22, 23, 25, 26, 27, 30, 31, 1, 0, u'b'}, 64, {"ab"}},
        {CodeString{19, 600, 22, u'a', u'b', 21, 19, 258, 22, 21, u'c'}, 64, {"abc"}},
        {"a\tb", 64, {"a", "b"}},
    };
    for (const auto& [text, width, rows] : cases) {
        TypesetPage page(text, width);
        EXPECT_EQ(page.DrawnRows(), rows);
        EXPECT_TRUE(page.AllSet());
    }

    Story story;
    story.Paragraph();
    story.Paragraph("xxxx").FirstIndent(1);
    // The indent leaves 24 of 40 pixels and the word needs 32, so it goes to the paragraph's
    // second line, the third in all: 4 + 2 * 24 = 52.
    EXPECT_EQ(TypesetPage(story, 40).At(u'x'), (Point{2, 52}))
        << "an empty paragraph, then an empty first line";
}

TEST(Glue, PlacesCharacters) {
    // In "aa bb cc" at 80 the slack is 16. The two spaces take 4 each, the four gaps beside them 2
    // each, so b moves from 26 to 26 + 2 + 4 + 2 = 34. At 62 each space gives up 1. An ideograph
    // next to a Latin letter or digit gets a gap of 4, and 。 before 」 loses its blank 8. Two fills
    // share 80, which puts b at 10 + 40.
    const std::tuple<Text, int32_t, char16_t, int32_t> cases[] = {
        {"AV", 200, u'V', 8},
        {"一a", 200, u'a', 22},
        {"1一", 200, u'一', 14},
        {"一，二", 200, u'二', 34},
        {"一（二", 200, u'二', 34},
        {"一。」二", 200, u'二', 42},
        {"a, b(c", 200, u'c', 42},
        {Spaced(0.25, "ab"), 200, u'b', 14},
        // Two spaces can take 4 each; then the four gaps beside them share the rest.
        {"aa bb cc 12345678", 70, u'b', 29},
        {"aa bb cc 12345678", 80, u'b', 34},
        {"aa bb cc 12345678", 80, u'c', 66},
        {"aa bb cc 12345678", 62, u'b', 25},
        {"一，二三四五", 72, u'二', 26},
        {"一二三四五", 70, u'四', 56},
        // A full stop at the end keeps its blank half, and gives it up first.
        {"一二三。四", 70, u'。', 56},
        {"一二三。四", 60, u'。', 50},
        {"a" + Fill() + "b" + Fill() + "c", 104, u'b', 50},
    };
    for (const auto& [text, width, code, x] : cases) {
        EXPECT_EQ(TypesetPage(text, width).At(code).x, x) << platform::EncodeUtf8(code) << " in " << width;
    }
}

TEST(Glue, FollowsTheAlignment) {
    using enum LineAlignment;
    // The slack is 92 - 32 = 60. Right and Forced both give 78 for 二, but Forced gets there by
    // putting the 60 between the characters.
    for (const auto& [alignment, x] :
         {std::pair{Left, 18}, {Justified, 18}, {Centred, 48}, {Right, 78}, {Forced, 78}}) {
        Story story;
        story.Paragraph("一二").Align(alignment);
        EXPECT_EQ(TypesetPage(story, 92).At(u'二').x, x);
    }

    Story story;
    story.Paragraph("a b 1234567890").Set(LongField::LastLineRatio, Fraction(0.5));
    EXPECT_EQ(TypesetPage(story, 80).At(u'b').x, 18) << "too short to be justified";
}

TEST(LineHeights, GrowWithTheirOwnUnitsOnly) {
    // 三 doesn't fit after 一二, so it mustn't raise the first line. In the second, 四 stands on the
    // same bottom as 三, 28 + 16 = 44. The lowered 五 reaches down to 92 and so pushes 八 to 100.
    TypesetPage page("一二" + Sized(2, "三") + "四" + Sized(0.5, "五", 2) + "六七八", 48);
    EXPECT_EQ(page.At(u'一').y, 4);
    EXPECT_EQ(page.At(u'三').y, 28);
    EXPECT_EQ(page.At(u'四').y, 44);
    EXPECT_EQ(page.At(u'六').y, 68);
    EXPECT_EQ(page.At(u'五').y, 84);
    EXPECT_EQ(page.At(u'八').y, 100);
}

TEST(Tabs, AlignTheirPieces) {
    Story story;
    story.Paragraph("a\tb\tcccc\tdd\t12.5\t" + Sized(2, "e"))
        .Tabs({{TabStop::kLeft, 40},
               {TabStop::kCentre, 100},
               {TabStop::kRight, 200, u'_'},
               {u'.', 260},
               {0, 300}});
    TypesetPage page(story, 400);
    // Stops count from the text's left edge at 2: cccc is centred on 102 and starts at 86, dd ends
    // at 202, and the decimal point ends at 262. The y of 20 comes from the double-sized e on the
    // same line.
    for (const auto& [code, x] : {std::pair{u'b', 42}, {u'c', 86}, {u'd', 186}, {u'.', 254}}) {
        EXPECT_EQ(page.At(code), (Point{x, 20}));
    }
    EXPECT_EQ(page.At(u'_').x, 120);
    // The leader fills the way from 118, the end of cccc, to 186. Eight marks take 64 of those 68
    // pixels.
    EXPECT_EQ(std::ranges::count(page.Draw(), u'_', &DrawnGlyph::code), 8);
    EXPECT_EQ(page.frame.totalLines, 1);
}

TEST(Groups, AreSplitEvenlyAndGoOnInTheNextLine) {
    TypesetPage whole("甲" + Stacked(2, "一二三四五") + "乙", 200);
    EXPECT_EQ(whole.At(u'一'), (Point{18, 4}));
    EXPECT_EQ(whole.At(u'四'), (Point{18, 12}));
    EXPECT_EQ(whole.Glyph(u'四').font.charHeight, 8);
    EXPECT_EQ(whole.At(u'乙').x, 42);

    // Beside 甲 there is room for 24 pixels, three half-sized characters in each of two rows. The
    // remaining two stack again at the start of the next line, before 乙.
    EXPECT_EQ(TypesetPage("甲" + Stacked(2, "一二三四五六七八") + "乙", 40).DrawnRows(),
              (Rows{"甲一二三", "四五六", "七乙", "八"}));
    EXPECT_EQ(TypesetPage("甲" + Stacked(2, "一二三四五六") + "，", 40).DrawnRows(),
              (Rows{"甲一二", "三四", "五，", "六"}))
        << "a comma takes some of the group along";
    EXPECT_EQ(TypesetPage(CodeString{19, 256, 22, u'x', 0xF8F1, u'y', 21}, 40).DrawnRows(), Rows{"y"});
}

TEST(InkReach, NeverFallsShort) {
    // The expected codes fit steps that grow fourfold, 1 up to 64, then 4 up to 320, then 16. A
    // distance between two steps is rounded up, so 321 already gives 129.
    for (const auto& [distance, code] :
         {std::pair{0, 0}, {64, 64}, {65, 65}, {320, 128}, {321, 129}, {1345, 193}}) {
        EXPECT_EQ(InkReach(distance, 32).Code(), code);
    }
    for (int32_t distance = 0; distance < 20000; distance += 7) {
        ASSERT_GE(InkReach(distance, 40).Distance(40), distance);
    }
}

}  // namespace
