// What attributes do to the character state, and the attributes that lead from one state to another.
#pragma once

#include "typeset/codes/attribute.h"
#include "typeset/format/para_format.h"

constexpr int32_t kNoHotText = -1;

// A paragraph format in use as character state.
struct TxtSTATUS : ParaFORMAT {
    TxtSTATUS() = default;
    explicit TxtSTATUS(const ParaFORMAT& format) : ParaFORMAT(format) {}

    bool InHotText() const { return (styleBits & txtStyleMask(StyleBit::HotText)) != 0; }

    uint32_t styleBits = 0;  // By StyleBit.
    int32_t hotTextId = kNoHotText;
    int32_t sizeScale = kSizeScaleOne;
    // Where characters of another size sit: 0 aligns their tops with the line's, 1 their bottoms.
    int32_t placement = kFractionOne;
    int32_t letterSpacing = 0;
};

// Applies one of the kinds that a paragraph format holds; others change nothing. With a `base`, a value
// equal to its kind's inherit marker takes the base's value.
void txtApplyAttrTag(ParaFORMAT& format, const ParaFORMAT* base, const TxtAttribute& attribute);

// Applies a size, a letter spacing or a style bit; other kinds change nothing.
void txtApplyRunningAttr(TxtSTATUS& state, const TxtAttribute& attribute);

// Applies the codes of a named text format.
void txtApplyTextFormatCodes(TxtSTATUS& state, const ParaFORMAT& base, CodeView codes);

// Whether two effects agree in all but their code and main colour.
bool txtSameEffectParts(const TextEffect& a, const TextEffect& b);

// The tags that turn one state into the other.
CodeString txtEmitFormatDiff(const TxtSTATUS& from, const TxtSTATUS& to);
