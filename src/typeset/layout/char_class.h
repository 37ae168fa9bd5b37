// Character classes, and what the gap between two of them allows. One machinery serves CJK and western
// text: every rule about line edges is an entry of the break table.
#pragma once

#include <cstdint>
#include <optional>

#include "typeset/format/para_format.h"

enum class CharClass : uint8_t {
    Control,
    Opening,
    Closing,  // Also commas and the like.
    NoStart,  // Small kana and iteration marks.
    Exclamation,
    MiddleDot,
    FullStop,
    Dash,
    Prefix,
    Postfix,
    WideSpace,
    InlineItem,
    Annotated,
    Kana,
    Ideograph,
    Digit,
    UnitSymbol,
    Space,
    Letter,
    GroupOpening,  // A bracket around a group or a formula.
    GroupClosing,
    Symbol,
    WideExclamation,
    ZeroWidth,
    Formula,
    Group,
    Object,
};

struct TxtClass {
    CharClass kind = CharClass::Control;
    bool fullWidth = false;  // Set for marks; ideographs go without.

    bool operator==(const TxtClass&) const = default;
};

// The paragraph's flags choose which commas, stops and colons count as ideographic full stops.
TxtClass txtCharClass(char16_t code, uint32_t paraFlags);

// The character that vertical text shows for `code`, by the paragraph's flags.
char16_t txtVerticalPunctuation(char16_t code, uint32_t paraFlags);

enum class GapBreak : uint8_t { Forbidden, Allowed, InsideWord };

GapBreak txtBreakBetween(CharClass before, CharClass after);
// Whether the gap is among the first to widen once a line's glue is used up.
bool txtGapFillsFirst(CharClass before, CharClass after);

// Nothing for a pair that takes no glue at all.
std::optional<SpacingKind> txtPairKind(TxtClass before, TxtClass after);

// From punctuation level 3 up, fonts set full-width marks in half a cell. This is how much blank a pair
// gets back at a level from 4 to 7, in sixteenths of the character size; 0 at lower levels.
constexpr int kHalfWidthMarksLevel = 3;
constexpr int kWidestPunctuationLevel = 7;
int32_t txtPunctuationSpace(int level, TxtClass before, TxtClass after);

// Whether a neighbour's annotation may reach over a character of this class.
bool txtMayBeOverhung(CharClass kind);
