// Where CJK punctuation sits in its cell, in horizontal and in vertical writing.
#pragma once

#include <cstdint>

#include "raster/text/text_state.h"

enum class PunctClass : uint8_t {
    Closing = 1,
    Opening = 2,
    Stop = 4,          // A full-width stop or separator.
    CornerPlaced = 8,  // Small kana, quotes and stops.
    TurnsVertical = 16,
    ColonLike = 32,
    MiddleDot = 64,
};

Flags<PunctClass> vctPunctClass(char16_t code);

enum class GlyphTurn : uint8_t { None, Quarter, Transposed };  // The quarter is clockwise.

struct PunctPlacement {
    GlyphTurn turn = GlyphTurn::None;
    Point vector;  // 16.16 fractions of the character's size, rightwards and downwards in the glyph's frame.

    bool operator==(const PunctPlacement&) const = default;
};

PunctPlacement vctCjkPunctAdjust(char16_t code, const TextState& state);
