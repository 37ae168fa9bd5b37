// Formulas: a small language of characters, commands, groups and scripts, laid out in nested boxes.
// `text` is the formula alone, without the element around it, and may be anything.
#pragma once

#include "typeset/format/typeset_status.h"

struct TxtOutputCONTEXT;

// Along and across the line, also in vertical text.
struct FormulaExtent {
    int32_t width = 1;   // At least 1.
    int32_t ascent = 0;  // Above the top of the state's character cell.
    int32_t depth = 0;   // Below its bottom.
};

// Sizes, fonts and spacings come from state.Font() and state.Current().
FormulaExtent fmlMeasureItem(const TypesetSTATUS& state, CodeView text);

// `at` is where a plain character in the formula's place would have the corner of its cell, in the text
// plane (context.plane turns it onto the device). The device's text state may be left changed.
void fmlDrawItem(TxtOutputCONTEXT& context, const TypesetSTATUS& state, Point at, CodeView text);
