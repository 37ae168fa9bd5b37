// What the vector and the dot fonts of CJK symbols have in common.
#pragma once

#include <optional>

// The kernel moves punctuation by fixed amounts, for vertical writing and for half-width marks, so it
// counts on each mark's place in its cell.
struct MarkPlace {
    double x;                 // The middle of the ink, in ems from the left
    std::optional<double> y;  // and from the bottom; without it, the source's own.
};

std::optional<MarkPlace> PlaceOfMark(char16_t code);

// The character whose glyph a code gets. Zhuyin's tone marks, and its letter I for columns, have codes of
// the program's own.
char16_t SymbolCharacter(char16_t code);

// Such glyphs take up the left half of the cell.
constexpr bool IsHalfWidthForm(char16_t code) {
    return code >= 0xFF60 && code <= 0xFF9F;
}
