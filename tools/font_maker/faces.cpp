// The "VCT3" files: ideographs, the symbols that go with them, and the decorated numbers.

#include <functional>

#include "font_maker/cjk_symbols.h"
#include "font_maker/decorated_numbers.h"
#include "font_maker/glyph_store.h"
#include "font_maker/makers.h"
#include "font_maker/source_font.h"
#include "platform/base/flags.h"
#include "raster/codes/kernel_code.h"

namespace {

// Fine enough for a headline, and coarse enough for most points to take two bytes.
constexpr int32_t kGrid = 512;

constexpr uint32_t kFirstSymbolCode = ExtendedCode(0x2000);
constexpr uint32_t kLastSymbolCode = ExtendedCode(0xFFFF);

FileBytes MakeFace(uint32_t firstCode, uint32_t lastCode,
                   const std::function<std::optional<Shape>(char16_t)>& glyph) {
    const Vct3HEADER header{
        .firstCode = firstCode,
        .lastCode = lastCode,
        .glyphTables = {kFaceHeaderAfterTag + sizeof(Vct3HEADER)},
        .flags = Flags<FaceFlag>{FaceFlag::Hinted, FaceFlag::Variant1}.Bits(),
    };
    ByteWriter file;
    file.PaddedText(kFaceTag, kFaceHeaderAfterTag).Bytes(RecordBytes(header));
    file.Zeros((lastCode - firstCode + 1) * sizeof(GlyphWord));

    GlyphStore store(file, kGrid);
    for (uint32_t code = 0; code <= UINT16_MAX; ++code) {
        const uint32_t inFace = CodeInFace(static_cast<char16_t>(code), firstCode);
        if (inFace < firstCode || inFace > lastCode) continue;
        if (const auto shape = glyph(static_cast<char16_t>(code))) {
            const GlyphWord word = store.Add(*shape, /*winding=*/true);
            file.Patch(header.glyphTables[0] + (inFace - firstCode) * sizeof word, word.bits);
        }
    }
    return file.Take();
}

// A style's own font, then the others for what it lacks.
class CjkSources {
public:
    CjkSources(const std::string& folder, CjkStyle style)
        : fonts_{{folder, style == CjkStyle::Song ? kSongSource : kHeiSource},
                 {folder, style == CjkStyle::Song ? kHeiSource : kSongSource},
                 {folder, kSymbolSource}} {}

    std::optional<Shape> Outline(char16_t code) const {
        for (const SourceFont& font : fonts_) {
            if (auto shape = font.Outline(code)) return shape;
        }
        return std::nullopt;
    }

private:
    SourceFont fonts_[3];
};

Shape PlacedSymbol(const Shape& shape, char16_t code) {
    if (const auto place = PlaceOfMark(code)) {
        return shape.CenteredAt(place->x, place->y.value_or(shape.Ink().MiddleY()));
    }
    return shape.InCell(IsHalfWidthForm(code) ? 0.5 : 1);
}

}  // namespace

FileBytes MakeIdeographFace(const std::string& fonts, CjkStyle style) {
    const CjkSources sources(fonts, style);
    return MakeFace(kFirstIdeograph, kLastIdeograph, [&](char16_t code) { return sources.Outline(code); });
}

FileBytes MakeSymbolFace(const std::string& fonts, CjkStyle style) {
    const CjkSources sources(fonts, style);
    return MakeFace(kFirstSymbolCode, kLastSymbolCode, [&](char16_t code) {
        const auto shape = sources.Outline(SymbolCharacter(code));
        return shape ? std::optional(PlacedSymbol(*shape, code)) : std::nullopt;
    });
}

FileBytes MakeSpecialFace(const std::string& fonts) {
    const DecoratedNumbers numbers(fonts);
    return MakeFace(kFirstSpecialCode, kLastSpecialCode, [&](char16_t code) -> std::optional<Shape> {
        const int style = (code - kFirstSpecialCode) / DecoratedNumbers::kCodesPerStyle;
        const int number = (code - kFirstSpecialCode) % DecoratedNumbers::kCodesPerStyle;
        if (style >= DecoratedNumbers::kStyles || number >= DecoratedNumbers::kNumbers) return std::nullopt;
        return numbers.Glyph(style, number);
    });
}
