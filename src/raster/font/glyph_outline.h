// The outline of one character, from the grid it was designed on to the device.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "raster/path/point_path.h"
#include "raster/text/text_state.h"

enum class GlyphFlag : uint8_t {
    GuardHairlines = 1,  // A stroke thinner than a pixel is still drawn.
    Winding = 8,         // Filled by the winding rule rather than the even-odd one.
};

// In 24.8 device units.
struct GlyphOutline {
    PointPath path;
    std::array<Point, 4> corners;  // Of the character's cell, by TextDirection.
    Flags<GlyphFlag> flags;
};

// On a square grid whose origin is the bottom left of the cell, y upwards.
struct DesignGlyph {
    PointPath path;
    int32_t grid = 1024;
    int32_t advance = 0;                                  // In grid units.
    int32_t baselineShift = 0;                            // Downwards, in 200ths of the cell.
    Point cellScale{TextMatrix::kOne, TextMatrix::kOne};  // 16.16: the cell's size, in grids.
    Flags<GlyphFlag> flags;
    bool hinted = false;

    // If given, one for each point: the edges of the stems that it belongs to, x1 and x2 of an upright one
    // and y1 and y2 of a level one. Equal edges are no stem.
    std::vector<Box> stems;
};

// U+2070-U+208F are drawn as an ordinary character at half the size, raised or lowered.
constexpr bool IsScriptForm(char16_t code) {
    return code >= 0x2070 && code <= 0x208F;
}
constexpr char16_t OrdinaryFormOf(char16_t scriptForm) {
    return u"0123456789+-=()n"[scriptForm & 15];
}

// Stretches, turns, scales and hints the glyph of `code` as the state and the font settings ask. For a
// script form, `glyph` is that of the ordinary form.
GlyphOutline vctPlaceGlyph(const DesignGlyph& glyph, char16_t code, const TextState& state);
