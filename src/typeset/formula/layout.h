// Lays the parsed pieces of a formula out in boxes. Each piece is visited once, and the box that
// measures it also says what to draw, so the two cannot disagree.
#pragma once

#include "typeset/formula/box.h"

// What a piece needs to know of its surroundings.
struct FmlSetting {
    bool tight = false;         // Something is set against it: characters count by their ink, not their cell.
    int32_t operandExtent = 0;  // How far the term after it reaches both above and below the cell.
};

// Any piece.
FmlBOX fmlMeasure(const FmlNode& node, const FmlStyle& style, FmlSetting setting = {});

// ---- The constructs that fmlMeasure hands on

FmlBOX fmlMeasureTerm(const FmlNode& term, const FmlStyle& style, FmlSetting setting);
FmlBOX fmlMeasureMatrix(const FmlNode& matrix, const FmlStyle& style);
FmlBOX fmlMeasureDecoration(const FmlNode& decoration, const FmlStyle& style);

FmlBOX fmlMeasureFraction(FmlBOX numerator, FmlBOX denominator, const FmlStyle& style);
FmlBOX fmlMeasureIntegral(char16_t sign, int32_t operandExtent, const FmlStyle& style);
FmlBOX fmlMeasureRoot(const FmlNode& root, const FmlStyle& style);
FmlBOX fmlMeasureDivision(const FmlNode& division, const FmlStyle& style);
FmlBOX fmlMeasureStack(const FmlNode& stack, const FmlStyle& style);
FmlBOX fmlMeasureLeftDelimited(const FmlNode& left, const FmlStyle& style);
void fmlAppendRightDelimiter(FmlBOX& box, const FmlNode& right, const FmlStyle& style);

// Moves the content up or down until that much of it lies above the cell.
void fmlSetAscent(FmlBOX& box, int32_t ascent);
// Until as much lies above the cell as below it.
void fmlCentreOnAxis(FmlBOX& box);
