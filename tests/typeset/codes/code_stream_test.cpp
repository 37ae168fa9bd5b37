/*
 * Checks the strings of 16-bit words in which text and its formatting travel together. A word
 * below 32 is a tag that opens an element, and many elements repeat their tag at the end so that
 * they can be walked from either side. The first tests step over elements, skip them and reduce
 * them to plain text. The later ones write attributes in their compact forms and read them back.
 */
#include "typeset/codes/code_stream.h"

#include <gtest/gtest.h>

#include <random>

#include "typeset/codes/attribute_encoder.h"
#include "typeset/items/embedded_item.h"

namespace {

TEST(CodeStream, WalksOverEveryKindOfElementBothWays) {
    // Several payloads hold 21 or 5, words that close other elements. In {6, 21, 6} the 21 is
    // data, and a step that took it for an end would stop too early.
    const CodeString elements[] = {
        u"A",
        {3},
        {4, u'a', u'b', 5},
        {6, 21, 6},
        {7, 132, 5, 7},
        {10, 11, 4, 5, 21, 0, 10},
        {11, 2, 8, 0x100, 2, 11},
        {12, 1, 21, 12},
        {13, 0, 0, 0, 13},
        {15, 256, u'x', 21},
        {16, 4, 16},
        {18, 1, 21, 1, 18},
        {19, 256, 22, u'a', 0xF8F1, u'b', 21},
        {24},
        {31},
    };
    CodeString codes;
    for (const CodeString& element : elements) codes += element;
    size_t at = 0;
    for (const CodeString& element : elements) {
        EXPECT_EQ(txtNextCode(codes, at), at + element.size()) << "tag " << int{element[0]};
        EXPECT_EQ(txtPrevCode(codes, at + element.size()), at) << "tag " << int{element[0]};
        at += element.size();
    }
}

TEST(CodeStream, AnElementThatIsCutShortEndsWithTheBuffer) {
    // The tag stands in the middle of three words with no proper end after it. A step must still
    // move, or a walk would never finish, and must not pass the end of the buffer.
    for (char16_t tag = 0; tag < 32; ++tag) {
        const CodeString codes = {0xFFFF, tag, 0xFFFF};
        EXPECT_GT(txtNextCode(codes, 1), 1u);
        EXPECT_LE(txtNextCode(codes, 1), codes.size());
        EXPECT_LT(txtPrevCode(codes, 2), 2u);
    }
    EXPECT_FALSE(txtDecodeAttr(CodeString{8, 25, 1}));
}

// Also where a closing word stands with nothing that it closes.
TEST(CodeStream, AStepBackUndoesTheStepForward) {
    const CodeString pieces[] = {
        u"a",
        {24},
        {21},
        {5},
        {22},
        {0},
        {4, u'a', 5},
        {6, 0x0185, 6},
        {11, 2, 8, 0x100, 2, 11},
        {19, 256, 22, u'a', 0xF8F1, u'b', 21},
        {15, 256, u'x', 21},
        {12, 1, 21, 12},
    };
    // The fixed seed gives the same 500 strings on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int count = 0; count < 500; ++count) {
        CodeString codes;
        for (int piece = 0; piece < 6; ++piece) codes += pieces[random() % std::size(pieces)];
        std::vector<size_t> walked;
        // The walk forward notes where the elements start, and the walk back must meet the same
        // places in reverse order.
        for (size_t at = 0; at < codes.size(); at = txtNextCode(codes, at)) walked.push_back(at);
        for (size_t at = codes.size(); !walked.empty(); walked.pop_back()) {
            at = txtPrevCode(codes, at);
            ASSERT_EQ(at, walked.back())
                << testing::PrintToString(std::vector<int>(codes.begin(), codes.end()));
        }
    }
}

TEST(CodeStream, SkipsOnlyTheTagsAskedFor) {
    // The elements start at 1 (tag 6), 4 (tag 15) and 8 (tag 12), and "b" is at 12. Format
    // skipping stops at 4, because tag 15 is no attribute. Going back from 12, txtSkipTagsBack
    // passes the tags 12 and 15 and stops behind the attribute, also at 4.
    const CodeString codes = {u'a', 6, 0x0185, 6, 15, 256, u'x', 21, 12, 1, 0, 12, u'b'};
    EXPECT_EQ(txtSkipFormatCodes(codes, 1), 4u);
    EXPECT_EQ(txtSkipAttrAndLineTags(codes, 1), 12u);
    EXPECT_EQ(txtSkipTagsBack(codes, 12), 4u);
    EXPECT_EQ(txtSkipFormatCodesBack(codes, 4), 1u);
    EXPECT_EQ(txtSkipAttrAndLineTagsBack(codes, 12), 1u);
}

TEST(CodeStream, PlainTextKeepsCharactersBreaksAndWhatAGroupShows) {
    // Word 24 becomes a line break and the attribute vanishes. Of the first group only "y", after
    // 0xF8F1, is kept, and the group with 258 adds nothing.
    const CodeString codes = {u'A', 24,     6,    0x0185, 6,  u'B', 19, 256,  22,
                              u'x', 0xF8F1, u'y', 21,     19, 258,  22, u'z', 21};
    EXPECT_EQ(txtCollectPlainText(codes), u"A\r\nBy");
}

TEST(CodeStream, ValuesTravelAsCharacters) {
    // A value is shifted up by 2145386496 and written as two digits in base 65504, the low one
    // first, with 32 added to both so that neither looks like a tag. For 0 the digits are 64992
    // and 32751, which gives 65024 and 32783.
    const CodeString codes = txtEncodeValues({0, -2145386496, 2145387519});
    EXPECT_EQ(codes, (CodeString{65024, 32783, 32, 32, 65535, 65535}));
    EXPECT_EQ(txtDecodeValue(codes, 0), 0);
    EXPECT_EQ(txtDecodeValue(codes, 2), -2145386496);
    EXPECT_EQ(txtDecodeValue(codes, 4), 2145387519);
}

TEST(CodeStream, AFormulaStaysOneElementWhateverItsText) {
    TechObjINFO formula;
    // The character 0x15 is 21, the word that closes the element, so a space is written in its
    // place. Left as it is, it would end the formula after "x".
    formula.text = u"x\x15y";
    EXPECT_EQ(txtPutFormulaCode(formula),
              (CodeString{20, 7200, 32, 65024, 32783, 65024, 32783, 65024, 32783, 22, u'x', u' ', u'y', 21}));
}

TEST(Attributes, AreWrittenInTheirShortestForm) {
    // Spacing shows the steps: -5 fits a signed byte and shares one word with its kind, 132, as
    // 0xFB84. -200 needs a word of its own, and 40000 is too large for a signed word and takes
    // two. An unknown kind writes nothing.
    const std::pair<CodeString, CodeString> cases[] = {
        {txtEncodeCjkFont(0x40520000), {6, 0x0501, 6}},
        {txtEncodeWesternFont(0x12345678), {8, 4, 0x5678, 0x1234, 8}},
        {txtEncodeSpacing(-5), {6, 0xFB84, 6}},
        {txtEncodeSpacing(-200), {7, 132, 0xFF38, 7}},
        {txtEncodeSpacing(40000), {8, 132, 40000, 0, 8}},
        {txtEncodeCharCode(300), {7, 129, 300, 7}},
        {txtEncodeAttr(AttrKind::Size, 0x4000, 0x800000), {9, 131, 0x4000, 0, 0x80, 9}},
        {txtEncodeAttr(AttrKind::Shadow, 1, 2), {10, 11, 1, 0, 2, 0, 10}},
        {txtEncodeEffect(0x146, 1, true), {6, 0x9407, 6}},
        {txtEncodeEffect(0x0102, 1, true), {9, 0x0807, 1, 0x0102, 0, 9}},
        {txtEncodeHotTextStart(7), {8, 0xF885, 7, 0, 8}},
        {txtEncodeHotTextEnd(), {6, 0x1F86, 6}},
        {txtEncodeAttr(AttrKind{77}, 1), {}},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Attributes, ColoursSurviveInEachOfTheirForms) {
    const auto flags = Flags<ColorRecordFlag>::FromBits;
    // Three equal channels shrink to one word, as {9, 9, 9} does. Colours with unequal channels
    // use tag 11, with the number of enclosed words at both ends: 5 for 0x1008, 0, 1, 2, 3.
    const std::pair<ColorRECORD, CodeString> cases[] = {
        {kInheritedColor, {6, 0xFA08, 6}},
        {txtStandardColor(StandardColor::Red), {7, 0x1408, 3, 7}},
        {{flags(0), {9, 9, 9}}, {8, 0x1008, 0, 9, 8}},
        {{flags(0x100), {}, {0, 0, 0, 9}}, {8, 0x1408, 0x100, 9, 8}},
        {{flags(0x200), {9, 9, 9}, {0, 0, 0, 8}}, {9, 0x1008, 0x200, 9, 8, 9}},
        {{flags(0), {1, 2, 3}}, {11, 5, 0x1008, 0, 1, 2, 3, 5, 11}},
        {{flags(0x100), {}, {1, 2, 3, 4}}, {11, 6, 0x1008, 0x100, 1, 2, 3, 4, 6, 11}},
        {{flags(0x300), {1, 2, 3}, {4, 5, 6, 7}}, {11, 9, 0x1008, 0x300, 1, 2, 3, 4, 5, 6, 7, 9, 11}},
    };
    for (const auto& [color, codes] : cases) {
        EXPECT_EQ(txtEncodeColor(color, 2), codes);
        const TxtAttribute read = txtDecodeAttr(codes).value();
        EXPECT_EQ(read.slot, 2);
        EXPECT_EQ(read.color, color);
    }
}

TEST(Attributes, IndexesOutsideTheirTablesAreRefused) {
    // The low byte is the kind and the high byte the index, so the first asks for font 60. Index 0
    // is refused for kind 2. The last is a standard colour numbered 29, where red above has 3.
    for (const CodeString& codes : {CodeString{6, 60 << 8 | 1, 6},
                                    {6, 37 << 8 | 4, 6},
                                    {6, 0x0002, 6},
                                    {6, 13 << 8 | 7, 6},
                                    {7, 1032, 29, 7}}) {
        EXPECT_FALSE(txtDecodeAttr(codes));
    }
}

TEST(Attributes, HotTextsAndFormatSwitchesAreRecognised) {
    std::vector<int32_t> ids;
    txtCollectHotTextIds(
        txtEncodeHotTextStart(7) + u"a" + txtEncodeHotTextEnd() + txtEncodeHotTextStart(70000), ids);
    // 70000 does not fit one word, so its high half must be read as well. The end marker between
    // the two adds no id.
    EXPECT_EQ(ids, (std::vector{7, 70000}));
    EXPECT_TRUE(txtIsHotTextEnd(txtEncodeHotTextEnd()));
    EXPECT_EQ(txtFormatSwitchId(txtEncodeCharCode(300)), 300);
    EXPECT_EQ(txtFormatSwitchId(txtEncodeAttr(AttrKind::EndFormat, 0)), -1);
    // -1 means that a named format ends, and -2 that the element does not switch formats.
    EXPECT_EQ(txtFormatSwitchId(txtEncodeHotTextEnd()), -2);
}

}  // namespace
