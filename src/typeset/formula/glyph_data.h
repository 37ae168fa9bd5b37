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

// How far a letter of the italic face leans out of its width: the italic-correction flags in the top three
// bits of its class byte. They choose how far a superscript keeps off it (none, a tenth or an eighth of
// the width unit, or 2/5 of the script's unit), and 0x80 alone, as "f" has it, also keeps its neighbours
// off, for it leans far out at the top right and the bottom left.
constexpr uint8_t kFmlItalicFlags = 0xE0;
constexpr uint8_t kFmlLeansFar = 0x80, kFmlLeansOut = 0x20;
uint8_t fmlItalicFlagsOf(char16_t code);

// How a glyph is lengthened, without thickening its strokes, when its cell is not square.
enum class FmlStretch : uint8_t {
    None,
    Horizontal,
    Vertical,
    VerticalAroundMiddle,  // The middle stays as it is.
};
FmlStretch fmlStretchOf(char16_t code);
