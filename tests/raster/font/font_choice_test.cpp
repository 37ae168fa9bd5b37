/*
 * Checks which font or face gets to draw or measure a character, and the widths and kernings that
 * follow. Fonts and faces are found by how near their keys are, among the records that cover the
 * character. Where a record has a host face the hooks can answer first, and the program's own
 * glyphs fill in when they decline. The tables, the hooks and the yen switch are shared by all
 * tests, so a test sets up what it relies on.
 */
#include <gtest/gtest.h>

#include "program_fonts.h"
#include "raster/font/char_metrics.h"
#include "raster/font/font_hooks.h"
#include "raster/font/font_settings.h"
#include "raster/font/vector_fonts.h"

namespace {

using Panose = std::array<uint8_t, 10>;

// The kernel never looks inside a host face, so any two addresses stand for two of them.
char faceStorage[2];
FontFACE* const kHostCjk = reinterpret_cast<FontFACE*>(&faceStorage[0]);
FontFACE* const kHostWestern = reinterpret_cast<FontFACE*>(&faceStorage[1]);
constexpr uint32_t kHostKey = 0x40500123;

// A host whose glyphs are one point: (1, code) in its CJK face and (2, code) in its Western one.
class FakeHost : public HostFontHooks {
public:
    FakeHost() {
        OpenProgramFonts();
        fontSetHostHooks(this);
        fontSetFaceTable({{.key = kHostKey, .hostFace = kHostCjk, .firstCode = FaceRecord::kHostFaceMark},
                          {kSongKey, 0, "", utilFontPath("cjkss.vct"), nullptr, 0x4E00, 0x9FA5}});
        fontSetFontTable(
            {{.key = kStandardFontKey, .hostFace = kHostWestern, .scriptMask = kScriptAscii | kScriptLatin1},
             {.key = kDefaultFontKey}});
    }
    ~FakeHost() override {
        // The hooks point to this object, so they have to be taken out before it is gone.
        fontSetHostHooks(nullptr);
        fontSetFontTable({});
    }

    bool fontWinFaceForChar(const FaceRecord&, char16_t code, uint32_t) override {
        // Turns down the private use area, U+E000 to U+F8FF, which leaves those codes to the
        // program's fonts.
        return code < 0xE000 || code >= 0xF900;
    }
    // The width is the code itself, negative for the Western face, so an expected width tells both
    // which face was asked and for which character.
    int32_t fontMeasureChar(FontFACE& face, char16_t code, const TextState&) override {
        return &face == kHostCjk ? code : -code;
    }
    int32_t fontKernPair(FontFACE&, char16_t first, char16_t second, const TextState&) override {
        return first - second;
    }
    std::optional<GlyphOutline> fontDrawChar(FontFACE& face, char16_t code, const TextState&) override {
        if (code == u'龍' || code == 'Q') return std::nullopt;
        return GlyphOutline{{{{&face == kHostCjk ? 1 : 2, code}}, {kPathMove}}};
    }
};

TEST(FontKeys, AreMadeFromPanoseDigits) {
    EXPECT_EQ(fontPanoseKey({2, 2, 6, 3, 5, 4, 5, 2, 3, 4}), 0x05FF0D2Au);
    EXPECT_EQ(fontPanoseKey({2, 11, 6, 4, 2, 2, 2, 2, 2, 4}), 0x9619E00Au);
    EXPECT_EQ(fontPanoseKey({2, 7, 3, 9, 2, 2, 5, 2, 4, 4}), 0x52B14F4Au);
    // Digits of zero do not make an empty key: they still add 9, 4, 4, 3, 5, 7, 6 and 5 units in
    // their places.
    EXPECT_EQ(fontPanoseKey({}), 0xE0000000u + 9 * 24084480 + 4 * 3010560 + 4 * 376320 + 3 * 53760 +
                                     5 * 5376 + 7 * 384 + 6 * 32 + 5 * 5);
    EXPECT_EQ(fontPanoseKey({5, 5, 1, 2, 1, 7, 6, 2, 5, 7}), 0xF93E3900u);
}

TEST(FontKeys, MatchTheMostSimilarFontThatHasTheScript) {
    const Panose serif{2, 2, 6, 3, 5, 4, 5, 2, 3, 4}, italic{2, 2, 6, 3, 5, 4, 5, 9, 3, 4};
    const Panose bold{2, 2, 8, 3, 5, 4, 5, 2, 3, 4}, sans{2, 11, 6, 4, 2, 2, 2, 2, 2, 4};
    const auto font = [](const char* name, const Panose& panose, uint32_t scripts) {
        return FontRecord{.key = fontPanoseKey(panose), .name = name, .scriptMask = scripts};
    };
    fontSetFontTable({font("sans", sans, 0x300),
                      font("bold", bold, 0x100),
                      font("italic", italic, 0x100),
                      font("serif", serif, 0x100),
                      {.key = kDefaultFontKey, .name = "default"}});

    const std::pair<Panose, const char*> cases[] = {
        {italic, "italic"},
        {{2, 2, 6, 3, 5, 4, 5, 7, 3, 4}, "italic"},
        {{2, 2, 6, 9, 2, 2, 2, 3, 9, 2}, "serif"},
        {{2, 2, 11, 3, 5, 4, 5, 9, 3, 4}, "bold"},  // The weight counts before the letterform.
        {{2, 4, 8, 4, 2, 2, 2, 2, 2, 4}, "bold"},   // And the serif style before the weight.
        {{2, 13, 8, 3, 5, 4, 5, 2, 3, 4}, "sans"},
    };
    for (const auto& [panose, name] : cases)
        EXPECT_EQ(fontMatchByKey(fontPanoseKey(panose), 0x100)->name, name);
    EXPECT_EQ(fontMatchByKey(0, 0x100)->name, "serif");
    EXPECT_EQ(fontMatchByKey(0, 0x200)->name, "sans");
    // The default record lists no script, so it is not handed out for a script that no font has.
    // Asked for by its own key it is found all the same.
    EXPECT_EQ(fontMatchByKey(0, 0x400), nullptr);
    EXPECT_EQ(fontMatchByKey(kDefaultFontKey, 0x100)->name, "default");

    std::string walked;
    for (const FontRecord* record = nullptr; (record = fontNextFontRecord(record));)
        walked += record->name[0];
    // The walk goes by key and not by place in the table: serif, italic, bold, sans, default.
    EXPECT_EQ(walked, "sibsd");
    fontSetFontTable({});
    EXPECT_EQ(fontMatchByKey(0, 0x100), nullptr);
}

TEST(FaceKeys, FindTheNearestFaceThatHasTheCharacter) {
    const auto face = [](uint32_t key, const char* name, uint32_t first = 0x4E00, uint32_t last = 0x9FA5) {
        return FaceRecord{.key = key, .name = name, .firstCode = first, .lastCode = last};
    };
    fontSetFaceTable({face(0x50500000, "kai"), face(0x40300000, "light"), face(0x40700000, "heavy"),
                      face(0x40700000, "marks", 0x10700, 0x10DFF), face(0x3F400000, "hei"),
                      face(0x70800000, "brush")});
    const auto found = [](uint32_t key, char16_t code, const FaceFilter& accept = {}) {
        const FaceRecord* record = fontFindFaceForChar(key, code, accept);
        return record ? record->name : "none";
    };
    EXPECT_EQ(found(0x40700000, u'中'), "heavy");
    // The comma is U+FF0C, yet it is found in a range beyond any char16_t, so it is looked up
    // under a number other than its code.
    EXPECT_EQ(found(0x50500000, u'，'), "marks");
    EXPECT_EQ(found(0x40600000, u'中'), "heavy");
    // Key 0 is not taken as a number, or hei would be nearest. It counts as a key halfway between
    // 0x40300000 and 0x40700000.
    EXPECT_EQ(found(0, u'中'), "light") << "the lower of two that are as far";
    EXPECT_EQ(found(0x71000000, u'中'), "brush");
    // By distance alone brush would win, 0x08300000 away against 0x18000000 for kai.
    EXPECT_EQ(found(0x68500000, u'中'), "kai")
        << "a brush family that is missing falls back on the regular script";
    EXPECT_EQ(found(0x40300000, u'中', [](const FaceRecord& record) { return record.name != "light"; }),
              "heavy");
    EXPECT_EQ(found(0x40300000, u'中', [](const FaceRecord&) { return false; }), "none");
    EXPECT_EQ(found(0x40300000, u'한'), "none");

    std::string walked;
    for (const FaceRecord* record = nullptr; (record = fontFindCjkFace(record));) walked += record->name[0];
    // The walk leaves out marks, whose range holds no ideographs.
    EXPECT_EQ(walked, "hlhkb");
}

TEST(CharMetrics, WidthsOfTheProgramsOwnFonts) {
    OpenProgramFonts();
    // With a size of 256 the widths read as fractions: half is 128, and a third, for U+2004, is
    // cut from 85.3 to 85.
    TextState state{256, 100};
    const std::pair<char16_t, int32_t> cases[] = {
        {'0', 128},   {'m', 199},  {' ', 64},  {'\t', 128},  {0x2003, 256}, {0x2004, 85},  {0x2007, 128},
        {0x2008, 64}, {0x200B, 0}, {u'₂', 64}, {u'中', 256}, {u'，', 256},  {0xFF71, 128}, {0x0600, 256},
    };
    for (const auto& [code, width] : cases) EXPECT_EQ(vctGetCharWidth(code, state), width) << int{code};

    EXPECT_EQ(vctGetKerning('A', 'V', state), -33);
    EXPECT_EQ(vctGetKerning('o', 'o', state), 0);
    // The second code is V plus 0x100, so cutting codes to a byte would bring back -33.
    EXPECT_EQ(vctGetKerning('A', u'V' + 0x100, state), 0);

    fontBackslashYen = true;
    EXPECT_EQ(vctGetCharWidth('\\', state), 128);
    fontBackslashYen = false;
    state.punctStyle = 3;
    EXPECT_EQ(vctGetCharWidth(u'：', state), 128);
    state.glyphStyle = GlyphStyle::Vertical;
    // punctStyle is still 3, but with the vertical style the colon keeps its full width.
    EXPECT_EQ(vctGetCharWidth(u'：', state), 256);
    state.glyphStyle = GlyphStyle::QuarterTurn;
    EXPECT_EQ(vctGetCharWidth('i', state), 256);
}

TEST(HostFaces, AnswerFirstAndTheProgramsFontsFillTheGaps) {
    const FakeHost host;
    // The values match the x that FakeHost draws, 1 for its CJK face and 2 for its Western one. A
    // path that is not a single point counts as Own.
    enum Drawer { Own, Cjk, Western };
    const struct {
        uint32_t faceKey, fontKey;
        char16_t code;
        Drawer drawer;
    } cases[] = {
        {kHostKey, 0, u'中', Cjk}, {kHostKey, 0, u'龍', Own},   {kSongKey, 0, u'中', Own},
        {kSongKey, 0, u'，', Cjk}, {kHostKey, 0, 'a', Western}, {kHostKey, kDefaultFontKey, 'a', Cjk},
        {kHostKey, 0, 'Q', Own},   {kHostKey, 0, u'β', Own},    {kHostKey, kDefaultFontKey, u'é', Western},
        {kHostKey, 0, u'→', Cjk},  {0, 0, u'→', Own},           {kHostKey, 0, 0xE001, Own},
    };
    // Song covers the ideograph but not the comma, which goes to the host. Font key 0 leads 'a' to
    // the standard font's Western face; the default font has no face, so there the CJK face draws
    // it. The beta lies outside the scripts of the Western font, and the hook turns U+E001 down.
    for (const auto& [faceKey, fontKey, code, drawer] : cases) {
        const PointPath path = vctDrawGlyph(code, {20, 20, faceKey, fontKey}).value().path;
        EXPECT_EQ(path.Size() == 1 ? path.points[0].x : Own, drawer) << std::hex << int{code};
    }

    TextState state{20, 20, kHostKey, 0};
    EXPECT_EQ(vctGetCharWidth('a', state), -'a');
    // The host is asked for U+4E00 and not for the character's own U+4E2D, so one ideograph's
    // width serves for another.
    EXPECT_EQ(vctGetCharWidth(u'中', state), 0x4E00);
    EXPECT_EQ(vctGetCharWidth(u'，', state), u'，');
    EXPECT_EQ(vctGetKerning('a', 'c', state), -2);
    // The hook would return 'a' less U+4E2D, so a pair with an ideograph does not take its kerning
    // from there.
    EXPECT_EQ(vctGetKerning('a', u'中', state), 0);
    state.punctStyle = 3;
    // With this style the width is half that of U+4F69, not half the comma's own.
    EXPECT_EQ(vctGetCharWidth(u'，', state), 0x4F69 / 2);
}

}  // namespace
