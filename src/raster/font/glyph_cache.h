// The pixels of the small glyphs drawn lately. They are filed under everything that shapes them, so a
// glyph is never served to another size, direction or effect.
#pragma once

#include "raster/font/mono_bits.h"
#include "raster/text/text_state.h"

struct CachedGlyph {
    MonoImage image;  // Empty for a character without a glyph.
    Point offset;     // Of its top left from the drawing point.
};

// A result lasts until the next call of any of the three.
const CachedGlyph* fontFindCachedGlyph(char16_t code, const TextState& state);
const CachedGlyph& fontCacheGlyph(char16_t code, const TextState& state, CachedGlyph glyph);

// For whoever changes the fonts that are there to choose from.
void fontForgetGlyphs();
