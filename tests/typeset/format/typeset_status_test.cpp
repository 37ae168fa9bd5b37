/*
 * Checks how the formatting in force at a point of the text is worked out. A named paragraph
 * format comes first, the paragraph's prefix changes it, and codes in the text change the result
 * again. The fixture's With follows this path and returns the state it reaches, using the formats
 * that a test may have altered beforehand. The last test goes the other way and derives codes from
 * two states.
 */
#include "typeset/format/typeset_status.h"

#include <gtest/gtest.h>

#include "platform/resources/resource_library.h"
#include "typeset/codes/attribute_encoder.h"
#include "typeset/format/doc_info.h"
#include "typeset/text/paragraph.h"

namespace {

class Status : public testing::Test {
protected:
    // The prefix gives the values that inherit markers return to, while the codes act as changes
    // inside the text. Tests that alter formats must do so before this call.
    TypesetSTATUS With(const CodeString& prefix, const CodeString& codes = {}, uint32_t formatId = 1) {
        ParaGRAPH paragraph(formatId);
        paragraph.SetPrefix(prefix);
        TypesetSTATUS state(paragraph, formats, false);
        state.ApplyCodesInRange(codes);
        return state;
    }

    CorvinDocINFO formats;
    const ColorRECORD red = txtStandardColor(StandardColor::Red);
};

TEST(DocumentFormats, HaveTheBuiltInNamesAndColours) {
    ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
    CorvinDocINFO formats;
    EXPECT_EQ(formats.paraFormats.FindByName(u"BODY")->id, 1u);
    EXPECT_EQ(formats.presetStyles.FindById(1)->codes, (CodeString{9, 131, 0x4000, 0, 0x80, 9}));
    EXPECT_EQ(formats.textFormats.AddWithNewId().id, 10u);
    // The next free id follows the one just handed out.
    EXPECT_EQ(formats.textFormats.NextFreeId(), 11u);

    EXPECT_EQ(formats.GetColorName(11), "Red");
    // Colour 5 is not in the table, so its name is empty and its colour falls back to black.
    EXPECT_EQ(formats.GetColorName(5), "");
    EXPECT_EQ(formats.FindColor(11), txtStandardColor(StandardColor::Red));
    EXPECT_EQ(formats.FindColor(5), txtStandardColor(StandardColor::Black));
    // 2 is granted as asked, while 10 leads to the new number 17.
    EXPECT_EQ(formats.NewColorId(10), 17u);
    EXPECT_EQ(formats.NewColorId(2), 2u);
}

TEST_F(Status, RecordsAdaptTheNamedFormat) {
    // Marks format 0, so that the check below can tell that the unknown id 7 fell back to it.
    formats.paraFormats[0].RightIndent = 5;
    const CodeString prefix = {0x081C, 20,     0,     // base size
                               0x0801, 30,     0,     // left indent
                               0x0800, 0x8000, 0,     // first indent: two characters
                               0x0C00, 6,      6, 6,  // a base format, which changes nothing
                               0x0413, 0x005,         // punctuation classes
                               0x0403, 0,             // annotations take no room
                               0x080F, 0x2000, 0,     // least word space
                               0x0815, 40,     0,     // least room
                               0,      6,      2, 100, 0, u'.', 7, 0};
    const TypesetSTATUS state = With(prefix, {}, 7);
    const ParaFORMAT& format = state.Paragraph();
    EXPECT_EQ(format.RightIndent, 5) << "an unknown id is format 0";
    EXPECT_EQ(format.ParaFlags, 0x0050000Fu);
    EXPECT_EQ(format.Start, StartRule::WithRoom);
    EXPECT_EQ(format.FindTabStop(0)->position, 100);
    EXPECT_EQ(format.FindTabStop(0)->leader, u'.');
    // The first line adds two characters of the base size 20 to the left indent: 30 + 2 × 20 = 70.
    EXPECT_EQ(state.FirstLineStart(), 70);
    EXPECT_EQ(state.LineStart(), 30);
    EXPECT_EQ(state.LineSpacing(), 10);
    // The space comes out negated, unlike the plain distances above.
    EXPECT_EQ(state.Current().SpaceMin[kSpacingWord], -0x2000);
    EXPECT_TRUE(state.Font().glyphStyle.Has(GlyphStyle::AlternativePunctuation));
}

TEST_F(Status, InheritMarkersGoBackToTheParagraphsValues) {
    const CodeString prefix = txtEncodeCjkFont(0x38700000) + txtEncodeColor(red) +
                              txtEncodeAttr(AttrKind::HScale, 0x8000) +
                              txtEncodeAttr(AttrKind::CodeConversion, 2);
    // Changes the values set by the prefix, and adds a shadow effect and a face variant, so that
    // the markers have something to undo.
    const CodeString changes = txtEncodeCjkFont(0x50500000) + txtEncodeColor({}) +
                               txtEncodeEffect(0x146, 0, true) + txtEncodeAttr(AttrKind::HScale, 0x2000) +
                               txtEncodeAttr(AttrKind::CodeConversion, 1) +
                               txtEncodeAttr(AttrKind::FaceVariant, 3);
    const TypesetSTATUS changed = With(prefix, changes);
    EXPECT_EQ(changed.Font().faceKey, 0x50500000u);
    // A scale of 0x4000 is the full width of 16, so 0x2000 gives 8 here and the paragraph's 0x8000
    // gives 32 below.
    EXPECT_EQ(changed.CharWidth(), 8);
    EXPECT_EQ(changed.Current().Effect[0].shadowX, 0x333);

    const TypesetSTATUS back = With(
        prefix, changes + CodeString{6, 0x0101, 6, 6, 0xF808, 6, 6, 0x0007, 6, 8, 25, 0, 0, 8, 6, 0x0F10, 6});
    EXPECT_EQ(back.Font().faceKey, 0x38700000u);
    EXPECT_EQ(back.CharWidth(), 32);
    // The conversion goes back to the paragraph's 2, in the upper digit, while the variant 3 set
    // in the text has no marker and stays in the lower one.
    EXPECT_EQ(back.Font().codeStyle, 0x23);
    EXPECT_EQ(back.Current().Effect[0].code, 1u);
    EXPECT_EQ(back.Current().Effect[0].colors[0], red);
    EXPECT_EQ(back.Current().EffectFlags, kKerningOn);
}

TEST_F(Status, SizesPlaceCharactersInTheLine) {
    const TypesetSTATUS small = With({}, txtEncodeAttr(AttrKind::Size, 16384, 0x800000));
    EXPECT_EQ(small.CharHeight(), 8);
    // The offset is what the height leaves of the base size 16: 16 - 8 = 8, and 16 - 32 = -16 for
    // a character taller than the line.
    EXPECT_EQ(small.VerticalOffset(), 8);
    EXPECT_EQ(With(txtEncodeAttr(AttrKind::Size, 16384, 0x2000000)).VerticalOffset(), -16);
    // A size of zero is raised to 1, so a character keeps some height.
    EXPECT_EQ(With({}, txtEncodeAttr(AttrKind::Size, 0, 0)).CharHeight(), 1);
}

TEST_F(Status, AnAnnotationColourStartsFromTheTextsEffect) {
    // Colour slot 5 belongs to the second effect, as its colour 1. Nothing has set that effect
    // yet, so it takes over the code 0x146 of the first before the colour goes in.
    const TextEffect effect = With({}, txtEncodeEffect(0x146) + txtEncodeColor(red, 5)).Current().Effect[1];
    EXPECT_EQ(effect.code, 0x146u);
    EXPECT_EQ(effect.colors[1], red);
}

TEST_F(Status, NamedFormatsDoNotNest) {
    formats.textFormats.Add(20, u"Large").codes = txtEncodeAttr(AttrKind::Size, 0, 0x2000000);
    // Format 1 alone turns the text white. Switching to 20 drops format 1 again, so the red set
    // outside both returns, and the unknown 99 leaves 20 in force. Ending the format brings the
    // height from 32 back to 16.
    const CodeString both =
        txtEncodeColor(red) + txtEncodeCharCode(1) + txtEncodeCharCode(20) + txtEncodeCharCode(99);
    EXPECT_EQ(With({}, txtEncodeCharCode(1)).Current().Effect[0].colors[0],
              txtStandardColor(StandardColor::White));
    EXPECT_EQ(With({}, both).Current().Effect[0].colors[0], red);
    EXPECT_EQ(With({}, both).CharHeight(), 32);
    EXPECT_EQ(With({}, both + txtEncodeAttr(AttrKind::EndFormat, 0)).CharHeight(), 16);
}

TEST_F(Status, ADifferenceLeadsFromOneStateToTheOther) {
    // The state starts with a style and a hot text of its own, so the difference has to replace
    // these as well as add what is new.
    TypesetSTATUS state = With({}, txtEncodeAttr(AttrKind::SetStyle, 4) + txtEncodeHotTextStart(3));
    const TxtSTATUS wanted = With({}, txtEncodeWesternFont(0x1234) + txtEncodeEffect(0x210245, 0, true) +
                                          txtEncodeColor(red, 2) + txtEncodeAttr(AttrKind::Shadow, 5, 6) +
                                          txtEncodeAttr(AttrKind::SetStyle, 20) + txtEncodeHotTextStart(7) +
                                          txtEncodeSpacing(300) + txtEncodeAttr(AttrKind::Size, 0, 0x800000))
                                 .Current();
    state.ApplyCodesInRange(txtEmitFormatDiff(state.Current(), wanted));

    const TxtSTATUS& reached = state.Current();
    EXPECT_EQ(reached.Effect, wanted.Effect);
    EXPECT_EQ(reached.WesternFont, 0x1234u);
    // Bit 20 stands for the wanted style 20, and the starting style 4 has left no bit behind.
    EXPECT_EQ(reached.styleBits, 0x80100000);
    EXPECT_EQ(reached.hotTextId, 7);
    // The spacing of 300 is added to four of the five entries, while the one at 0x4000 keeps its
    // value.
    EXPECT_EQ(reached.SpaceNatural, (SpacingTable{300, 300, 0x1000 + 300, 0x4000, 0x1000 + 300}));
    // No codes are left to write once the states agree, so the difference was complete.
    EXPECT_EQ(txtEmitFormatDiff(reached, wanted), u"");
}

}  // namespace
