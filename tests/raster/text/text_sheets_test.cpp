// Contact sheets of the program's own fonts. Every character on them must leave ink.

#include <gtest/gtest.h>

#include "memory_device.h"
#include "program_fonts.h"
#include "raster/font/char_metrics.h"
#include "raster/font/font_settings.h"
#include "raster/text/dot_text.h"
#include "support/png.h"

namespace {

// A drawing surface that notices whether a character left ink. Write clears the mark, draws one
// character and then looks at the mark, which PutMonoBitmap sets on the way to the real drawing.
class Sheet : public MemoryDevice {
public:
    explicit Sheet(Size size) : MemoryDevice(size) { OpenProgramFonts(); }

    void PutMonoBitmap(Point at, const MonoBitmap& bitmap, Ink ink) override {
        // The mark is joined, not assigned, so a blank bitmap arriving later cannot wipe out ink
        // already seen for the same character.
        inked_ |= std::ranges::any_of(bitmap.bits, std::identity{});
        MemoryDevice::PutMonoBitmap(at, bitmap, ink);
    }

    // Returns where the next character would go.
    Point Write(Point at, std::u16string_view line) {
        // The point is a copy that moves by each character's width, downwards in the vertical
        // style and to the right otherwise. Callers chain lines by passing the returned point on.
        for (char16_t code : line) {
            inked_ = false;
            DrawChar(at, code);
            // A space is the one character allowed to stay blank. A failure here does not stop the
            // line, so the sheet is still completed and saved.
            EXPECT_TRUE(inked_ || code == ' ')
                << std::hex << int{code} << " at size " << std::dec << text.charWidth;
            (text.glyphStyle.Has(GlyphStyle::Vertical) ? at.y : at.x) += vctGetCharWidth(code, text);
        }
        return at;
    }

    void Save(std::string_view name) const { SaveSheet(name, width, height, Pixels()); }

private:
    bool inked_ = false;
};

TEST(TextSheets, BothScriptsAtManySizes) {
    Sheet sheet({1000, 760});
    int32_t y = 4;
    for (uint32_t face : {kSongKey, kHeiKey}) {
        for (int32_t size : {12, 13, 14, 16, 18, 20, 22, 24, 28, 36, 48}) {
            sheet.SetCharSize(size, size);
            sheet.SetTextFont(face, face == kSongKey ? 0 : 0x9619E00A);
            sheet.Write({4, y},
                        size < 30
                            ? u"Quick fox jumps 123, nǐ hǎo αβγ 中文排版，“春眠不觉晓”。（重量）龍鑫あア①"
                            : u"Quick 123 nǐ 中文排版，“春眠不觉晓”。龍鑫");
            // Eleven sizes with gaps of four take 295 pixels for a face, so after two faces y is
            // 594 and the font samples start there.
            y += size + 4;
        }
    }
    sheet.SetCharSize(20, 20);
    int column = 0;
    for (uint32_t font :
         {0x048F97AAu, 0x08EA5B2Au, 0x077527AAu, 0x9619EA8Au, 0x9789600Au, 0x52B14F4Au, 0x56FFD9CAu}) {
        sheet.SetTextFont(kSongKey, font);
        // Three samples to a row: column 4 lands at x 334, one row of 24 pixels down.
        sheet.Write({4 + column % 3 * 330, y + column / 3 * 24}, u"Hamburg Çéüǚ Жук ψ x²\u2074\u2082");
        ++column;
    }
    sheet.Save("text_sizes");
}

TEST(TextSheets, Effects) {
    Sheet sheet({1000, 640});
    sheet.SetCharSize(60, 60);
    sheet.SetTextFont(kHeiKey, 0x08EA5B2A);
    sheet.SetTextColors({0x202080, 0xFFD000, 0xC02020, 0x808080});
    constexpr uint32_t kLayered[] = {0x0166, 0x0127, 0x022125, 0x42210F};
    // Cells 0 to 16 show effects 1 to 17 and cells 17 to 20 show the four layered values. With
    // four cells to a row, the last one starts at y 410.
    for (uint32_t index = 0; index < 17 + std::size(kLayered); ++index) {
        sheet.SetTextEffect(index < 17 ? index + 1 : kLayered[index - 17], 1, {9, 6}, 4);
        sheet.Write({static_cast<int32_t>(14 + index % 4 * 245), static_cast<int32_t>(10 + index / 4 * 80)},
                    u"Ag永国");
    }
    // Settings stay with the sheet, so the effect is taken off before the matrix samples.
    sheet.SetTextEffect(kPlainTextEffect, 0, {}, 0);
    sheet.SetCharSize(40, 40);
    // Eight turns of 45 degrees, all written from the same point.
    for (int32_t step = 0; step < 8; ++step) {
        sheet.SetTextMatrix(step * 45 * kOneDegree, 0);
        sheet.Write({100, 560}, u"F");
    }
    sheet.SetTextMatrix(0, 20 * kOneDegree);
    sheet.Write({220, 530}, u"Slant 斜体");
    sheet.SetTextMatrix(0, 0, TextMirror::Horizontal);
    sheet.Write({500, 530}, u"排");
    // The matrix goes back to zero angles so that the large characters below are drawn upright.
    sheet.SetTextMatrix(0, 0);
    sheet.SetCharSize(180, 180);
    sheet.SetTextFont(kSongKey, 0);
    sheet.Write({620, 430}, u"永&");
    sheet.Save("text_effects");
}

TEST(TextSheets, PunctuationInBothDirections) {
    Sheet sheet({1000, 640});
    constexpr std::u16string_view kLine = u"中，文。「引」“号”：（括）！ーっAb…";
    // This serves as the top of the horizontal lines and as the left edge of the vertical ones.
    // Three steps of 30 and three of 40 bring it to 214, short of the samples that start at x 260
    // and y 230.
    int32_t place = 4;
    for (int32_t size : {20, 30}) {
        sheet.SetCharSize(size, size);
        for (uint8_t convention : {0, 1, 3}) {
            sheet.SetTextFont(kSongKey, 0);
            sheet.SetTextStyle(0, convention, 0);
            sheet.Write({260, place}, kLine);
            sheet.SetTextStyle(static_cast<uint8_t>(GlyphStyle::Vertical), convention, 0);
            sheet.Write({place, 4}, kLine);
            place += size + 10;
        }
    }
    sheet.SetTextStyle(0, 0, 0);
    for (char16_t style = 0; style < 12; ++style) {
        Point at{260 + style % 4 * 180, 230 + style / 4 * 36};
        // Each style has a block of 112 codes, so a number must stay below 112. Style 11 with
        // number 99 gives 0xEE00 + 1331, which is 0xF333.
        for (char16_t number : {1, 8, 10, 12, 99})
            at = sheet.Write(at, std::u16string(1, 0xEE00 + style * 112 + number));
    }
    sheet.Write({260, 345}, u"ㄅㄆㄧ\u312Dㄩ\u3100\u3102\u3103\u3104↵¶★→∑∫∮∰\u22F8\u21F0\u21F1\u22F2≤⊗\x86");
    sheet.Write({260, 385}, u"\u23F2x\u23F3\u23F4x\u23F5\u23F6x\u23F7 \u23F1 \u23F8");

    sheet.SetCharSize(30, 150);
    Point at{260, 440};
    for (char16_t piece = 0x23F2; piece <= 0x23F7; ++piece) {
        // The margins are a global outside the sheet: 512 for the first four pieces and -512 for
        // the last two. They must be cleared before the test ends, or later tests would draw with
        // them.
        fontGlyphMargins = {0, piece < 0x23F6 ? 512 : -512};
        at = sheet.Write(at, {&piece, 1}) + Point{10, 0};
    }
    sheet.SetCharSize(150, 30);
    fontGlyphMargins = {512, 0};
    sheet.Write(at, u"→⇔");
    fontGlyphMargins = {};
    sheet.Save("text_punctuation");
}

TEST(TextSheets, DotText) {
    Sheet sheet({700, 420});
    KernelText line = codeWideStrToMb(u"&Open fjord Wq 12\t确定，取消 é 20°C αЖ ★ ");
    // A pictogram is the byte 0x80 followed by its number. The first number is 0, so the bytes are
    // added as a list, which keeps a zero byte that a C string would end at.
    for (char pictogram = 0; pictogram < 9; ++pictogram) line.bytes += {'\x80', pictogram};
    int32_t y = 4;
    for (uint32_t font = 0; font < 12; ++font) {
        // This text does not pass through Write, so ink is checked by count instead: every font
        // has to add more than 500 pixels to what the earlier ones left.
        const int before = sheet.InkedCount();
        fontDrawText(sheet, {4, y}, line, {font}, {}, kDeviceBlack);
        EXPECT_GT(sheet.InkedCount(), before + 500) << font;
        y += DotTextStyle{font}.Height() + 4;
    }
    // The grey ground has to be there before the embossed text is drawn on it.
    sheet.FillBox({0, y, 200, 419}, {WriteMode::Copy, 0xC0C0C0});
    fontDrawText(sheet, {100, y + 60}, codeWideStrToMb(u"Disabled\n不可用"), {9},
                 {DotTextFlags::kCopy | DotTextFlags::kCenter | DotTextFlags::kMiddle}, kEmbossedText);
    // The quarter turns sit above bit 20 of the font value, beside font 10: two turns give
    // 0x20000A.
    for (uint32_t turns = 1; turns < 4; ++turns) {
        fontDrawText(sheet, {static_cast<int32_t>(140 + turns * 100), y + 10}, codeWideStrToMb(u"Turn 转"),
                     {10 | turns << 20}, {}, 0xC00000);
    }
    sheet.Save("text_dots");
}

}  // namespace
