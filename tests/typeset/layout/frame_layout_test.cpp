#include <gtest/gtest.h>

#include <random>

#include "typeset/format/doc_info.h"
#include "typeset/support/typeset_page.h"

namespace {

using namespace rich_text;

Text Blank(Size size, ItemPlacement placement = {}) {
    return Picture("", PictureItem::kBlankType, size, placement);
}

TEST(FrameLayout, HonoursMarginsIndentsAndSpaces) {
    Story story;
    story.Paragraph("一二三四").FirstIndent(1).Indents(8, 16).Space(5, 7);
    story.Paragraph("五六七八九").FirstIndent(-1).LineSpacing(0);
    story.Paragraph("a").ListMark(u'*').Set(SmallField::RunsOn, 1);
    story.Paragraph("b").Align(LineAlignment::Right);
    TypesetPage page(story, 92);
    SetMargins(page.frame, 10);

    // The margin of 10 adds to the usual start, so text runs from x 12 to 84. 一 stands at 12 + 8 +
    // 16 = 36 and 14 + 5 = 19, 三 a line lower without the first indent. 五 follows at 43 + 24 + 7 =
    // 74, and the negative indent moves 九 in to 28 instead. RunsOn lets b share the line of a.
    const std::pair<char16_t, Point> places[] = {{u'一', {36, 19}}, {u'三', {20, 43}}, {u'五', {12, 74}},
                                                 {u'九', {28, 90}}, {u'*', {12, 106}}, {u'a', {44, 106}},
                                                 {u'b', {76, 106}}};
    for (const auto& [code, at] : places) EXPECT_EQ(page.At(code), at);
}

TEST(FrameLayout, VerticalTextRunsDownFromTheRight) {
    Story story;
    story.Paragraph("一二，三" + Upright("12") + Upright("3456")).Set(SmallField::VerticalPunctuation, 1);
    TypesetPage page(story, 96, 52);
    Vertical(page.frame);
    EXPECT_EQ(page.At(u'一'), (Point{80, 2}));
    EXPECT_EQ(page.At(u'、').x, 80);
    EXPECT_EQ(page.At(u'三'), (Point{56, 2}));
    EXPECT_TRUE(page.Glyph(u'三').font.glyphStyle.Has(GlyphStyle::Vertical));

    // Both digits share one 16-pixel cell, 1 at x 56 and 2 at 64. Four digits would need 32, so
    // they get 4 each and 6 stands at 56 + 3 * 4 = 68.
    EXPECT_EQ(page.At(u'2'), (Point{64, 18}));
    EXPECT_FALSE(page.Glyph(u'2').font.glyphStyle.Has(GlyphStyle::Vertical));
    EXPECT_EQ(page.At(u'6'), (Point{68, 34})) << "squeezed to half its size";
}

TEST(FrameLayout, LinesSitInTheMiddleOfTheirGridRows) {
    // The grid belongs to the shared document formats, not to the story; a paragraph picks it by
    // number, with 1 for entry 0.
    txtDocumentFormats().grids[0] = {{}, {10, 20}};
    Story story;
    story.Paragraph("一").Size(30).Set(SmallField::Grid, 1);
    story.Paragraph("二").Set(SmallField::Grid, 2);
    TypesetPage page(story, 96);
    EXPECT_EQ(page.At(u'一'), (Point{10, 7}));
    EXPECT_EQ(page.At(u'二'), (Point{2, 52})) << "a grid coarser than the frame is ignored";
}

TEST(Columns, AreBalancedAndTheNextSectionFollows) {
    Story story;
    story.Columns(2, 10).Paragraph("一二三四五六七八九十");
    story.Columns(1).Paragraph("甲");
    TypesetPage page(story, 74);
    // A column is (74 - 10) / 2 = 32 wide, room for two ideographs. Five lines split into three
    // and two, the second column starts at 2 + 32 + 10 = 44, and 甲 goes below the longer one.
    // totalLines counts the rows across, not the six pieces.
    EXPECT_EQ(page.DrawnRows(), (Rows{"一二七八", "三四九十", "五六", "甲"}));
    EXPECT_EQ(page.At(u'七'), (Point{44, 4}));
    EXPECT_EQ(page.frame.totalLines, 4);
}

TEST(Columns, BreakWhereParagraphsAskAndAllow) {
    const auto rows = [](SmallField field, uint16_t value, bool onFirst) {
        Story story;
        story.Columns(2, 10);
        // The builder writes through to its story, which is why the callers below can drop what
        // this returns.
        const auto set = [&](ParagraphBuilder paragraph, bool here) {
            return here ? paragraph.Set(field, value) : paragraph;
        };
        set(story.Paragraph("a"), onFirst);
        set(story.Paragraph("b\nc\nd"), !onFirst);
        return TypesetPage(story, 74).DrawnRows();
    };
    EXPECT_EQ(rows(SmallField::KeepTogether, 0, false), (Rows{"ac", "bd"}));
    EXPECT_EQ(rows(SmallField::KeepTogether, 1, false), (Rows{"ab", "c", "d"}));
    // The even split would leave b alone below a. Two lines are asked for there, so c stays as
    // well and d goes over.
    EXPECT_EQ(rows(SmallField::MinLinesAtStart, 2, false), (Rows{"ad", "b", "c"}));
    EXPECT_EQ(rows(SmallField::Start, 1, false), (Rows{"ab", "c", "d"}));
    EXPECT_EQ(rows(SmallField::Start, 1, true), (Rows{"ac", "bd"})) << "it is at a column's top already";
    EXPECT_EQ(rows(SmallField::Start, 2, false), Rows{"a"}) << "the rest belongs to another frame";

    Story heading;
    heading.Columns(2, 10).Paragraph("a");
    heading.Paragraph("b").Set(SmallField::KeepWithNext, 1);
    heading.Paragraph("c").Space(24, 0);
    EXPECT_EQ(TypesetPage(heading, 74).At(u'b'), (Point{44, 4}));
}

TEST(Sections, AreCentredOrLoweredWithinTheFrame) {
    const auto top = [](Balancing balancing, int lines) {
        Story story;
        story.Columns(1, 0, balancing).Paragraph("a" + Text(Repeated("\nb", lines - 1)));
        return TypesetPage(story, 64, 106).At(u'a').y;
    };
    // Two lines leave 60 free, so the centred text moves down by 30 and the lowered text by 60.
    // Nine lines are too tall for the frame and stay at its top instead of rising out of it; an
    // unknown balancing leaves the text at the top too.
    EXPECT_EQ(top(Balancing::Centred, 2), 34);
    EXPECT_EQ(top(Balancing::AtBottom, 2), 64);
    EXPECT_EQ(top(Balancing::AtBottom, 9), 4);
    EXPECT_EQ(top(Balancing{9}, 2), 4);
}

TEST(Items, StandInTheLineLikeLargeCharacters) {
    TypesetPage page("一" + Blank({30, 40}) + "二", 200);
    // Bottoms are lined up: the item reaches from 4 to 44, so the 16-pixel character beside it
    // starts at 28.
    EXPECT_EQ(page.At(u'二'), (Point{48, 28}));
}

TEST(Items, FormulasKeepTheirMeasuresInTheText) {
    TypesetPage page("一" + Formula("\\frac{1}{2}") + "二" + DisplayFormula("\\frac{3}{4}"), 200);
    const Point after = page.At(u'二');
    const CodeView text = page.frame.frameInfo.Text()->FindParagraph({1, 0})->Text();
    const auto [ascent, width, descent] = TechObjINFO(txtElementAt(text, 1)).values;
    // The integer division gives 8, so the formula rises 8 above the characters' top and is 8 + 24
    // = 32 high in all. 二 moves down to 4 + 8 = 12.
    EXPECT_EQ(ascent, 16 * 140 / 256);
    EXPECT_EQ(descent, 16 + 16 * 140 / 256);
    EXPECT_EQ(after, (Point{18 + width, 4 + ascent}));

    const Rect display = page.Records<ObjectLine>().at(0).box;
    EXPECT_EQ(display, Rect::At({2 + (200 - width + 1) / 2, 44}, {width, 32}));
    EXPECT_EQ(page.At(u'3') - display.TopLeft(), page.At(u'1') - (Point{18, 4}));
}

TEST(Items, FloatWithTextBesideThem) {
    const Text text = "一二三四五六七八九十百千";
    TypesetPage left(Blank({32, 40}, ItemPlacement::Wrapped(0)) + text, 64);
    // The item leaves 32 of the 64 pixels, two characters to a line, and narrows three lines
    // before 七 gets the full width. A placement's fraction is its share of the free width: 0 is
    // left, kFractionOne right.
    EXPECT_EQ(left.DrawnRows(), (Rows{"一二", "三四", "五六", "七八九十", "百千"}));
    EXPECT_EQ(left.At(u'一').x, 34);

    TypesetPage right(Blank({32, 20}, ItemPlacement::Wrapped(kFractionOne)) + text, 64);
    EXPECT_EQ(right.Records<ObjectLine>().at(0).box, (Rect{34, 4, 66, 24}));
    EXPECT_EQ(right.DrawnRows(), (Rows{"一二", "三四", "五六七八", "九十百千"}));

    TypesetPage middle(Blank({32, 20}, ItemPlacement::Wrapped(kFractionOne / 2)) + text, 96);
    // Text runs down the left side of the item first and then down the right, so 五 lands in the
    // same row as 一.
    EXPECT_EQ(middle.DrawnRows(), (Rows{"一二五六", "三四七八", "九十", "百千"}));
    EXPECT_EQ(middle.At(u'五').x, 66);

    TypesetPage alone("a " + Blank({32, 20}, ItemPlacement::Alone(kFractionOne / 2)) + "b", 64);
    EXPECT_EQ(alone.Records<ObjectLine>().at(0).box, (Rect{18, 28, 50, 48}));
    EXPECT_EQ(alone.At(u'b'), (Point{2, 66}));

    TypesetPage word(Blank({40, 20}, ItemPlacement::Wrapped(0)) + "123456", 64);
    EXPECT_EQ(word.DrawnRows(), Rows{"123456"}) << "it waits for a line that is wide enough";
}

// Words that are likely to mean something, in tags that are likely to be whole.
CodeString RandomCodes(std::mt19937& random, size_t count) {
    const CodeString words = {0,    1,    2,    3,     8,      19,     25,     131,    132,    133,    256,
                              258,  6720, 7200, 19504, 0x1000, 0x4000, 0x6000, 0x8000, 0x7FFF, 0xFFFF, u' ',
                              u'a', u'1', u'(', u'。', u'一',  0xF8F1, 0x0117, 0x0685, 0x1685, 0x0607};
    CodeString codes;
    while (codes.size() < count) {
        // Tags run from 0 to 39, and those from 32 up become a plain character, about one in five.
        // Up to seven words follow a tag, so the result can run past count by a few codes.
        const auto tag = static_cast<char16_t>(random() % 40);
        codes += tag < 32 ? tag : u'一';
        for (size_t left = random() % 8; left > 0; --left) codes += words[random() % words.size()];
        if (random() % 3 == 0) codes += static_cast<char16_t>(kTagBlockEnd);
    }
    return codes;
}

TEST(FrameLayout, SurvivesAnyTextInAnyFrame) {
    // The fixed seed keeps the rounds repeatable. Drawing and hit testing merely have to return;
    // the one rule checked on the result is that no line ends before it starts.
    std::mt19937 random(1);
    const int32_t numbers[] = {0, 1, 2, 3, 16, 100, 0x4000, -1, -100, INT32_MAX, INT32_MIN};
    const auto number = [&] { return numbers[random() % std::size(numbers)]; };
    for (int round = 0; round < 400; ++round) {
        Story story;
        for (int count = 0; count < 4; ++count) {
            if (random() % 2) story.Columns(number(), number(), Balancing(random() % 5));
            story.Paragraph(RandomCodes(random, 120))
                .Set(LongField(random() % 34), number())
                .Set(SmallField(random() % 20), number())
                .Tabs({{char16_t(random() % 4), number(), u'.', number()}});
        }
        TypesetPage page(story, random() % 300, random() % 300);
        if (round % 4 == 0) SetMargins(page.frame, number());
        if (round % 3 == 0) Vertical(page.frame);
        page.Draw();
        page.frame.HitTestHotText({20, 20}, true);
        for (const TxtLINE& line : page.Records()) ASSERT_LE(line.codeStart, line.codeEnd);
    }
}

}  // namespace
