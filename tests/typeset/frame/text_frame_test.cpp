/*
 * Follows a text frame from loading to scrolling: its text, its hot texts, copies, edits, hit
 * tests and scroll bar. Most tests build a TypesetPage, change its frame and read the rows or line
 * records back, so what they compare is the finished layout. Storing is tested by writing a frame
 * to bytes and reading them into another that already holds something else. Several tests run
 * horizontally and vertically, since the scroll bar and hit tests swap their axes.
 */
#include <gtest/gtest.h>

#include "platform/files/path.h"
#include "support/files.h"
#include "typeset/format/doc_info.h"
#include "typeset/frame/text_edit.h"
#include "typeset/output/line_walk.h"
#include "typeset/support/typeset_page.h"
#include "typeset/typesetter.h"

namespace {

using namespace rich_text;

TEST(TextFrame, TheReferenceTitleLoadsInFull) {
    const FixedMetrics metrics;
    // The classes have to be installed before the document is opened, as its objects are read as
    // instances of them.
    InstallTypesetClasses();
    VelmoraDoc document;
    ASSERT_TRUE(document.OpenRuntimeFile(platform::SystemPath(FixturePath("titles/tour.kxr").string())));
    const PageNODE* words = document.FindPage("Words");
    ASSERT_NE(words->FindSubPage("Note"), nullptr);
    ShapeTxtFRAME& frame = *static_cast<ShapeTxtFRAME*>(words->FindChild("story")->GetDrawOBJ());

    const auto& paragraphs = frame.frameInfo.Text()->sections.at(0).paragraphs;
    EXPECT_EQ(txtCollectPlainText(paragraphs.at(0).Text()), u"Hello, 世界。");
    EXPECT_EQ(txtCollectPlainText(paragraphs.at(1).Text()), u"Open the note");
    EXPECT_TRUE(frame.HasHotText());

    // A point 20 along and 36 down from the inner corner of the margins, which falls into the
    // second line.
    const Point secondLine =
        frame.PixelBox().TopLeft() + Point{20 + frame.frameInfo.marginLeft, 36 + frame.frameInfo.marginTop};
    const HotTXT* hotText = frame.GetHitHotText(secondLine);
    ASSERT_NE(hotText, nullptr);
    EXPECT_EQ(hotText->id, 7);
    EXPECT_EQ(hotText->feedback->linkScript->GetPropString("PageName"), "Note");
}

TEST(TextFrame, IsStoredWithTheHotTextsThatItsTextMarks) {
    InstallTypesetClasses();
    Story story(Hot(1, "a"));
    story.Columns(1).Paragraph(Hot(3, "b"));
    TypesetPage page(story, 96);
    // Id 2 is given an action although no text is marked with it, so it must be missing after
    // storing.
    for (const int32_t id : {1, 2, 3}) OnHotText(page.frame, id, title_builder::Program("Beep"));
    page.Draw();
    ByteWriter bytes;
    ScriptARCHIVE storing(bytes);
    page.frame.Serialize(storing);

    TypesetPage loaded("other", 10);
    // Gives the target a layout of its own first; the rows checked below prove that loading
    // replaces it.
    loaded.Draw();
    ByteReader reader(bytes.View());
    ScriptARCHIVE loading(reader);
    loaded.frame.Serialize(loading);
    // Reading has to use up exactly the bytes that were written, or whatever is stored after a
    // frame would be read from the wrong place.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(loaded.DrawnRows(), (Rows{"a", "b"}));
    ASSERT_EQ(loaded.frame.hotTxtArray.size(), 2u);
    EXPECT_EQ(loaded.frame.hotTxtArray[1].id, 3);
}

TEST(TextFrame, WithoutItsTextFlagKeepsNoText) {
    TypesetPage page("abc", 96);
    // The value lacks the bit 0x100 that 0x103 has below. Setting that bit again later does not
    // bring the text back.
    page.frame.SetPropInt("FrameFlag", 3);
    EXPECT_EQ(page.DrawnRows(), Rows{});
    ByteWriter bytes;
    ScriptARCHIVE storing(bytes);
    page.frame.Serialize(storing);

    TypesetPage loaded("other", 96);
    ByteReader reader(bytes.View());
    ScriptARCHIVE loading(reader);
    loaded.frame.Serialize(loading);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(loaded.frame.frameInfo.Text(), nullptr);
    loaded.frame.SetPropInt("FrameFlag", 0x103);
    EXPECT_EQ(loaded.DrawnRows(), Rows{});
}

TEST(TextFrame, ACopyHasItsOwnTextAndFollowsItsOwnShape) {
    TypesetPage page("一二三四", 64);
    page.Draw();
    TypesetPage copy("other", 10);
    copy.frame.Copy(page.frame);
    copy.frame.frameInfo.Text()->sections[0].paragraphs[0].Append(u"五");
    // A width of 64 holds four characters of 16, so the added fifth one starts a new row. With a
    // right margin of 32 only two fit.
    EXPECT_EQ(copy.DrawnRows(), (Rows{"一二三四", "五"}));
    copy.frame.SetPropInt("MarginRight", 32);
    EXPECT_EQ(copy.DrawnRows(), (Rows{"一二", "三四", "五"}));
    // The page keeps its row after the copy's text and margin were changed, so the two share
    // neither.
    EXPECT_EQ(page.DrawnRows(), Rows{"一二三四"});

    // Copying a frame without text also takes away the text that was there.
    copy.frame.Copy(ShapeTxtFRAME({0, 0, 50, 50}));
    EXPECT_EQ(copy.DrawnRows(), Rows{});
}

TEST(TextFrame, AnEditMarksItsLinesAndSaysWhereLayoutHasToResume) {
    Story story;
    story.Paragraph("head").Set(SmallField::KeepWithNext, 1);
    story.Paragraph("one\ntwo three\nfour");
    TypesetPage page(story, 96);
    page.Draw();
    FrameTxtINFO& info = *page.frame.frameInfo.Attached();
    // Positions count sections from 1 and paragraphs from 0. Offset 14 is the f of four, after the
    // two earlier line ends.
    info.end = {1, 1, 14};
    info.text->sections[0].paragraphs[1].ReplaceCodes(10, 1, u"xyz");

    // One code was replaced by three, so the end moves from 14 to 16. The first paragraph is kept
    // with the next, so layout has to go back to its start although the edit lies in the second.
    EXPECT_EQ(txtTypesetRange(info, {{1, 1, 10}, 1, 3}), (TextPosition{1, 0, 0}));
    EXPECT_EQ(info.end, (TextPosition{1, 1, 16}));
    const auto lines = page.Records();
    EXPECT_FALSE(lines[1].flags.Has(LineFlag::Changed));
    EXPECT_TRUE(lines[2].flags.HasAll({LineFlag::Changed, LineFlag::ToRepaint}));
    EXPECT_EQ(page.DrawnRows(), (Rows{"head", "one", "two thxyzee", "four"}));

    info.text->sections[0].paragraphs[0].SetPrefix({});
    // With the prefix of the first paragraph reset, layout can resume within the edited paragraph,
    // at the word that was changed.
    EXPECT_EQ(txtTypesetRange(info, {{1, 1, 10}, 3, 3}), (TextPosition{1, 1, 8}));
}

TEST(HotText, IsHitWhereItIsDrawn) {
    for (const bool vertical : {false, true}) {
        TypesetPage page(Story("甲\n一" + Hot(7, "二三") + "四\n" + Hot(8, "五")), 96, 100);
        if (vertical) Vertical(page.frame);
        page.Draw();
        // The frame is moved and scrolled after it was laid out, and the hits have to follow both.
        page.frame.Offset({150, 70});
        txtScrollLines(page.frame, 1);

        // Gives the id at a point relative to a character's corner: -1 is text without a hot text
        // and -2 is no hit at all. In vertical text the distance across the line is counted from
        // the right edge, hence 15 - across.
        const auto idAt = [&](char16_t code, int32_t along, int32_t across = 8) {
            const auto hit = page.frame.HitTestHotText(
                page.At(code) + (vertical ? Point{15 - across, along} : Point{along, across}));
            return hit ? hit->hotTextId : -2;
        };
        EXPECT_EQ(idAt(u'一', 15), -1);
        EXPECT_EQ(idAt(u'二', 0), 7);
        EXPECT_EQ(idAt(u'三', 15), 7);
        EXPECT_EQ(idAt(u'四', 0), -1);
        EXPECT_EQ(idAt(u'五', 0, -4), 8) << "lines share the space between them";
        EXPECT_EQ(idAt(u'五', 0, -5), -1);
        EXPECT_EQ(idAt(u'五', 16), -2);
        EXPECT_EQ(idAt(u'一', 0, -12), -2) << "the line there is scrolled out";
    }
}

TEST(HotText, TheNearestPositionIsFoundOnRequest) {
    TypesetPage page("abc\nde", 96);
    EXPECT_EQ(page.frame.HitTestHotText({13, 8})->position, (TextPosition{1, 0, 1}));
    EXPECT_EQ(page.frame.HitTestHotText({14, 8})->position, (TextPosition{1, 0, 2}));
    // The point lies far below the last line; with true as the second argument it still gives a
    // position, the end of the text.
    EXPECT_EQ(page.frame.HitTestHotText({90, 300}, true)->position, (TextPosition{1, 0, 6}));

    const ParaGRAPH& paragraph = page.frame.frameInfo.Text()->sections.at(0).paragraphs.at(0);
    const auto lines = page.Records();
    // The second line starts at offset 4, so offset 5 is one character of 8 in. An offset beyond
    // the line, 9, stops at its end, 16.
    for (const auto& [line, offset, x] : {std::tuple{0, 0, 0}, {0, 2, 16}, {1, 5, 8}, {1, 9, 16}})
        EXPECT_EQ(txtCodeOffsetToX(txtDocumentFormats(), paragraph, lines.at(line), offset, false), x);
}

TEST(ScrollBar, HasItsPartsWhereTheFrameIsLargeEnough) {
    ShapeTxtFRAME frame({10, 20, 110, 173});
    Scrolling(frame);
    frame.totalLines = 11;
    frame.startLine = 5;
    const ScrollParts parts = frame.GetScrollParts().value();
    EXPECT_EQ(parts.bar, (Rect{93, 20, 110, 174}));
    EXPECT_EQ(parts.thumb, (Rect{93, 88, 110, 106}));
    EXPECT_EQ(parts.backPage, (Rect{93, 38, 110, 88}));
    EXPECT_EQ(parts.forwardArrow, (Rect{93, 156, 110, 174}));
    EXPECT_EQ(frame.GetTextRect().right, 92);
    for (const auto& [y, line] : {std::pair{0, 0}, {97, 5}, {500, 11}})
        EXPECT_EQ(frame.ThumbToLine({0, y}), line);

    // The bar of vertical text lies at the bottom and runs from right to left, so the smallest x
    // now stands for the end.
    Vertical(frame);
    EXPECT_EQ(frame.GetScrollParts()->backArrow, (Rect{92, 155, 110, 173}));
    EXPECT_EQ(frame.GetScrollParts()->thumb, (Rect{51, 155, 69, 173}));
    EXPECT_EQ(frame.ThumbToLine({0, 0}), 11);

    // Too narrow for a bar, the frame has no scroll parts and its text keeps the full width.
    ShapeTxtFRAME narrow({0, 0, 40, 100});
    Scrolling(narrow);
    EXPECT_FALSE(narrow.GetScrollParts());
    EXPECT_EQ(narrow.GetTextRect().right, 40);
}

TEST(Scrolling, GoesByLinesAndPagesAndOutlivesALayout) {
    TypesetPage page(Story("0\n1\n2\n3\n4\n5\n6\n7"), 96, 70);
    ShapeTxtFRAME& frame = page.frame;
    EXPECT_FALSE(txtScrollLines(frame, -1));
    EXPECT_EQ(txtPageDownLine(frame), 3);
    EXPECT_TRUE(txtScrollLines(frame, 6));
    EXPECT_EQ(txtPageDownLine(frame), 7);
    EXPECT_EQ(txtPageUpLine(frame), 3);

    txtInvalidateFrame(frame);
    // The start line outlives the new layout, so 6 is still in the top row.
    EXPECT_EQ(page.At(u'6').y, 4);
    EXPECT_TRUE(txtScrollLines(frame, INT32_MAX));
    EXPECT_EQ(frame.startLine, 7);
    // With true the number is the line itself and not a step.
    EXPECT_TRUE(txtScrollLines(frame, 0, true));
    EXPECT_EQ(page.At(u'0').y, 4);
}

}  // namespace
