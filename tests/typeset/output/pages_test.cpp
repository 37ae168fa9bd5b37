// Whole pages in real fonts, for people to look at.
#include <freetype/freetype.h>
#include <gtest/gtest.h>

#include <set>

#include "draw/device/screen.h"
#include "platform/resources/resource_library.h"
#include "typeset/codes/attribute_encoder.h"
#include "typeset/fonts/font_registry.h"
#include "typeset/support/typeset_page.h"
#include "typeset/typesetter.h"

namespace {

using namespace rich_text;
using title_builder::kBlue;
using title_builder::kRed;

// Has a word with an apostrophe, numbers with signs and a bracketed remark, which must not be torn
// apart at line ends.
constexpr const char* kEnglish =
    "Typesetting is the composition of text by arranging characters in lines. A justified paragraph "
    "distributes its slack among the spaces (never more than it must), and hyphenation keeps narrow columns "
    "even. It doesn't break 12,345.67 or $5, and AVAILABLE pairs are kerned.";
// Brackets, quotes, dashes and pairs of marks stand close together here, next to Latin letters and
// digits, so that both the break rules and the squeezing of punctuation get work.
constexpr const char* kChinese =
    "排版是把文字、图形安排在版面上的工作。行首不能出现句号、逗号和后括号（如此处）；行尾不能是前引号。"
    "“标点挤压”让版面匀称：中文与Latin字母、2024年的数字之间留有空隙……《说文》曰：「文，错画也。」";

// Records are written word by word here, so that no encoder of ours stands between a record and what
// is expected of it.
constexpr DeviceColor kRedInk = 0xFF0000, kGreenInk = 0x00FF00, kBlueInk = 0x0000FF, kCyanInk = 0x00FFFF,
                      kYellowInk = 0xFFFF00;

// Colour slot `slot` takes entry `index` of the standard colours.
Text StandardColour(char16_t index, int slot = 0) {
    // The slot lies from bit 11 up, above the other bits: slot 4 gives 0x2000 | 0x408 = 0x2408.
    // The record ends with the same tag that opens it.
    const auto word = static_cast<char16_t>(slot << 11 | 0x400 | 8);
    return Text(CodeString{kTagWordAttr, word, index, kTagWordAttr});
}

// A whole record: flags, then the RGB words, then the CMYK words when the flags say there are some.
Text Record(std::initializer_list<char16_t> words, int slot = 0) {
    CodeString codes = {static_cast<char16_t>(slot << 11 | 8)};
    codes += words;
    // The count takes in the flag word added above but neither the tags nor the counts themselves,
    // so four words passed in give 5. It is written at both ends, inside the tags.
    const auto count = static_cast<char16_t>(codes.size());
    return Text(CodeString{kTagCountedAttr, count} + codes + CodeString{count, kTagCountedAttr});
}

// Sets up the real resources, screen and fonts, and offers two ways to draw. Show puts a frame on
// the common sheet and checks that its text fits and leaves ink. Drawn gives a text a surface of
// its own and returns the colours found there. GoogleTest makes a new fixture for each test, so
// the sheet starts afresh.
class Pages : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no page is drawn without its
        // library or screen.
        ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
        ASSERT_NE(gdiInitScreen(), ScreenKind::Failed);
        fontInit();
        txtStartTypesetter();
    }

    // As the player does: by way of the frame's image and mask.
    void Show(const Story& story, const Rect& box,
              std::initializer_list<void (*)(ShapeTxtFRAME&)> options = {}) {
        ShapeTxtFRAME frame(box);
        frame.SetText(story.text);
        SetMargins(frame, 6);
        for (const auto option : options) option(frame);
        // Options have to come before this call, since the image and mask are made from the frame
        // as it stands now.
        const MaskedImage look = frame.CreateMaskBitmaps(EditMarks::Hidden);
        // The mask goes first: AND clears the places of the ink, and OR then lays the image into
        // them. The other way round, OR on the white sheet would leave white and the ink would be
        // lost.
        sheet.device.GetCanvas().Blit(frame.GetInvalidRect(), look.mask, {}, platform::RasterOp::SrcAnd);
        sheet.device.GetCanvas().Blit(frame.GetInvalidRect(), look.image, {}, platform::RasterOp::SrcPaint);
        // Text left over would mean that the box is too small for the story, and the picture would
        // quietly lack its end.
        EXPECT_EQ(frame.frameInfo.Attached()->end.section, TextPosition::kNothingLeft);

        int inked = 0;
        // Four pixels along each edge are left out, so that what lies at the very border doesn't
        // count as ink.
        const Rect text = frame.GetTextRect().Inflated(-4, -4);
        for (int32_t y = text.top; y < text.bottom; ++y) {
            for (int32_t x = text.left; x < text.right; ++x) inked += sheet.At(x, y) != kDeviceWhite;
        }
        // Asks for ink on more than a fiftieth of the area. A box of 500 by 200 has to show over
        // 2000 pixels that aren't white, so a nearly blank page fails even though nobody looks at
        // it.
        EXPECT_GT(inked, text.Width() * text.Height() / 50);
    }

    // The colours of the ink, black and white aside, in a frame of one paragraph at 32 pixels.
    std::set<DeviceColor> Drawn(const Text& text, std::string_view name,
                                EditMarks marks = EditMarks::Hidden) {
        Story story;
        story.Paragraph(text).Size(32);
        ShapeTxtFRAME frame({0, 0, 400, 120});
        frame.SetPenLineType(0);
        frame.SetText(story.text);
        Surface surface({400, 120});
        // Drawn straight in the colour pass, without the image and mask that Show uses, so the
        // pixels are what the device was given.
        frame.Draw(surface.device, DrawPass::Color, marks);
        // Saved before anything is compared, so there is a picture to look at when the colours
        // turn out wrong.
        SaveSheet(std::string("colour_") + std::string(name), surface.bitmap);
        std::set<DeviceColor> colours;
        for (int32_t y = 0; y < surface.bitmap.Height(); ++y) {
            for (int32_t x = 0; x < surface.bitmap.Width(); ++x) {
                const DeviceColor at = surface.At(x, y);
                // Exact values are collected. A blended or slightly wrong shade would turn up as
                // one more member and make the callers' comparison fail.
                if (at != kDeviceWhite && at != kDeviceBlack) colours.insert(at);
            }
        }
        return colours;
    }

    Surface sheet{{900, 640}};
};

TEST_F(Pages, Prose) {
    Story columns;
    columns.Paragraph(Bold("Columns 分栏")).Size(24).Align(LineAlignment::Centred);
    // Columns opens a new section, so the heading above keeps the full width, and Columns(1) below
    // ends the three columns for the lines with tabs.
    columns.Columns(3, 18).Paragraph(kEnglish).LineSpacing(0.25);
    columns.Paragraph(kChinese).FirstIndent(2).LineSpacing(0.25);
    // The chapter number is set flush right at 400 behind a row of dots, and the last piece is
    // lined up by its decimal point at 480. The next paragraph repeats the stops, as they belong
    // to one paragraph.
    columns.Columns(1)
        .Paragraph("Chapter one\t1\t3.25")
        .Tabs({{TabStop::kRight, 400, u'.', Fraction(0.2)}, {u'.', 480}});
    columns.Paragraph("第二章\t128\t112.5").Tabs({{TabStop::kRight, 400, u'.', Fraction(0.2)}, {u'.', 480}});
    Show(columns, {10, 10, 590, 330});

    // The picture stands first in the text and at its left, so the opening lines have to run
    // beside it.
    Story floats(Picture("none.bmp", 2, {70, 50}, ItemPlacement::Wrapped(0), 4) + kChinese);
    floats.Paragraph("A list item that is long enough to wrap.").ListMark(u'●');
    floats.Paragraph(kEnglish).Align(LineAlignment::Left).FirstIndent(-1);
    Show(floats, {600, 10, 890, 330}, {Scrolling});

    Story vertical;
    vertical.Paragraph(Bold("竖排")).Size(24);
    vertical.Paragraph(kChinese).FirstIndent(2);
    // Mixes upright digits, a stacked group, lines, marks and slanted characters in one vertical
    // paragraph, where they have to share the same column.
    vertical
        .Paragraph("第" + Upright("12") + "回" + Stacked(2, "双行夹注，字小一半") + Underlined("专名") +
                   "和" + Styled(StyleBit::WavyUnderline, "书名") + Styled(StyleBit::DotAbove, "着重") +
                   Slanted(15, "倾斜"))
        .Size(24);
    vertical.Paragraph(Zhuyin("注音符號") + Pinyin("拼音") + Annotated("漢字", "かんじ")).Size(30);
    Show(vertical, {10, 340, 440, 630}, {Vertical, Scrolling});

    Story large;
    // The group is long enough to be carried over a line end, with more text after it that has to
    // go on from where it closes.
    large.Paragraph(Text(kChinese) + Stacked(2, "双行夹注可以跨行，各行长短相当。") + "完。").Size(20);
    large.Paragraph(kEnglish).Fonts(kHei, kSans).Size(13).LineSpacing(0.2);
    Show(large, {450, 340, 890, 630});
    sheet.Save("typeset_prose");
}

TEST_F(Pages, Ornaments) {
    Story story;
    // The same two paragraphs are set at both sizes, so that lines and marks can be compared
    // between small and large text.
    for (const int32_t size : {16, 32}) {
        Text marks;
        // Each bit gets its own two characters and a plain space after them, which keeps
        // neighbouring decorations apart in the picture.
        for (const int bit : {0, 1, 3, 4, 6, 9, 14, 17, 20, 22, 23, 25})
            marks = marks + Styled(StyleBit(bit), "字a") + " ";
        story.Paragraph(marks).Size(size);
        story
            .Paragraph(Colored(kRed, "red ") + Hot(1, Colored(kBlue, Underlined("hot text"))) + " " +
                       Italic("italic ") + Slanted(15, "slant 斜体 ") + "x" + Superscript("2") + " H" +
                       Subscript("2") + "O " + Widened(1.5, "宽W") + Widened(0.6, "窄N ") +
                       Spaced(0.3, "spaced") + Sized(1.5, "大"))
            .Size(size);
    }
    Text effects;
    // The ten numbered effects go into one paragraph, so they share its size, fonts and ink and
    // differ in the effect alone.
    for (int effect = 1; effect <= 10; ++effect)
        effects = effects + WithEffect(StandardEffect(effect), "永A");
    story.Paragraph(effects).Size(36).Fonts(kHei, kSerifBold).Ink({0, 90, 160});
    story.Paragraph(Pinyin("床前明月光，疑是地上霜。音乐使人快乐，银行在长江边。")).Size(30);
    story.Paragraph(Zhuyin("舉頭望明月，低頭思故鄉。") + Zhuyin("小學的書", AnnotationKind::ZhuyinAbove))
        .Size(36);
    story
        .Paragraph(Annotated("東京", "とうきょう") + "の" +
                   Annotated("北京大学", "Peking University", "ペキン") + "与" + ReadAs("cháng", "长") + "城")
        .Size(28);
    story
        .Paragraph("方程" + Formula("ax^2+bx+c=0") + "的根是" + Formula("\\frac{-b\\pm\\sqrt{b^2-4ac}}{2a}") +
                   "，且" + DisplayFormula("\\sum_{i=1}^{n}i=\\frac{n(n+1)}{2}"))
        .Size(20);
    Show(story, {10, 10, 890, 630});
    sheet.Save("typeset_ornaments");
}

TEST_F(Pages, EveryRoadShowsTheColourThatTheRecordStates) {
    // The name serves both the saved picture and the failure message. The expected set leaves out
    // black and white, because Drawn drops them.
    struct Case {
        const char* name;
        Text text;
        std::set<DeviceColor> expected;
    };
    // The two kinds of record round differently at the half: 0x8000 as an RGB word comes out as
    // 0x80, while half magenta leaves 0x7F of green. Where a case underlines spaces, no letter
    // carries the colour, so finding it proves that the line does.
    const Case cases[] = {
        {"standard_red", StandardColour(3) + "Hx", {kRedInk}},
        {"standard_blue", StandardColour(5) + "Hx", {kBlueInk}},
        {"standard_cyan", StandardColour(6) + "Hx", {kCyanInk}},
        {"ink_only_cyan", StandardColour(19) + "Hx", {kCyanInk}},
        {"ink_only_yellow", StandardColour(21) + "Hx", {kYellowInk}},
        {"rgb_record", Record({0x0000, 0xFFFF, 0x8000, 0x0000}) + "Hx", {0xFF8000}},
        // No RGB words: cyan 0, magenta half, yellow full, no black.
        {"cmyk_record", Record({0x0100, 0x0000, 0x8000, 0xFFFF, 0x0000}) + "Hx", {0xFF7F00}},
        {"chinese", StandardColour(3) + "中文", {kRedInk}},
        // The lines and marks are all that is coloured.
        {"underline", "H" + StandardColour(3) + Underlined("    ") + StandardColour(0) + "H", {kRedInk}},
        {"wavy_line",
         "H" + StandardColour(5) + Styled(StyleBit::WavyUnderline, "    ") + StandardColour(0) + "H",
         {kBlueInk}},
        {"emphasis_marks",
         StandardColour(3) + Styled(StyleBit::DotAbove, "中") + Styled(StyleBit::Ring, "文"),
         {kRedInk}},
        {"hot_text", Hot(1, StandardColour(5) + Underlined("link")), {kBlueInk}},
        {"formula", StandardColour(3) + Formula("\\sqrt{x}+\\frac{1}{y}"), {kRedInk}},
        {"stacked_item", StandardColour(5) + Stacked(2, "ab cd"), {kBlueInk}},
        {"upright_item", StandardColour(5) + Upright("12"), {kBlueInk}},
        // Slot 4 is the colour of the readings; the characters keep theirs.
        {"reading", StandardColour(3, 4) + Pinyin("中文"), {kRedInk}},
        // Outlined letters: the outline in colour 0, the inside in colour 1.
        {"outline",
         WithEffect(StandardEffect(3), StandardColour(3) + StandardColour(5, 1) + "HO"),
         {kRedInk, kBlueInk}},
        // A shadow in colour 2 behind letters in colour 0.
        {"shadow",
         WithEffect(StandardEffect(4), StandardColour(4) + StandardColour(3, 2) + "HO"),
         {kGreenInk, kRedInk}},
    };
    // The sets must be equal, so a missing colour fails as much as an extra one.
    for (const Case& test : cases) EXPECT_EQ(Drawn(test.text, test.name), test.expected) << test.name;

    // The line-end mark's colour is given packed as records are: red 0xFF, green and blue 0x40.
    EXPECT_EQ(Drawn("Hx", "line_end_mark", EditMarks::Shown), std::set<DeviceColor>{0xFF4040});
}

// FreeType's one-bit glyphs of a source font, set side by side on their advances from `pen`, a point of
// the baseline; mirrored glyphs are turned over within their advances. Returns where the next would go.
int32_t FreeTypeText(Surface& surface, FT_Face face, int32_t size, Point pen, std::u16string_view text,
                     DeviceColor color, bool mirrored = false) {
    // A width of 0 means the same as the height. The size stays with the face, so it is set anew
    // on each call.
    FT_Set_Pixel_Sizes(face, 0, size);
    for (const char16_t code : text) {
        // The mono target gives one bit for each pixel and so no shades of grey, which the count
        // of colours in the test below relies on. A character that can't be loaded is passed over
        // without moving the pen.
        if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlotRec& glyph = *face->glyph;
        // FreeType counts advances in 64ths of a pixel; the shift drops the fraction.
        const int32_t advance = static_cast<int32_t>(glyph.advance.x >> 6);
        for (int32_t y = 0; y < static_cast<int32_t>(glyph.bitmap.rows); ++y) {
            for (int32_t x = 0; x < static_cast<int32_t>(glyph.bitmap.width); ++x) {
                // Pixels are packed eight to a byte from the highest bit down, and pitch is the
                // length of a row in bytes. For x = 10 that is byte 1 of the row and the bit 0x80
                // >> 2 = 0x20.
                if (!(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x / 8] & 0x80 >> x % 8)) continue;
                const int32_t column = glyph.bitmap_left + x;
                // Turning over keeps the glyph within its advance: with an advance of 10, column 2
                // goes to 7. bitmap_top counts upwards from the baseline, so it is subtracted to
                // get a y that grows downwards.
                const Point at = pen + Point{mirrored ? advance - 1 - column : column, y - glyph.bitmap_top};
                surface.device.GetCanvas().FillRect(Rect::At(at, {1, 1}), platform::Color::FromRgb(color));
            }
        }
        pen.x += advance;
    }
    return pen.x;
}

// Coloured, mirrored and formula text at 12 to 48 pixels, and under each line the same drawn by FreeType
// from the fonts that it is set in: the records' colours, glyphs turned over in their own cells, and
// superscripts set past the ink of their letters.
TEST_F(Pages, ColouredMirroredAndFormulaTextBesideFreeType) {
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face serif, italic;
    ASSERT_EQ(FT_New_Face(library, SOURCE_FONTS "/liberation/LiberationSerif-Regular.ttf", 0, &serif), 0);
    ASSERT_EQ(FT_New_Face(library, SOURCE_FONTS "/liberation/LiberationSerif-Italic.ttf", 0, &italic), 0);
    // Switches the slant attribute on before the text and back to 0 after it, so that the "ab "
    // that follows is set the normal way round.
    const auto mirrored = [](const Text& text) {
        return Text(txtEncodeAttr(AttrKind::Slant, 1)) + text + Text(txtEncodeAttr(AttrKind::Slant, 0));
    };
    Surface page({900, 960});
    int32_t top = 4;
    // A size takes four times its height on the page. The seven add up to 192, so the last block
    // ends at 4 + 768, well within the 960.
    for (const int32_t size : {12, 16, 20, 24, 32, 40, 48}) {
        Story story;
        story
            .Paragraph(StandardColour(3) + "Red " + StandardColour(5) + "Blue " + StandardColour(21) +
                       "Ink " + StandardColour(0) + "ab" + mirrored("bdR") + "ab " + Formula("x^2i^2f^2a^2"))
            .Size(size)
            .Align(LineAlignment::Left);
        // The frame covers the upper half of the block, two sizes high, and leaves the lower half
        // to FreeType.
        ShapeTxtFRAME frame(Rect::At({0, top}, {page.bitmap.Width(), size * 2}));
        frame.SetPenLineType(0);
        frame.SetText(story.text);
        frame.Draw(page.device, DrawPass::Color, EditMarks::Hidden);

        // The baseline lies three sizes down, within the lower half. The pieces below have to
        // follow the order of the paragraph above, since each starts where the one before it
        // ended.
        Point pen{4, top + size * 3};
        pen.x = FreeTypeText(page, serif, size, pen, u"Red ", kRedInk);
        pen.x = FreeTypeText(page, serif, size, pen, u"Blue ", kBlueInk);
        pen.x = FreeTypeText(page, serif, size, pen, u"Ink ", kYellowInk);
        pen.x = FreeTypeText(page, serif, size, pen, u"ab", kDeviceBlack);
        pen.x = FreeTypeText(page, serif, size, pen, u"bdR", kDeviceBlack, true);
        pen.x = FreeTypeText(page, serif, size, pen, u"ab ", kDeviceBlack);
        for (const char16_t letter : std::u16string_view(u"xifa")) {
            // The returned position is dropped on purpose: the exponent is placed from the ink of
            // the letter, not from its advance, and a slanted f can reach past its own.
            FreeTypeText(page, italic, size, pen, {&letter, 1}, kDeviceBlack);
            // The slot holds the glyph loaded last from this face, so it is read right after the
            // letter. Drawing the 2 doesn't touch it, as that comes from the other face.
            const FT_Glyph_Metrics& metrics = italic->glyph->metrics;
            // Metrics are in 64ths too. Adding 63 rounds up to the next whole pixel, so 130
            // becomes 3 and the exponent doesn't touch the letter.
            const int32_t inkRight =
                pen.x + static_cast<int32_t>((metrics.horiBearingX + metrics.width + 63) / 64);
            // At size 40 the exponent is 20 high, starts 5 past the ink and stands 16 above the
            // baseline. The next letter goes on after it.
            pen.x = FreeTypeText(page, serif, size / 2, {inkRight + size / 8, pen.y - size * 2 / 5}, u"2",
                                 kDeviceBlack);
        }
        top += size * 4;
    }
    // Faces belong to their library, so they are given back before it is closed.
    FT_Done_Face(serif);
    FT_Done_Face(italic);
    FT_Done_FreeType(library);
    page.Save("typeset_beside_freetype");

    std::set<DeviceColor> colours;
    for (int32_t y = 0; y < page.bitmap.Height(); ++y) {
        for (int32_t x = 0; x < page.bitmap.Width(); ++x) colours.insert(page.At(x, y));
    }
    // Both halves are taken together here: all five colours must occur on the page and no other.
    // How well the glyphs match is left to whoever looks at the saved picture.
    EXPECT_EQ(colours, (std::set<DeviceColor>{kDeviceWhite, kDeviceBlack, kRedInk, kBlueInk, kYellowInk}));
}

}  // namespace
