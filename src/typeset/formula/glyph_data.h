// What formulas need to know of the shapes of their characters, beyond the widths.
// The values suit the program's serif fonts.
#pragma once

#include <cstdint>

// The blank above and below a character within its cell, in 256ths of the cell, less a little air for
// whatever is set against it. Negative where it needs more than the cell.
struct FmlBlanks {
    int8_t above = 0;
    int8_t below = 0;
};
FmlBlanks fmlBlanksOf(char16_t code);

// How far the ink of a letter of the italic face reaches beyond its advance, in 256ths of the em: its
// italic correction. Negative where the ink ends short of the advance.
int32_t fmlItalicCorrectionOf(char16_t code);
// Whether an italic letter reaches far out at the top right and at the bottom left, as "f" does, so
// that its neighbours need room.
bool fmlLeansBothWays(char16_t code);

// How a glyph is lengthened, without thickening its strokes, when its cell is not square.
enum class FmlStretch : uint8_t {
    None,
    Horizontal,
    Vertical,
    VerticalAroundMiddle,  // The middle stays as it is.
};
FmlStretch fmlStretchOf(char16_t code);
