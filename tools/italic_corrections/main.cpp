// Writes the table of the italic corrections of formula letters: how far the ink of each character of
// the italic face reaches beyond its advance, in 256ths of the em, rounded up so that a script set after
// it never comes nearer than the ink. Codes that the face lacks have 0.
//
//     italic_corrections LiberationSerif-Italic.ttf src/typeset/formula/italic_corrections.inc

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The letters that formulas set in the italic face.
constexpr Range kRanges[] = {{"kLatinCorrections", 0x40, 0x220}, {"kGreekCorrections", 0x380, 0x3E0}};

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

int Correction(FT_Face face, char32_t code) {
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return 0;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    if (metrics.width == 0) return 0;
    const double beyond = static_cast<double>(metrics.horiBearingX + metrics.width - metrics.horiAdvance);
    return std::clamp(static_cast<int>(std::ceil(beyond * 256 / face->units_per_EM)), INT8_MIN, INT8_MAX);
}

void Write(const std::filesystem::path& fontFile, const std::filesystem::path& out) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open " + fontFile.string());

    std::ostringstream text;
    text << "// Made by italic_corrections from " << fontFile.filename().string() << " (" << face->family_name
         << " " << face->style_name << ", " << VersionOf(face) << "):\n"
         << "// how far the ink of each letter reaches beyond its advance, in 256ths of the em, rounded up.\n"
         << "// Remade with: italic_corrections " << fontFile.filename().string() << " "
         << out.filename().string() << "\n";
    for (const Range& range : kRanges) {
        text << "constexpr int8_t " << range.name << "[] = {";
        for (char32_t code = range.first; code < range.end; ++code) {
            if ((code - range.first) % 16 == 0) text << "\n    ";
            text << Correction(face, code) << ",";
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
