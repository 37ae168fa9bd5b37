/*
 * Opens the Western and CJK dot font files, keeps them mapped, and hands out glyph bitmaps from
 * them. fontOpenDotFonts fills the shared dotFonts, which the glyph functions read; the Western
 * file must be present and whole, while missing CJK sizes are passed over. Bitmaps are views into
 * the files, so they last only until their file is released or the fonts are opened again.
 */
#include "raster/font/dot_fonts.h"

#include <array>
#include <vector>

#include "raster/driver/last_error.h"
#include "raster/font/dot_format.h"
#include "raster/font/font_files.h"

namespace {

struct WesternDotFont {
    int32_t cellWidth = 0;
    ByteSpan records;
};

struct Unifont {
    int32_t size = 0;
    int32_t threshold = 0;  // The least wanted size that it serves.
    platform::MappedFile file;
};

struct DotFonts {
    std::optional<platform::MappedFile> westernFile;
    std::array<WesternDotFont, kWesternDotFonts> western;
    std::vector<Unifont> unifonts;  // Smallest first.
};
DotFonts dotFonts;

bool IsFixedPitch(size_t font) {
    return font < kFixedPitchDotFonts;
}

int32_t HeightOf(size_t font) {
    return kDotFontHeights[font % kDotFontHeights.size()];
}

// Font 5 with a cell width of 10 takes 2 bytes for each of 16 rows and 2 for the advance, 34 in
// all.
size_t RecordSize(size_t font, int32_t cellWidth) {
    return DotRowBytes(cellWidth) * HeightOf(font) + (IsFixedPitch(font) ? 0 : kDotAdvanceBytes);
}

std::array<WesternDotFont, kWesternDotFonts> ReadWesternFonts(ByteSpan file) {
    std::array<WesternDotFont, kWesternDotFonts> fonts;
    ByteReader offsets(file);
    ByteReader widths = offsets.At(kWesternDotFonts * sizeof(uint32_t));
    for (size_t font = 0; font < fonts.size(); ++font) {
        const int32_t cellWidth = widths.U8();
        const size_t count = kWesternDotCodes - (IsFixedPitch(font) ? 0 : ' ');
        // Taking all records of a font at once finds a short file at opening, so fontWesternGlyph
        // can cut its spans without checking.
        fonts[font] = {cellWidth,
                       ByteReader(file).At(offsets.U32()).Bytes(count * RecordSize(font, cellWidth))};
    }
    return fonts;
}

void fontAddSizeFile(const std::string& name, int32_t size) {
    auto file = fontOpenFile(name);
    if (!file) return;
    // A size takes over halfway from the next smaller one present: 13, 16, 20 and 24 get the
    // thresholds 0, 14, 18 and 22. The smallest has 0, so it serves everything below.
    const int32_t threshold = dotFonts.unifonts.empty() ? 0 : (dotFonts.unifonts.back().size + size) / 2;
    dotFonts.unifonts.push_back({size, threshold, std::move(*file)});
}

}  // namespace

bool fontOpenDotFonts() {
    // Replaces the whole record, so CJK files from an earlier call are dropped and not listed
    // twice.
    dotFonts = {fontOpenFile("westfont.dot")};
    if (!dotFonts.westernFile) {
        gkSetLastError(KernelError::OpenFailed, "Unable to open file WESTFONT.DOT !");
        return false;
    }
    try {
        dotFonts.western = ReadWesternFonts(dotFonts.westernFile->Bytes());
    } catch (const DamagedData&) {
        fontFreeWestern();
        gkSetLastError(KernelError::BadFormat, "Illegal file format: WESTFONT.DOT!");
        return false;
    }
    for (int32_t size : kDotFontHeights) fontAddSizeFile("unifont." + std::to_string(size), size);
    return true;
}

void fontFreeWestern() {
    dotFonts.western = {};
    dotFonts.westernFile.reset();
}

WesternDotGlyph fontWesternGlyph(uint32_t font, uint8_t code) {
    if (!dotFonts.westernFile || code >= kWesternDotCodes) return {};
    const size_t sizeClass = font % kDotFontHeights.size();
    // Higher numbers fall into the last four fonts at the same height: 13 becomes 9. Control codes
    // have records only in the fixed-pitch fonts, so they move to 0-3 afterwards.
    if (font >= kWesternDotFonts) font = kWesternDotFonts - kDotFontHeights.size() + sizeClass;
    if (code < ' ') font = sizeClass;

    const auto& [cellWidth, records] = dotFonts.western[font];
    const size_t size = RecordSize(font, cellWidth);
    if (IsFixedPitch(font))
        return {{cellWidth, HeightOf(font), records.subspan(code * size, size)}, cellWidth};
    // Records start at the space, so 'A' is number 33.
    const ByteSpan record = records.subspan((code - ' ') * size, size);
    return {{cellWidth, HeightOf(font), record.subspan(kDotAdvanceBytes)}, record[0]};
}

int32_t fontLargestDotSize() {
    return dotFonts.unifonts.empty() ? 0 : dotFonts.unifonts.back().size;
}

std::optional<MonoBitmap> fontNearestGlyph(KernelCode code, int32_t size) {
    const int32_t index = UnifontIndex(code);
    if (code.Length() != 2 || index < 0 || index >= kUnifontGlyphs || dotFonts.unifonts.empty()) {
        return std::nullopt;
    }
    const Unifont* font = &dotFonts.unifonts.front();
    // The list ascends, so the last threshold not above size wins: with all sizes open, 17 picks
    // 16 and 18 picks 20.
    for (const Unifont& larger : dotFonts.unifonts) {
        if (larger.threshold <= size) font = &larger;
    }
    const size_t glyphBytes = DotRowBytes(font->size) * font->size;
    // The length of these files is first compared here, so a short one still serves the glyphs it
    // holds.
    if ((index + 1) * glyphBytes > font->file.Size()) return std::nullopt;
    return MonoBitmap{font->size, font->size, font->file.Bytes().subspan(index * glyphBytes, glyphBytes)};
}

std::optional<MonoImage> fontGetGlyph(KernelCode code, int32_t size) {
    const auto nearest = fontNearestGlyph(code, size);
    if (!nearest) return std::nullopt;
    return gkStretchBits1(*nearest, {.size = {size, size}, .keepThinLines = true});
}
