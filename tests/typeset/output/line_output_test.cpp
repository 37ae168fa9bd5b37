/*
 * Draws small pages and looks at what reaches the device. Lines, marks and boxes are checked by
 * the pixels they leave, through BoxOf and Drawn; characters are noted by a recorder, so their
 * fonts, colours and places are read from the noted glyphs. OwnContext goes round the page's own
 * drawing to change settings of the output context first.
 */
#include "typeset/output/line_output.h"

#include <gtest/gtest.h>

#include "typeset/codes/attribute_encoder.h"
#include "typeset/support/typeset_page.h"

namespace {

using namespace rich_text;

// Around all pixels of that colour. Characters are only noted, so they leave none.
Rect BoxOf(const Surface& surface, DeviceColor color = kDeviceBlack) {
    // Grows from nothing by one-pixel boxes, so right and bottom lie one past the last pixel, and
    // a colour that doesn't occur gives an empty box.
    Rect box;
    for (int32_t y = 0; y < 120; ++y) {
        for (int32_t x = 0; x < 120; ++x) {
            if (surface.At(x, y) == color) box = box.United(Rect::At({x, y}, {1, 1}));
        }
    }
    return box;
}

Rect Drawn(const Text& text, bool vertical = false, DeviceColor color = kDeviceBlack) {
    TypesetPage page(text, 96);
    if (vertical) Vertical(page.frame);
    page.Draw();
    return BoxOf(page.surface, color);
}

TEST(Decorations, RunAlongTheirTextAtTheirHeight) {
    // One unbroken line runs from b at 10 to the end of c at 26, across the change of font. It
    // covers the end pixel too, hence 27.
    EXPECT_EQ(Drawn("a" + Underlined("b" + Bold("c")) + "d"), (Rect{10, 20, 27, 21}));
    EXPECT_EQ(Drawn(Styled(StyleBit::StrikeThrough, "一")), (Rect{2, 12, 19, 13}));
    EXPECT_EQ(Drawn(Styled(StyleBit::Overline, "一")), (Rect{2, 4, 19, 5}));
    EXPECT_EQ(Drawn(Underlined("a" + Colored(title_builder::kRed, "b")), false, 0xFF0000),
              (Rect{10, 20, 19, 21}));

    EXPECT_EQ(Drawn(Underlined("一"), true), (Rect{79, 2, 80, 19}));
    EXPECT_EQ(Drawn(Styled(StyleBit::SecondUnderline, "一"), true).left, 96) << "it changes sides";
}

TEST(Decorations, WavesEndWithTheirTextAtAnySize) {
    for (const double scale : {0.5, 1.0, 3.0}) {
        const Rect wave = Drawn(Styled(StyleBit::WavyUnderline, Sized(scale, "abc")));
        // Three letters of 8 make 24 pixels at scale 1. At a tenth of the size the text is too
        // short for a wave and none is drawn.
        EXPECT_NEAR(wave.Width(), 24 * scale, 2);
        EXPECT_GT(wave.Height(), 1);
    }
    EXPECT_TRUE(Drawn(Styled(StyleBit::WavyUnderline, Sized(0.1, "一二"))).Empty());
}

TEST(EmphasisMarks, StandAtCharactersButNotAtSpaces) {
    // The box is a single mark, 3 pixels wide, about the middle of 一 at 18. A mark at either space
    // would widen it.
    EXPECT_EQ(Drawn(Styled(StyleBit::DotBelow, " 一\u3000")), (Rect{17, 20, 20, 23}));
    EXPECT_EQ(Drawn(Styled(StyleBit::Ring, "一")).Center(), (Point{10, 23}));
    EXPECT_GT(Drawn(Styled(StyleBit::Triangle, "一"), true).left, 95);
}

TEST(TextState, ReachesTheDevice) {
    const Text fitted = txtEncodeEffect(txtStandardEffect(StandardEffect::GradedSolid).code, 0, true) + u"d";
    const Text named = txtEncodeColor({ColorRecordFlag::Spot, {12}}) + u"e";
    Story story;
    story
        .Paragraph(Colored({1, 2, 3}, "a") + Widened(0.5, Bold("b")) +
                   WithEffect(StandardEffect::Shadow, "c") + fitted + named)
        .Size(40);
    TypesetPage page(story, 200);
    EXPECT_EQ(page.Glyph(u'a').font.textColors[0], 0x010203u);
    EXPECT_EQ(page.Glyph(u'a').font.punctStyle, 5);
    EXPECT_EQ(page.Glyph(u'b').font.fontKey, kSerifBold);
    EXPECT_EQ(page.Glyph(u'b').font.charWidth, 20);
    EXPECT_EQ(page.Glyph(u'c').font.effectOffset, (Point{2 * 256, 2 * 256}));
    EXPECT_EQ(page.Glyph(u'c').font.textColors[2], 0x808080u);
    EXPECT_EQ(page.Glyph(u'd').font.charHeight, 34) << "40 * 40 / (40 + 6)";
    EXPECT_EQ(page.Glyph(u'e').font.textColors[0], 0x00FF00u);
    // The mask pass wants shape without colour, so all four colours must be zero whatever the text
    // asked for.
    for (const DrawnGlyph& glyph : page.Draw(DrawPass::Mask)) {
        EXPECT_EQ(glyph.font.textColors, (std::array<uint32_t, 4>{}));
    }
}

TEST(LineOutput, SkippedLinesStillPassOnTheirAttributes) {
    TypesetPage page(Colored({9, 9, 9}, "a\nb\nc\nd"), 96);
    // The colour is set once, before a, and d is the first line left to draw. Skipped lines
    // therefore have to be read for their attributes even though nothing of them is drawn.
    txtScrollLines(page.frame, 3);
    const auto glyphs = page.Draw(DrawPass::Color, EditMarks::Shown);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].font.textColors[0], 0x090909u);
    EXPECT_EQ(glyphs[1].code, u'¶');
    EXPECT_EQ(glyphs[1].at, (Point{10, 4}));
}

class OwnContext : public testing::Test {
protected:
    // Draws the page's lines through a context of the test's own.
    void Draw(TypesetPage& page, const std::function<void(TxtOutputCONTEXT&)>& setUp) {
        // setUp runs between building the context and drawing, so its changes hold for the whole
        // frame. Drawing has to undo any transform it put on the device.
        GlyphRecorder device{platform::Canvas(page.surface.bitmap)};
        TxtOutputCONTEXT context{device, txtDocumentFormats(), page.frame.Plane(), page.frame.PixelBox()};
        setUp(context);
        txtDrawFrame(context, *page.frame.Lines(), *page.frame.frameInfo.Text());
        EXPECT_FALSE(device.HasTransform());
    }
};

TEST_F(OwnContext, SmallTextIsGreekedAndAddedSpacingShown) {
    TypesetPage greeked("ab" + Slanted(15, " "), 96);
    // The limit includes its own value: text of 16 pixels is already greyed. The slanted space
    // adds nothing to the box.
    Draw(greeked, [](TxtOutputCONTEXT& context) { context.GreekLimit = 16; });
    EXPECT_EQ(BoxOf(greeked.surface, 0xC0C0C0), (Rect{2, 4, 18, 20}));

    TypesetPage spread("一二三", 40);
    Draw(spread, [](TxtOutputCONTEXT& context) { context.ShowFlags = ShowFlag::AddedSpacing; });
    // Two characters fill 32 of the 40 pixels, and the 8 that were added between them, from 18 to
    // 26, are what is shown.
    EXPECT_EQ(BoxOf(spread.surface, 0xE0E0E0), (Rect{18, 4, 26, 20}));
}

TEST_F(OwnContext, AnInlineDrawingIsScaledIntoItsPlace) {
    TypesetPage page("一" + Text(InlineObjectTag().Encode()) + "二", 96);
    auto drawing = std::make_unique<TxtInlineGMF>();
    drawing->size = {20, 10};
    drawing->margins = {3, 0, 5, 0};
    drawing->source = {100, 100, 300, 200};
    page.frame.frameInfo.Text()->sections[0].paragraphs[0].SetObjectAt(1, std::move(drawing));
    Draw(page, [](TxtOutputCONTEXT& context) {
        // The callback draws in the drawing's own coordinates, from (100, 100) to (300, 200). The
        // transform set around it takes that down to 20 by 10 at 18 + 3 = 21, past the left
        // margin. The right margin of 5 then puts 二 at 46.
        context.drawInlineDrawing = [&context](const TxtInlineGMF& drawn) {
            context.Device.DrawLine(drawn.source.TopLeft(), drawn.source.BottomRight(), {kHairlineWidth});
        };
    });
    EXPECT_EQ(BoxOf(page.surface), (Rect{21, 4, 42, 15}));
    EXPECT_EQ(page.At(u'二').x, 46);
}

TEST(Pictures, ThatAreMissingLeaveAGreyBox) {
    const Text picture = Picture("none.bmp", 2, {20, 30}, {}, 3);
    // The margin of 3 moves the box in from (18, 4). In vertical text it keeps its 20 by 30 and
    // isn't turned.
    EXPECT_EQ(Drawn("一" + picture, false, 0xC0C0C0), (Rect{21, 7, 41, 37}));
    EXPECT_EQ(Drawn("一" + picture, true, 0xC0C0C0), (Rect{73, 21, 93, 51}));
}

}  // namespace
