/*
 * Puts whole, cut or hand-made font files into a scratch folder and checks what opening them
 * reports and which glyphs they serve. A global file name hook sends the font code to that folder
 * while a fixture lives. In the hand-made files, tables of glyph words lead by offset to the glyph
 * data, which is scrambled with the very word that points to it.
 */
#include <gtest/gtest.h>

#include "platform/files/file.h"
#include "program_fonts.h"
#include "raster/font/char_metrics.h"
#include "raster/font/dot_fonts.h"
#include "raster/font/face_file.h"
#include "raster/font/vector_fonts.h"
#include "support/files.h"

namespace {

using Data = std::vector<uint8_t>;

// The font files are those of a scratch folder.
class FontFiles : public testing::Test {
protected:
    FontFiles() {
        fontSetFileNameHook([this](const std::string& name) { return (folder_ / name).string(); });
    }
    // The hook holds this fixture's address and must not outlive it.
    ~FontFiles() override { fontSetFileNameHook({}); }

    void Put(const char* name, ByteSpan bytes) {
        std::filesystem::remove(folder_ / name);
        WriteHostFile(folder_ / name, bytes);
    }
    void Copy(const char* name, size_t mostBytes = SIZE_MAX) {
        const Data bytes = platform::ReadWholeFile(utilProgramPath(name)).value();
        Put(name, std::span(bytes).first(std::min(mostBytes, bytes.size())));
    }
    static std::string OpenError() { return fontOpenAll() ? "" : gkLastErrorText(); }

    TempFolder folder_;
};

// A triangle in the byte form whose first x is `mark`.
Data Triangle(uint8_t mark, GlyphWord scrambledBy) {
    Data data{1, 0, 3, mark, 0, 100, 0, 50, 100};
    ScrambleGlyph(data, scrambledBy);
    return data;
}

// The files are added in the order in which they are opened, so a failure names the first one at
// fault.
TEST_F(FontFiles, StartUpSaysWhichFileIsMissingOrDamaged) {
    EXPECT_EQ(OpenError(), "Unable to open file WESTFONT.DOT !");
    Copy("westfont.dot", 5000);
    EXPECT_EQ(OpenError(), "Illegal file format: WESTFONT.DOT!");
    Copy("westfont.dot");
    EXPECT_EQ(OpenError(), "Unable to open file WESTFONT.VCT !");
    Put("westfont.vct", Data(100));
    EXPECT_EQ(OpenError(), "Illegal file format: WESTFONT.VCT!");
    Copy("westfont.vct", 100000);
    EXPECT_EQ(OpenError(), "Illegal file format: WESTFONT.VCT!");
    Copy("westfont.vct");
    EXPECT_EQ(OpenError(), "");
    // No unifont file is there, which is no error: the largest dot size is just 0.
    EXPECT_EQ(fontLargestDotSize(), 0);
}

TEST_F(FontFiles, TheNearestDotSizePresentServes) {
    Copy("westfont.dot");
    Copy("westfont.vct");
    Copy("unifont.16");
    ASSERT_TRUE(fontOpenAll());
    const KernelCode code = codeWideToMb(u'中');
    EXPECT_EQ(fontNearestGlyph(code, 24).value().width, 16);
    // fontGetGlyph scales the 16 dot glyph to the size asked for; fontNearestGlyph hands it out as
    // it is.
    EXPECT_EQ(fontGetGlyph(code, 24).value().Width(), 24);

    Copy("unifont.20", 500000);
    ASSERT_TRUE(fontOpenAll());
    EXPECT_EQ(fontNearestGlyph(code, 17).value().width, 16);
    // 18 is as far from 16 as from 20, and the larger size wins.
    EXPECT_EQ(fontNearestGlyph(code, 18).value().width, 20);
    EXPECT_FALSE(fontNearestGlyph(codeWideToMb(u'龍'), 20)) << "beyond the end of the cut file";
    EXPECT_FALSE(fontNearestGlyph({0x8021}, 16));
}

TEST_F(FontFiles, ASymbolFontCountsFromItsFirstCodeAndWildTablesGiveNothing) {
    const auto word = GlyphWord::Make(24, GlyphEncoding::Bytes, false, 128);
    ByteWriter file;
    // Offsets 12 and 20 hold the glyph and width tables, two slots each for U+2700 and U+2701. The
    // triangle starts at 24 and takes 9 bytes, so the entries written after it begin at 33, as the
    // second word says; the third word is their number.
    file.U32(kWestFontSignature).U32(33).U32(2).U32(0).U32(word.bits).I16(0).I16(64).Bytes(Triangle(0, word));
    const VctFONTENTRY entries[] = {
        {.scriptMask = vctScriptMaskForCode(0x2700),
         .firstCode = 0x2700,
         .glyphTable = 12,
         .widthTable = 20,
         .glyphBytes = 9},
        {.scriptMask = kScriptAscii,
         .glyphTable = ~0u,
         .widthTable = ~0u,
         .kerningCount = ~0u,
         .kerningTable = ~0u},
    };
    Put("westfont.vct", file.Bytes({reinterpret_cast<const uint8_t*>(entries), sizeof entries}).View());
    Copy("westfont.dot");
    ASSERT_TRUE(fontOpenAll());

    const TextState state{40, 40};
    EXPECT_TRUE(vctDrawGlyph(0x2701, state));
    // The stored width of 64 is in 256ths of the size: 64 * 40 / 256 = 10.
    EXPECT_EQ(vctGetCharWidth(0x2701, state), 10);
    EXPECT_FALSE(vctDrawGlyph(0x2700, state));
    // An empty slot gives no glyph and the whole size as width. 'A', whose tables lie outside the
    // file, gets half the size.
    EXPECT_EQ(vctGetCharWidth(0x2700, state), 40);
    EXPECT_FALSE(vctDrawGlyph(0x26FF, state));

    EXPECT_FALSE(vctDrawGlyph('A', state));
    EXPECT_EQ(vctGetCharWidth('A', state), 20);
    EXPECT_EQ(vctGetKerning('A', 'V', state), 0);
}

TEST_F(FontFiles, AFaceWithItsTagAtTheEndServesItsVariants) {
    // The variants 3 and 5 of the codes U+4E00 and U+4E01; variant 3 lacks the first.
    const auto word = [](uint32_t offset) {
        return GlyphWord::Make(offset, GlyphEncoding::Bytes, false, 128);
    };
    ByteWriter file;
    // Variant 3 has its table at offset 4 and variant 5 at 12, as the third and fifth table
    // offsets in the header say; a 0 there marks an absent variant. The words at 8 and 12 lead to
    // the triangles at 20 and 29, and the last word points past the end.
    file.U32(0).U32(0).U32(word(20).bits).U32(word(29).bits).U32(word(0xFFFFF).bits);
    file.Bytes(Triangle(3, word(20))).Bytes(Triangle(5, word(29)));
    const Vct3HEADER header{0x4E00, 0x4E01, 0, 0, {0, 0, 4, 0, 12}, 0x1400000};
    file.PaddedText("VCT3", 128).Bytes({reinterpret_cast<const uint8_t*>(&header), sizeof header}).Zeros(80);
    Put("face.vct", file.View());

    const std::optional<FaceFile> face = FaceFile::Open("face.vct");
    const auto markOf = [&](char16_t code, uint32_t variant) {
        // The first x is the variant's own number, so it shows which one was served; 0 means no
        // glyph.
        const auto glyph = face.value().Glyph(code, variant);
        return glyph ? glyph->path.points[0].x : 0;
    };
    EXPECT_EQ(markOf(0x4E01, 3), 3);
    EXPECT_EQ(markOf(0x4E00, 3), 0);
    EXPECT_EQ(markOf(0x4E00, 0), 5) << "5 is preferred to 3";
    EXPECT_EQ(markOf(0x4E00, 15), 5);
    EXPECT_EQ(markOf(0x4E01, 5), 0) << "its data would lie beyond the file";
    EXPECT_EQ(markOf(0x4E02, 3), 0);

    // One byte more moves the tag from its place, which is counted from the end.
    Put("other.vct", file.U8(0).View());
    EXPECT_FALSE(FaceFile::Open("other.vct"));
}

TEST(ProgramFonts, HaveEveryIdeographInBothFaces) {
    OpenProgramFonts();
    for (const char* name : {"cjkss.vct", "cjkh.vct"}) {
        const FaceFile face = FaceFile::Open(utilFontPath(name)).value();
        for (char16_t code = kFirstIdeograph; code <= kLastIdeograph; ++code) {
            // Variant 0 leaves the choice to the face, so any variant that has the code will do.
            ASSERT_TRUE(face.Glyph(code, 0)) << name << " " << std::hex << int{code};
        }
    }
}

}  // namespace
