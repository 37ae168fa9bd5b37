// Finding a character's outline among the host's faces and the program's own vector fonts.
#pragma once

#include <optional>

#include "raster/font/font_tables.h"
#include "raster/font/glyph_outline.h"

class WesternFont;

// At most one is set.
struct WesternFontChoice {
    FontFACE* hostFace = nullptr;
    const WesternFont* ownFont = nullptr;
};

// The font for the Western characters of a script. With kDefaultFontKey, ASCII comes from the CJK face if
// that is a host face.
WesternFontChoice vctFindFontForCode(uint32_t fontKey, uint32_t faceKey, uint32_t scriptMask,
                                     bool useHost = true);

// Nothing when no font has the glyph, or when its data is damaged.
std::optional<GlyphOutline> vctDrawGlyph(char16_t code, const TextState& state);
