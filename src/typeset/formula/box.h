// The box that a piece of a formula is laid out in, with all that is to be drawn for it.
//
//              +-----------+ - - -
//              |           |  ascent     Boxes stand side by side with the tops of their character cells
//     origin   o-----------+ - - -       on one line. The middle of the cell is the axis that fractions,
//              |   cell    |  size       delimiters and matrices are centred on.
//              +-----------+ - - -
//              |           |  depth      Ascent and depth are negative where the ink is known to be
//              +-----------+ - - -       smaller than the cell.
#pragma once

#include <variant>
#include <vector>

#include "typeset/formula/font_choice.h"
#include "typeset/formula/glyph_data.h"
#include "typeset/layout/char_class.h"

// The size and the fonts in force.
struct FmlStyle {
    // At `numerator` / `denominator` of the size.
    FmlStyle Reduced(int32_t numerator, int32_t denominator) const;
    FmlStyle Resized(int32_t newUnit, int32_t newSize) const;
    // Most lengths are given in 256ths of the size.
    int32_t Part(int32_t of256) const { return size * of256 / 256; }

    const TypesetSTATUS& state;
    int32_t unit = 0;  // The character width; like the height, from 0 to kMaxCharSize.
    int32_t size = 0;
    FmlFonts fonts;
};

struct FmlGlyph {
    char16_t code = 0;
    FmlFonts fonts;
    Rect cell;             // Unit by size, whatever the character's own width; turned with the glyph.
    int quarterTurns = 0;  // Clockwise.
};

struct FmlStroke {
    std::vector<Point> points;
    int32_t penWidth = 0;
};

struct FmlDot {
    Rect area;
};

using FmlMark = std::variant<FmlGlyph, FmlStroke, FmlDot>;

// What spacing needs to know of one end of a box. Blanks have no class.
struct FmlEdge {
    bool HasClass() const { return charClass.kind != CharClass::Control; }

    TxtClass charClass;
    uint8_t italicFlags = 0;  // Of a letter of the italic face.
};

// Its lengths stay within kMaxTextLength, so that the sum of a few cannot overflow.
struct FmlBOX {
    explicit FmlBOX(const FmlStyle& style) : size(style.size) {}

    int32_t TotalHeight() const { return ascent + size + depth; }
    void SetExtents(int64_t newWidth, int64_t newAscent, int64_t newDepth);
    void SetClass(CharClass kind) { left = right = {{kind}}; }

    // Takes over the marks of a box whose origin is put at `at`. The extents stay as they are.
    void Place(FmlBOX part, Point at);
    // The same, in the middle of the width.
    void PlaceCentred(FmlBOX part, int32_t y);

    // These change the marks alone.
    void Move(Point by);
    void TurnClockwise();

    // Makes it `height` tall in all, and if `proportional` wider by as much.
    void StretchTo(int32_t height, bool proportional);

    int32_t size = 0;
    int32_t ascent = 0;
    int32_t depth = 0;
    int32_t width = 0;
    FmlEdge left;
    FmlEdge right;
    std::vector<FmlMark> marks;
};

// One character, as high as its cell.
FmlBOX fmlCharacterBox(char16_t code, const FmlStyle& style);

int32_t fmlPairSpacing(const FmlStyle& style, FmlEdge before, FmlEdge after);

// Sets a box at the end of a row.
void fmlAppendBox(FmlBOX& row, FmlBOX box, const FmlStyle& style);
