/*
 * Checks the readings set beside Chinese text, from single syllables up to their place on a page.
 * The first tests spell, parse and look up readings as packed syllables. The later ones build a
 * Story, lay it out in a TypesetPage of a given width and compare where the glyphs land.
 */
#include <gtest/gtest.h>

#include "typeset/annotation/pinyin.h"
#include "typeset/annotation/zhuyin.h"
#include "typeset/support/typeset_page.h"

namespace {

using namespace rich_text;

TEST(Pinyin, IsSpeltAndMarkedByTheRules) {
    // The second field is the medial (1 for i, 2 for u, 3 for ü) and the last is the tone, where 0
    // is the first tone and 1 the unmarked one, as in "ma". The dots of ü stay after n and l but
    // go after j, x and y.
    const std::pair<Syllable, CodeString> cases[] = {
        {{0, 1, 10, 0}, u"yīn"},    {{0, 1, 8, 3}, u"yǒu"}, {{0, 1, 4, 4}, u"yè"},  {{0, 2, 12, 0}, u"wēng"},
        {{0, 3, 9, 2}, u"yuán"},    {{8, 3, 0, 3}, u"lǚ"},  {{7, 3, 4, 4}, u"nüè"}, {{12, 3, 10, 0}, u"jūn"},
        {{15, 0, 0, 0}, u"zhī"},    {{8, 1, 8, 4}, u"liù"}, {{9, 2, 6, 4}, u"guì"}, {{11, 0, 7, 3}, u"hǎo"},
        {{14, 3, 12, 2}, u"xióng"}, {{3, 0, 1, 1}, u"ma"},
    };
    for (const auto& [syllable, text] : cases) {
        EXPECT_EQ(pinyinToText(syllable.Packed()), text);
        EXPECT_EQ(pinyinParse(text), syllable.Packed());
    }
    EXPECT_EQ(pinyinToText(Syllable{0, 0, 9, 0}.Packed() | Syllable::kCapital), u"Ān");
    EXPECT_EQ(pinyinToText(0xFFFF), u"");
}

TEST(Pinyin, ReadingsComeFromTheTableAndTheContext) {
    const std::tuple<CodeString, size_t, CodeString, int> cases[] = {
        {u"一", 0, u"yī", 0},
        {u"乐", 0, u"lè", Syllable::kOneOfSeveral},
        {u"音乐", 1, u"yuè", Syllable::kByContext},
        {u"乐音", 0, u"lè", Syllable::kOneOfSeveral},
        {u"行业", 0, u"háng", Syllable::kByContext},
        {u"好", 0, u"hǎo", Syllable::kOneOfSeveral},
        {u"\u9FA6", 0, u"", 0},
    };
    for (const auto& [text, at, syllable, flags] : cases) {
        const char16_t reading = phonReadingInContext(text, at);
        EXPECT_EQ(pinyinToText(reading), syllable);
        // The bits outside the sound tell how the reading was chosen: 乐 is yuè by context after 音,
        // but before 音 it gets lè, marked as one of several.
        EXPECT_EQ(reading & ~Syllable::kSoundBits, flags);
    }
    EXPECT_EQ(phonReadingsOf(u'乐'), (CodeString{*pinyinParse(u"lè"), *pinyinParse(u"yuè")}));
    EXPECT_EQ(phonReadingFromTable(u'一', AnnotationKind::CharacterAbove), 0) << "no such table is supplied";
}

TEST(Zhuyin, LettersCloseUpAroundAMedial) {
    const ZhuyinSyllable syllable = txtZhuyinLayout(pinyinParse(u"xiǎo").value(), false, 30);
    std::vector<std::pair<char16_t, int32_t>> letters;
    for (const ZhuyinLetter& letter : syllable.letters) letters.emplace_back(letter.code, letter.offset);
    EXPECT_EQ(letters, (decltype(letters){{u'ㄒ', 0}, {u'ㄧ', 19}, {u'ㄠ', 38}, {0x3103, 30}}));
}

TEST(Annotations, TakeRoomAboveAndPushTheirNeighboursAway) {
    // At size 40 pinyin is 16 high, for which the line makes room for 20. "zhuāng" is 48 wide.
    Story story;
    story.Paragraph(Pinyin("装装，一")).Size(40);
    TypesetPage page(story, 400);
    const auto glyphs = page.Draw();
    // The pinyin starts at the left edge, 2, so its 40 wide base is centred at 2 + (48 - 40) / 2 =
    // 6 and the next one follows at 6 + 48 = 54. The comma is at 54 + 40 = 94, although the second
    // pinyin reaches to 98.
    EXPECT_EQ(glyphs[0].at, (Point{6, 24}));
    EXPECT_EQ(glyphs[1].at.x, 54);
    EXPECT_EQ(glyphs[2].at.x, 94) << "a comma may be overhung";
    EXPECT_EQ(page.At(u'z'), (Point{2, 8}));
    EXPECT_EQ(page.Glyph(u'z').font.charHeight, 16);

    Story inkOnly;
    inkOnly.Paragraph(Pinyin("一")).Set(SmallField::AnnotationsTakeRoom, 0);
    EXPECT_EQ(TypesetPage(inkOnly, 400).At(u'一').y, 4);
}

TEST(Annotations, ShareTheirWidthWithTheBaseAsTheParagraphAsks) {
    using enum AnnotationAlign;
    struct Case {
        AnnotationAlign align;
        // The End fields hold where the second character starts, not where it ends. For Spread,
        // the 32 spare units are shared as 8, 16 and 8, so the base stands at 2 + 8 = 10 and 10 +
        // 16 + 16 = 42.
        int32_t baseStart, baseEnd;    // Under an annotation 32 wider.
        int32_t notesStart, notesEnd;  // Over a base 16 wider.
    };
    for (const Case& expected : {Case{Spread, 10, 42, 6, 22},
                                 {Left, 2, 18, 2, 10},
                                 {Centred, 18, 34, 10, 18},
                                 {Right, 34, 50, 18, 26},
                                 {Justified, 2, 50, 2, 26},
                                 {SpreadFlush, 18, 50, 6, 22}}) {
        const auto page = [&](const char* notes) {
            Story story;
            story.Paragraph(Annotated("甲乙", notes))
                .Set(SmallField::AnnotationAlignment, uint16_t(expected.align));
            return story;
        };
        TypesetPage wide(page("一二三四五六七八"), 200);
        EXPECT_EQ(wide.At(u'甲').x, expected.baseStart);
        EXPECT_EQ(wide.At(u'乙').x, expected.baseEnd);
        TypesetPage narrow(page("一二"), 200);
        EXPECT_EQ(narrow.At(u'一'), (Point{expected.notesStart, 6}));
        EXPECT_EQ(narrow.At(u'二').x, expected.notesEnd);
    }
}

TEST(Annotations, StayWithTheirBaseAtALineBreak) {
    // Two characters of 16 fit into a width of 40, so 三 opens the second line and takes its "x"
    // along beneath it. 八 follows at 18, with its zhuyin to the right at 18 + 16 = 34.
    TypesetPage page("一二" + Annotated("三", {}, "x") + Zhuyin("八") + "九", 40);
    EXPECT_EQ(page.At(u'x'), (Point{8, 44}));
    EXPECT_EQ(page.At(u'ㄅ').x, 34);
    EXPECT_EQ(page.At(u'九'), (Point{2, 62}));
}

}  // namespace
