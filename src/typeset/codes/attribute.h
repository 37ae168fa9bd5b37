// Attribute tags (6-11): what they can say, and how they are read.
//
// Tags 7-11 begin with an attribute word, slot << 11 | kind. Tag 6 packs value << 8 | kind instead.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "typeset/codes/code_stream.h"
#include "typeset/codes/standard_tables.h"

enum class AttrKind : uint8_t {
    CjkFont = 1,
    CjkFontSlot = 2,
    AnnoCjkFont = 3,
    WesternFont = 4,
    WesternFontSlot = 5,
    AnnoWesternFont = 6,
    Effect = 7,
    Color = 8,
    Outline = 9,  // Of the text's effect; the next kind is the same for annotations.
    AnnoOutline = 10,
    Shadow = 11,
    AnnoShadow = 12,
    OuterOutline = 13,
    AnnoOuterOutline = 14,
    FaceVariant = 15,
    CodeConversion = 16,
    QuarterTurns = 17,
    Slant = 18,
    LetterShift = 19,
    DigitShift = 20,
    BracketShift = 21,
    OperatorShift = 22,
    AutoAnnotation = 23,
    SlantAngle = 24,
    HScale = 25,

    // These change the running state only, not a paragraph's format.
    BeginFormat = 129,
    EndFormat = 130,
    Size = 131,
    LetterSpacing = 132,
    SetStyle = 133,
    ClearStyle = 134,
};

constexpr uint8_t kFirstRunningKind = 128;
constexpr int kAttrSlotShift = 11;
// In the attribute word of a colour: tag 7 holds a standard colour, tag 8 an amount of black ink.
constexpr char16_t kAlternativeColorForm = 0x400;
// The byte form of a colour, plus its slot, asks for the paragraph's colour.
constexpr uint8_t kInheritedColorByte = 248;
// The byte form of an effect: fit flag, record slot, standard effect.
constexpr uint8_t kEffectByteFits = 0x80;
constexpr int kEffectByteSlotShift = 4;

// Style bits 0-15 are lines along the text, 16-30 marks on each character.
enum class StyleBit : uint8_t {
    CloseUnderline = 0,
    Underline = 1,
    LowUnderline = 2,
    SecondUnderline = 3,
    StrikeThrough = 4,
    WavyUnderline = 6,
    Overline = 9,
    ThickStrike = 14,
    DotBelow = 17,
    LargeDotBelow = 20,
    Ring = 22,
    Triangle = 23,
    DotAbove = 25,
    HotText = 31,
};

constexpr uint32_t txtStyleMask(StyleBit bit) {
    return 1u << static_cast<int>(bit);
}

// A tag's content, whichever form it was written in.
struct TxtAttribute {
    AttrKind kind{};
    uint8_t slot = 0;     // Which colour (0-7), effect record (0-1) or style bit.
    uint32_t value = 0;   // For Size the placement; for SetStyle the hot text's id.
    uint32_t second = 0;  // For Size the scale; for Shadow the y offset; for Effect the fit flag.
    ColorRECORD color{};
    const TextEffect* effect = nullptr;  // The colours and lengths that go with an effect code.
};

// Reads the element at the start of `codes`. Nothing when it is no attribute, is cut short, or names a
// table entry that does not exist.
std::optional<TxtAttribute> txtDecodeAttr(CodeView codes);

// Of the element at the start of `codes`.
bool txtIsHotTextCode(CodeView codes);
bool txtIsHotTextEnd(CodeView codes);
bool txtIsFormatSwitchCode(CodeView codes);

// The id of the named text format that the element switches to.
constexpr int32_t kFormatSwitchEnd = -1;
constexpr int32_t kNoFormatSwitch = -2;
int32_t txtFormatSwitchId(CodeView codes);

void txtCollectHotTextIds(CodeView codes, std::vector<int32_t>& ids);
