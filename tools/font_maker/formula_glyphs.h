// The glyphs that formulas are built from. Several sit on codes that had no character when the formula
// language chose them.
#pragma once

#include <functional>
#include <optional>

#include "font_maker/shape.h"

using GlyphSource = std::function<std::optional<Shape>(char16_t)>;

// Nothing for a code whose ordinary glyph serves.
std::optional<Shape> FormulaGlyph(char16_t code, const GlyphSource& ordinary);
