// Writes the italic flags of the formula letters: for each character that formulas set in the italic
// face, the italic-correction bits of its class byte. A superscript after the letter keeps off it by
// the amount that its flags choose, of the base's width unit u: none, u/10 (0xC0), u/8 (0x20) or 2/5 of
// the script's unit (0x80 alone, which also keeps its neighbours off). Each letter gets the smallest of
// these that leaves a clear column of pixels between its ink and the script at every size from 16 to 48
// pixels: the script starts at the letter's width, which is its advance rounded down, plus the amount;
// the ink ends where FreeType's outline of the letter does. A letter that even the largest cannot clear
// gets the largest, and is named on the standard error with the pixels that it lacks.
//
//     italic_corrections LiberationSerif-Italic.ttf src/typeset/formula/italic_corrections.inc

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tool_main.h"

namespace {

struct Range {
    const char* name;
    char32_t first;
    char32_t end;
};

// The codes that have a flag byte each.
constexpr Range kRanges[] = {{"kLatinItalicFlags", 0x40, 0x220}, {"kGreekItalicFlags", 0x380, 0x3E0}};

constexpr int kSmallest = 16, kLargest = 48;

// Whether formulas set `code` in the italic face rather than in the text's.
bool SetInItalic(char32_t code) {
    if (code >= 0x100) return true;
    if (code == 0xB5) return true;
    if (code >= 0xC0) return code != 0xD7 && code != 0xF7;
    return (code >= 0x40 && code <= 0x5A) || (code >= 0x60 && code <= 0x7A);
}

struct Amount {
    uint8_t flags;
    int (*pixels)(int unit);
};

// From the smallest up.
constexpr std::array<Amount, 3> kAmounts{{
    {0xC0, [](int unit) { return unit / 10; }},
    {0x20, [](int unit) { return unit / 8; }},
    {0x80, [](int unit) { return unit / 2 * 2 / 5; }},
}};

std::string VersionOf(FT_Face face) {
    constexpr FT_UShort kVersionName = 5;
    for (FT_UInt index = 0; index < FT_Get_Sfnt_Name_Count(face); ++index) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, index, &name) != 0 || name.name_id != kVersionName) continue;
        std::string text;
        // Windows names are UTF-16; their version strings are ASCII.
        const bool wide = name.platform_id == TT_PLATFORM_MICROSOFT;
        for (FT_UInt at = wide ? 1 : 0; at < name.string_len; at += wide ? 2 : 1)
            text += static_cast<char>(name.string[at]);
        return text;
    }
    return "no version";
}

// The pixels that an amount lacks at the worst size, for a letter of that advance whose ink ends at
// `inkEnd` (both in ems); 0 or less clears.
double Shortfall(double advance, double inkEnd, const Amount* amount, int only = 0) {
    double worst = -1e9;
    for (int size = only ? only : kSmallest; size <= (only ? only : kLargest); ++size) {
        const double scriptStart = std::floor(advance * size) + (amount ? amount->pixels(size) : 0);
        // The last column that the letter's ink reaches, and one clear of it.
        const double lastInkedColumn = std::ceil(inkEnd * size) - 1;
        worst = std::max(worst, lastInkedColumn + 2 - scriptStart);
    }
    return worst;
}

uint8_t FlagsOf(FT_Face face, char32_t code) {
    if (!SetInItalic(code)) return 0;
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return 0;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    if (metrics.width == 0) return 0;
    const double em = face->units_per_EM;
    const double advance = metrics.horiAdvance / em, inkEnd = (metrics.horiBearingX + metrics.width) / em;
    // The code gives "f" its 0x80 itself.
    if (code != U'f' && Shortfall(advance, inkEnd, nullptr) <= 0) return 0;
    for (const Amount& amount : kAmounts) {
        if (code != U'f' && Shortfall(advance, inkEnd, &amount) <= 0) return amount.flags;
    }
    std::fprintf(stderr, "U+%04X lacks pixels at", static_cast<unsigned>(code));
    for (int size = kSmallest; size <= kLargest; ++size) {
        const double lacks = Shortfall(advance, inkEnd, &kAmounts.back(), size);
        if (lacks > 0) std::fprintf(stderr, " %d (%.0f)", size, lacks);
    }
    std::fprintf(stderr, "\n");
    return code == U'f' ? 0 : kAmounts.back().flags;
}

void Write(const std::filesystem::path& fontFile, const std::filesystem::path& out) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open " + fontFile.string());

    std::ostringstream text;
    text << "// Made by italic_corrections from " << fontFile.filename().string() << " (" << face->family_name
         << " " << face->style_name << ",\n// " << VersionOf(face) << "), the face of formula letters.\n"
         << "// For each code, the smallest italic-correction flags whose amount leaves a clear column of\n"
         << "// pixels between the ink of its outline and a superscript at " << kSmallest << " to "
         << kLargest << " pixels;\n// 0 where none is needed and for the codes set in the text's face.\n"
         << "// Remade with: italic_corrections " << fontFile.filename().string() << " "
         << out.filename().string() << "\n";
    for (const Range& range : kRanges) {
        text << "constexpr uint8_t " << range.name << "[] = {";
        for (char32_t code = range.first; code < range.end; ++code) {
            if ((code - range.first) % 16 == 0) text << "\n    ";
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X,", FlagsOf(face, code));
            text << byte;
            if ((code - range.first) % 16 != 15) text << " ";
        }
        text << "\n};\n";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    std::ofstream file(out);
    file << text.str();
    if (!file.flush()) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("italic_corrections", "FONT OUT", 2, argc, argv,
                   [](std::span<char*> args) { Write(args[0], args[1]); });
}
