// westfont.vct: three families in four styles each, under the keys that titles know them by.

#include <cmath>
#include <string_view>

#include "font_maker/formula_glyphs.h"
#include "font_maker/glyph_store.h"
#include "font_maker/makers.h"
#include "font_maker/source_font.h"
#include "platform/base/flags.h"
#include "raster/codes/kernel_code.h"

namespace {

constexpr int32_t kGrid = 1024;
constexpr char16_t kFirstSymbol = 0x2100;
constexpr uint8_t kUsualBaseline = 160;

enum class Trait { Italic = 1, FixedPitch = 2, HasSymbols = 4 };

struct FontRecipe {
    uint32_t key;
    const char* name;
    const char* source;
    const char* spare;  // Supplies the letters that the source lacks.
    Flags<Trait> traits;
};

using enum Trait;
constexpr FontRecipe kFonts[] = {
    {0x05FF0D2A, "Serif", "LiberationSerif-Regular", "DejaVuSerif", HasSymbols},
    {0x048F97AA, "Serif Italic", "LiberationSerif-Italic", "DejaVuSerif", Italic},
    {0x08EA5B2A, "Serif Bold", "LiberationSerif-Bold", "DejaVuSerif-Bold"},
    {0x077527AA, "Serif Bold Italic", "LiberationSerif-BoldItalic", "DejaVuSerif-Bold", Italic},
    {0x9619E00A, "Sans", "LiberationSans-Regular", "DejaVuSans", HasSymbols},
    {0x9619EA8A, "Sans Italic", "LiberationSans-Italic", "DejaVuSans", Italic},
    {0x9789600A, "Sans Bold", "LiberationSans-Bold", "DejaVuSans-Bold"},
    {0x97896A8A, "Sans Bold Italic", "LiberationSans-BoldItalic", "DejaVuSans-Bold", Italic},
    {0x52B14F4A, "Mono", "LiberationMono-Regular", "DejaVuSansMono", FixedPitch},
    {0x5420D9CA, "Mono Italic", "LiberationMono-Italic", "DejaVuSansMono", {FixedPitch, Italic}},
    {0x56FFCF4A, "Mono Bold", "LiberationMono-Bold", "DejaVuSansMono-Bold", FixedPitch},
    {0x56FFD9CA,
     "Mono Bold Italic",
     "LiberationMono-BoldItalic",
     "DejaVuSansMono-Bold",
     {FixedPitch, Italic}},
};

// The glyphs of one font.
class FontGlyphs {
public:
    FontGlyphs(const std::string& folder, const FontRecipe& recipe)
        : traits_(recipe.traits),
          source_(folder, std::string("liberation/") + recipe.source + ".ttf"),
          spare_(folder, std::string("dejavu/") + recipe.spare + ".ttf"),
          symbols_(folder, kSymbolSource),
          cjk_(folder, kHeiSource),
          spareScale_(source_.XHeight() / spare_.XHeight()) {}

    const SourceFont& Source() const { return source_; }

    std::optional<Shape> Glyph(char16_t code) const {
        if (code >= kFirstSymbol && !traits_.Has(HasSymbols)) return std::nullopt;
        if (auto piece = FormulaGlyph(code, [this](char16_t other) { return Ordinary(other); })) return piece;
        return Ordinary(WesternCharacterOf(code));
    }

private:
    std::optional<Shape> Ordinary(char16_t code) const {
        // Enclosed numbers, box drawing and shapes stand among ideographs, and are as wide.
        if (code >= u'①' && code < u'✀') {
            if (auto wide = cjk_.Outline(code)) return wide->InCell(1);
        }
        if (auto own = source_.Outline(code)) return own;
        for (const SourceFont* font : {&spare_, &symbols_}) {
            if (auto borrowed = font->Outline(code)) return MadeToMatch(*borrowed);
        }
        return cjk_.Outline(code);
    }

    Shape MadeToMatch(const Shape& borrowed) const {
        Shape shape = borrowed.Scaled(spareScale_, spareScale_).Moved(0, kBaseline * (1 - spareScale_));
        if (traits_.Has(FixedPitch)) shape = shape.InCell(source_.Outline('x').value().advance);
        return traits_.Has(Italic) ? shape.Slanted() : shape;
    }

    Flags<Trait> traits_;
    SourceFont source_;
    SourceFont spare_;
    SourceFont symbols_;
    SourceFont cjk_;
    double spareScale_;
};

int16_t InWidthUnits(double ems) {
    return static_cast<int16_t>(std::lround(ems * kWidthUnits));
}

uint32_t End(const ByteWriter& file) {
    return static_cast<uint32_t>(file.Size());
}

// Returns the number of pairs.
uint32_t WriteKerning(ByteWriter& file, const SourceFont& font) {
    uint32_t count = 0;
    for (char16_t second = ' '; second <= 0xFF; ++second) {
        for (char16_t first = ' '; first <= 0xFF; ++first) {
            const int16_t amount =
                InWidthUnits(font.Kerning(WesternCharacterOf(first), WesternCharacterOf(second)));
            if (amount == 0) continue;
            file.U16(static_cast<uint16_t>(second << 8 | first)).I16(amount);
            ++count;
        }
    }
    return count;
}

VctFONTENTRY WriteFont(ByteWriter& file, const std::string& folder, const FontRecipe& recipe) {
    VctFONTENTRY entry{.matchKey = recipe.key, .firstCode = ' '};
    std::string_view(recipe.name).copy(entry.name.data(), entry.name.size() - 1);
    entry.baselines.fill(kUsualBaseline);

    const FontGlyphs glyphs(folder, recipe);
    GlyphStore store(file, kGrid);
    std::array<GlyphWord, kWesternGlyphSlots> words{};
    std::array<int16_t, kWesternGlyphSlots> widths{};
    for (char16_t code = 0; code < kIdeographicSpace; ++code) {
        const auto slot = WesternGlyphSlot(code);
        const auto shape = slot ? glyphs.Glyph(code) : std::nullopt;
        if (!shape) continue;
        // Only glyphs filled by the even-odd rule have their hairlines guarded, so it is preferred.
        words[*slot] = store.Add(*shape, NeedsWindingRule(*shape));
        widths[*slot] = InWidthUnits(shape->advance);
        entry.scriptMask |= vctScriptMaskForCode(code);
    }
    entry.glyphBytes = static_cast<uint32_t>(store.LargestGlyph());
    entry.glyphTable = End(file);
    entry.widthTable = End(file.Bytes(RecordBytes(words)));
    entry.kerningTable = End(file.Bytes(RecordBytes(widths)));
    entry.kerningCount = WriteKerning(file, glyphs.Source());
    return entry;
}

}  // namespace

FileBytes MakeWesternFonts(const std::string& fonts) {
    ByteWriter file;
    file.U32(kWestFontSignature);
    const size_t directoryOffsetAt = file.Size();
    file.U32(0).U32(std::size(kFonts));

    ByteWriter directory;
    for (const FontRecipe& recipe : kFonts) directory.Bytes(RecordBytes(WriteFont(file, fonts, recipe)));
    return file.Patch(directoryOffsetAt, End(file)).Bytes(directory.View()).Take();
}
