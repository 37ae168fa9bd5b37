// The fonts of westfont.vct.
#pragma once

#include <optional>

#include "platform/base/bytes.h"
#include "raster/font/glyph_outline.h"
#include "raster/font/vector_format.h"

class WesternFont {
public:
    WesternFont(ByteSpan file, const VctFONTENTRY& entry) : file_(file), entry_(entry) {}

    bool IsSymbolFont() const { return entry_.firstCode >= kFirstSymbolFontCode; }
    uint8_t Baseline(size_t characterClass) const { return entry_.baselines[characterClass]; }

    std::optional<DesignGlyph> Glyph(char16_t code) const;

    // In kWidthUnits; 0 when the font gives none.
    int16_t Width(char16_t code) const;
    int16_t Kerning(char16_t first, char16_t second) const;

private:
    std::optional<uint32_t> Slot(char16_t code) const;

    ByteSpan file_;
    VctFONTENTRY entry_;
};

// Opens spc.vct too. False, with the kernel's error text set, when westfont.vct is missing or damaged.
bool vctOpenWestFont();

// The font most like `key` among those that have the script, or null.
const WesternFont* vctMatchWestFont(uint32_t key, uint32_t scriptMask);
