/*
 * Maps westfont.vct, reads its directory into a list of fonts and a match index, and answers
 * lookups of outlines, widths and kerning straight from the file's bytes. All of it hangs on one
 * file-wide state, which vctOpenWestFont fills and vctMatchWestFont searches. The fonts hold spans
 * of the mapped file, so they, and the pointers handed out to them, last only until the next open.
 */
#include "raster/font/western_font.h"

#include <algorithm>

#include "raster/driver/last_error.h"
#include "raster/font/face_file.h"
#include "raster/font/font_files.h"
#include "raster/font/font_index.h"
#include "raster/font/glyph_decoder.h"

namespace {

constexpr size_t kMaxGlyphBytes = 32768;

struct WestFontFile {
    std::optional<platform::MappedFile> file;
    std::vector<WesternFont> fonts;
    FontIndex index;
};
WestFontFile westFont;

void ReadDirectory(WestFontFile& opened) {
    const ByteSpan bytes = opened.file->Bytes();
    ByteReader header(bytes);
    if (header.U32() != kWestFontSignature) throw DamagedData("not a Western font file");
    ByteReader directory = header.At(header.U32());

    std::vector<FontRecord> records;
    // The count is the third header word, read after the directory offset. fontNumber is the
    // font's place in `fonts`, so both vectors must grow in step.
    for (uint32_t count = header.U32(), number = 0; number < count; ++number) {
        const auto entry = ReadFontRecord<VctFONTENTRY>(directory);
        opened.fonts.emplace_back(bytes, entry);
        records.push_back({.key = entry.matchKey,
                           .flags = entry.flags,
                           .scriptMask = entry.scriptMask,
                           .fontNumber = number});
    }
    opened.index = FontIndex(std::move(records));
}

}  // namespace

// A symbol font that starts at U+2000 has U+2013 in slot 0x13; a text font has 'A' in slot 0x21.
std::optional<uint32_t> WesternFont::Slot(char16_t code) const {
    if (!IsSymbolFont()) return WesternGlyphSlot(code);
    return code >= entry_.firstCode ? std::optional(code - entry_.firstCode) : std::nullopt;
}

std::optional<DesignGlyph> WesternFont::Glyph(char16_t code) const {
    const auto slot = Slot(code);
    if (!slot) return std::nullopt;
    const GlyphWord word{FontTableEntry<uint32_t>(file_, entry_.glyphTable, *slot)};
    return vctReadGlyph(file_, word, std::min<size_t>(entry_.glyphBytes, kMaxGlyphBytes), /*scrambled=*/true);
}

int16_t WesternFont::Width(char16_t code) const {
    const auto slot = Slot(code);
    return slot ? FontTableEntry<int16_t>(file_, entry_.widthTable, *slot) : 0;
}

// A key has one byte for each character, so codes above 0xFF have no kerning. 'A' before 'V' gives
// 0x5641.
int16_t WesternFont::Kerning(char16_t first, char16_t second) const {
    if (first > UINT8_MAX || second > UINT8_MAX) return 0;
    const auto keyOf = [this](size_t pair) {
        return FontTableEntry<uint16_t>(file_, entry_.kerningTable, 2 * pair);
    };
    const auto key = static_cast<uint16_t>(second << 8 | first);
    // The pairs are sorted by key; this finds the first that is not below it.
    uint32_t found = 0;
    // With no pairs the loop is skipped, and 0 is returned below without a look at the table.
    for (uint32_t end = entry_.kerningCount; found < end;) {
        const uint32_t middle = found + (end - found) / 2;
        if (keyOf(middle) < key) {
            found = middle + 1;
        } else {
            end = middle;
        }
    }
    if (found == entry_.kerningCount || keyOf(found) != key) return 0;
    return FontTableEntry<int16_t>(file_, entry_.kerningTable, size_t{2} * found + 1);
}

bool vctOpenWestFont() {
    westFont = {fontOpenFile("westfont.vct")};
    if (!westFont.file) {
        gkSetLastError(KernelError::OpenFailed, "Unable to open file WESTFONT.VCT !");
        return false;
    }
    try {
        ReadDirectory(westFont);
    } catch (const DamagedData&) {
        // Fonts read before the damage was met are dropped too, so that no match can return one.
        westFont = {};
        gkSetLastError(KernelError::BadFormat, "Illegal file format: WESTFONT.VCT!");
        return false;
    }
    vctOpenSpecialFace();
    return true;
}

const WesternFont* vctMatchWestFont(uint32_t key, uint32_t scriptMask) {
    const FontRecord* record = westFont.index.Match(key, scriptMask);
    return record ? &westFont.fonts[record->fontNumber] : nullptr;
}
