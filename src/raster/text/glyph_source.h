// Choosing between the vector and the dot fonts for a character, and placing its glyph.
#pragma once

#include <optional>
#include <variant>

#include "raster/font/dot_fonts.h"
#include "raster/font/glyph_outline.h"

struct PlacedGlyph {
    std::variant<GlyphOutline, ScaledDotGlyph> shape;
    Point origin;  // Of the shape, in pixels from the drawing point.
};

// For TextFlag::DotFontsUsable: small plain text, upright or by quarter turns, in a face of the Song family.
bool DotFontsSuit(const TextState& state);

// The dot fonts also stand in for a missing outline.
std::optional<PlacedGlyph> FindGlyph(char16_t code, const TextState& state);
