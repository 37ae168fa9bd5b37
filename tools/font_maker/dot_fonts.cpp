// westfont.dot and the unifont files.

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

#include "font_maker/cjk_symbols.h"
#include "font_maker/makers.h"
#include "font_maker/source_font.h"
#include "platform/base/bytes.h"
#include "raster/font/dot_format.h"

namespace {

// How far to move the extent `low` to `high` so that as much as can be lies within 0 to `size`.
int32_t ShiftInto(int32_t low, int32_t high, int32_t size) {
    return low < 0 ? -low : high > size ? std::max(size - high, -low) : 0;
}

// The glyph's dots count from the top left of the cell.
void Paint(std::span<uint8_t> bits, Size cell, DotGlyph glyph) {
    const Rect ink = glyph.Ink();
    glyph.Move({ShiftInto(ink.left, ink.right, cell.width), ShiftInto(ink.top, ink.bottom, cell.height)});
    for (Point dot : glyph.dots) {
        if (!Rect::Of(cell).Contains(dot)) continue;
        bits[dot.y * DotRowBytes(cell.width) + dot.x / 8] |= static_cast<uint8_t>(0x80 >> dot.x % 8);
    }
}

int32_t BaselineRow(int32_t height) {
    return static_cast<int32_t>(std::lround(height * (1 - kBaseline)));
}

struct DotFamily {
    const char* source;
    std::array<int, 4> pixelsPerEm;  // By size class.
};

constexpr DotFamily kDotFamilies[] = {
    {"dejavu/DejaVuSansMono.ttf", {11, 13, 17, 20}},
    {"liberation/LiberationSerif-Regular.ttf", {13, 16, 20, 24}},
    {"liberation/LiberationSans-Regular.ttf", {12, 15, 19, 23}},
};

struct DotFont {
    int32_t cellWidth = 0;
    ByteWriter records;
};

DotFont MakeWesternDotFont(const std::string& folder, size_t number) {
    const DotFamily& family = kDotFamilies[number / kDotFontHeights.size()];
    const size_t sizeClass = number % kDotFontHeights.size();
    const int32_t height = kDotFontHeights[sizeClass];
    const bool fixedPitch = number < kFixedPitchDotFonts;

    const SourceFont source(folder, family.source);
    DotFont font;
    std::vector<DotGlyph> glyphs;
    for (char32_t code = fixedPitch ? 0 : ' '; code < kWesternDotCodes; ++code) {
        DotGlyph glyph = source.Dots(code, family.pixelsPerEm[sizeClass]).value_or(DotGlyph{});
        glyph.Move({0, BaselineRow(height)});
        // Nothing is drawn beyond a glyph's advance.
        if (!fixedPitch) glyph.advance = std::max(glyph.advance, glyph.Ink().Width());
        font.cellWidth = std::max(font.cellWidth, glyph.advance);
        glyphs.push_back(glyph);
    }
    for (DotGlyph& glyph : glyphs) {
        if (!fixedPitch) {
            font.records.U8(static_cast<uint8_t>(glyph.advance)).Zeros(kDotAdvanceBytes - 1);
            glyph.Move({ShiftInto(glyph.Ink().left, glyph.Ink().right, glyph.advance), 0});
        }
        std::vector<uint8_t> bits(DotRowBytes(font.cellWidth) * height);
        Paint(bits, {font.cellWidth, height}, glyph);
        font.records.Bytes(bits);
    }
    return font;
}

// The glyphs of one unifont size, placed in their cells.
class UnifontGlyphs {
public:
    UnifontGlyphs(const std::string& folder, int size)
        : size_(size), fonts_{{folder, kSongSource}, {folder, kHeiSource}, {folder, kSymbolSource}} {
        for (size_t index = 0; index < std::size(fonts_); ++index) {
            const auto square = fonts_[index].Dots(kSquareIdeograph, size);
            baselines_[index] =
                square ? (size - square->Ink().Height() + 1) / 2 - square->Ink().top : BaselineRow(size);
        }
    }

    std::optional<DotGlyph> Glyph(char16_t code) const {
        for (size_t index = 0; index < std::size(fonts_); ++index) {
            if (auto glyph = fonts_[index].Dots(SymbolCharacter(code), size_)) {
                glyph->Move({0, baselines_[index]});
                glyph->Move(WayToPlace(*glyph, code));
                return glyph;
            }
        }
        return std::nullopt;
    }

private:
    Point WayToPlace(const DotGlyph& glyph, char16_t code) const {
        const auto place = PlaceOfMark(code);
        if (!place) return {((IsHalfWidthForm(code) ? size_ / 2 : size_) - glyph.advance) / 2, 0};
        const auto way = [this](double ems, int32_t low, int32_t high) {
            return static_cast<int32_t>(std::lround(ems * size_ - (low + high) / 2.0));
        };
        const Rect ink = glyph.Ink();
        return {way(place->x, ink.left, ink.right), place->y ? way(1 - *place->y, ink.top, ink.bottom) : 0};
    }

    int size_;
    SourceFont fonts_[3];
    int32_t baselines_[3] = {};
};

// Where the ends of two ranges of the kernel's code overlap, the later range has the glyph.
std::vector<char16_t> UnifontCodes() {
    std::vector<char16_t> codes(kUnifontGlyphs);
    for (uint32_t code = 0; code <= UINT16_MAX; ++code) {
        const KernelCode pair = codeWideToMb(static_cast<char16_t>(code));
        if (pair.Length() == 2) codes.at(UnifontIndex(pair)) = codeMbToWide(pair);
    }
    return codes;
}

}  // namespace

FileBytes MakeWesternDotFonts(const std::string& fonts) {
    ByteWriter offsets, widths, records;
    for (size_t number = 0; number < kWesternDotFonts; ++number) {
        const DotFont font = MakeWesternDotFont(fonts, number);
        offsets.U32(static_cast<uint32_t>(kWesternDotFonts * (sizeof(uint32_t) + 1) + records.Size()));
        widths.U8(static_cast<uint8_t>(font.cellWidth));
        records.Bytes(font.records.View());
    }
    return offsets.Bytes(widths.View()).Bytes(records.View()).Take();
}

FileBytes MakeUnifont(const std::string& fonts, int size) {
    const std::vector<char16_t> codes = UnifontCodes();
    const size_t glyphBytes = DotRowBytes(size) * size;
    FileBytes file(codes.size() * glyphBytes);

    // Hinting the ideographs is most of the tool's work, so the glyphs are dealt out to several threads.
    const size_t shares = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
    const auto paintShare = [&](size_t share) {
        const UnifontGlyphs glyphs(fonts, size);
        for (size_t index = share; index < codes.size(); index += shares) {
            if (auto glyph = glyphs.Glyph(codes[index])) {
                Paint(std::span(file).subspan(index * glyphBytes, glyphBytes), {size, size},
                      std::move(*glyph));
            }
        }
    };
    std::vector<std::future<void>> jobs;
    for (size_t share = 0; share < shares; ++share)
        jobs.push_back(std::async(std::launch::async, paintShare, share));
    for (std::future<void>& job : jobs) job.get();
    return file;
}
