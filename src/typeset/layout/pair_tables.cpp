// The tables of class pairs. A row is the class before the gap, a column the class after it, both counted
// from CharClass::Opening.
#include <algorithm>
#include <string_view>

#include "typeset/layout/char_class.h"

namespace {

constexpr int kBreakMask = 3;  // A GapBreak.
// A bit beside the GapBreak: 5 is GapBreak 1 with this bit, 4 is GapBreak 0 with it.
constexpr int kFillsFirst = 4;

// Rows and columns must keep the order of CharClass, since IndexOf turns a class straight into a
// position. A new class needs a row here and a digit in every row; the lookups check no bounds.
constexpr std::string_view kBreaks[] = {
    "00000000000000004000001000",  // Opening
    "10000011111111115110001111",  // Closing
    "10400055515555555550001555",  // NoStart
    "10000011111111115110001111",  // Exclamation
    "10000011111111115110001111",  // MiddleDot
    "10000011111111115110001111",  // FullStop
    "10400005515555555550001555",  // Dash
    "10400055515555055555001555",  // Prefix
    "10400055515555555550001555",  // Postfix
    "10000011111111115110001111",  // WideSpace
    "10400055510555555550001555",  // InlineItem
    "10400055515505555550001555",  // Annotated
    "10400055515555555550001555",  // Kana
    "10400055515555555550001555",  // Ideograph
    "10000055015555015010001555",  // Digit
    "10000055415555105010001555",  // UnitSymbol
    "54444455555555555450001555",  // Space
    "10000055515555005210001555",  // Letter
    "14444400000000004044041000",  // GroupOpening
    "10400055515555445454001555",  // GroupClosing
    "10000055515555005110101555",  // Symbol
    "10000011111111115110001100",  // WideExclamation
    "11111111111111111111111111",  // ZeroWidth
    "10400055515555555550001555",  // Formula
    "10400055515555555550001555",  // Group
    "10400055515555555550001555",  // Object
};

// Must stay outside the values of SpacingKind, because txtPairKind tests for it before it casts.
// It stands for a Dash before a Dash.
constexpr int kNoGlue = 9;  // In place of a SpacingKind.

constexpr std::string_view kSpacingKinds[] = {
    "11111111100000111111110",  // Opening
    "11011111100000111111110",  // Closing
    "10000000002000421211000",  // NoStart
    "11011111102000421211010",  // Exclamation
    "11011111100000111111110",  // MiddleDot
    "11011111100000111111110",  // FullStop
    "11011191100000111111110",  // Dash
    "11011111100000111111110",  // Prefix
    "11011111100000111111110",  // Postfix
    "00000000000000111101100",  // WideSpace
    "00000000000222000220000",  // InlineItem
    "00000000002000420200000",  // Annotated
    "00000000002000420200000",  // Kana
    "00000000002000420200000",  // Ideograph
    "11111111110444141141110",  // Digit
    "11111111110222411121110",  // UnitSymbol
    "11111111110000111111110",  // Space
    "11111111112222111121110",  // Letter
    "11111111110000111111110",  // GroupOpening
    "11111111102000421211010",  // GroupClosing
    "11111111110000111121110",  // Symbol
    "11011111102100421211010",  // WideExclamation
    "00004000000000000000000",  // ZeroWidth
};

// The rows of one punctuation level, in hexadecimal.
struct PunctuationRows {
    // `others` serves each class that RowOf does not name.
    std::string_view opening, closing, middleDot, fullStop, wideSpace, symbol, others;
};

constexpr std::string_view kNothing = "0000000000000000000000";
constexpr std::string_view kBeforeDot = "0000400000000000000000";
constexpr std::string_view kBeforeOpening = "8000400000000000000000";
constexpr std::string_view kAroundDot = "4444844444444444444444";
constexpr std::string_view kAfterStop = "8088C08888888888888888";

// One entry for each level above kHalfWidthMarksLevel, lowest first, so kWidestPunctuationLevel
// can lie at most four above it. The rows end at WideExclamation, because ForPunctuation yields no
// later class.
constexpr PunctuationRows kPunctuationLevels[] = {
    {kBeforeDot, kBeforeDot, kAroundDot, kAfterStop, kBeforeDot, kBeforeDot, kBeforeDot},
    {kBeforeDot, "8088408880888888888888", kAroundDot, kAfterStop, kBeforeDot, kBeforeOpening,
     kBeforeOpening},
    {kBeforeDot, kBeforeDot, kAroundDot, "8088808888888888888888", kBeforeDot, kBeforeDot, kBeforeDot},
    {kBeforeDot, "8088808880888888888800", "8444844444444444444400", "8088808888888888888800", kBeforeDot,
     kNothing, kBeforeOpening},
};

// Opening is position 0. Control has no row or column of its own and shares those of ZeroWidth.
size_t IndexOf(CharClass kind) {
    return static_cast<size_t>(kind == CharClass::Control ? CharClass::ZeroWidth : kind) - 1;
}

// Items are spaced like ideographs.
CharClass ForSpacing(CharClass kind) {
    // The comparison takes in ZeroWidth, Formula, Group and Object, which follow WideExclamation
    // in the enum. InlineItem comes earlier and keeps its own row.
    return kind == CharClass::Control || kind > CharClass::WideExclamation ? CharClass::Ideograph : kind;
}

// A western comma or bracket has not lost half a cell, so it has none to get back.
CharClass ForPunctuation(TxtClass mark) {
    using enum CharClass;
    const bool halved =
        mark.kind == Opening || mark.kind == Closing || mark.kind == MiddleDot || mark.kind == FullStop;
    // As the class before the gap, such a mark therefore reads the row `others`; as the class
    // after it, the column of Letter.
    return halved && !mark.fullWidth ? Letter : ForSpacing(mark.kind);
}

std::string_view RowOf(const PunctuationRows& rows, CharClass before) {
    switch (before) {
        case CharClass::Opening: return rows.opening;
        case CharClass::Closing: return rows.closing;
        case CharClass::MiddleDot: return rows.middleDot;
        case CharClass::FullStop: return rows.fullStop;
        case CharClass::WideSpace: return rows.wideSpace;
        case CharClass::Symbol:
        // Exclamation is not named here and takes `others`, unlike its wide counterpart.
        case CharClass::WideExclamation: return rows.symbol;
        default: return rows.others;
    }
}

int DigitValue(char digit) {
    // Knows capital letters only: 'C' is 12, while 'c' would come out as 44.
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

int BreakEntry(CharClass before, CharClass after) {
    return DigitValue(kBreaks[IndexOf(before)][IndexOf(after)]);
}

}  // namespace

GapBreak txtBreakBetween(CharClass before, CharClass after) {
    // Takes the classes unfolded, so Formula, Group, Object and ZeroWidth use their own rows and
    // columns. An entry of 5 leaves 1 after the mask.
    return static_cast<GapBreak>(BreakEntry(before, after) & kBreakMask);
}

bool txtGapFillsFirst(CharClass before, CharClass after) {
    // Reads the same table after folding: a Formula answers with the Ideograph's entry here,
    // though txtBreakBetween uses the Formula's own.
    return (BreakEntry(ForSpacing(before), ForSpacing(after)) & kFillsFirst) != 0;
}

std::optional<SpacingKind> txtPairKind(TxtClass before, TxtClass after) {
    const int kind =
        DigitValue(kSpacingKinds[IndexOf(ForSpacing(before.kind))][IndexOf(ForSpacing(after.kind))]);
    if (kind == kNoGlue) return std::nullopt;
    // The table knows classes but not widths. One neighbour that is not full-width is enough to
    // keep the western kind.
    if (kind == kSpacingWestern && before.fullWidth && after.fullWidth) return kSpacingCjk;
    return static_cast<SpacingKind>(kind);
}

int32_t txtPunctuationSpace(int level, TxtClass before, TxtClass after) {
    if (level <= kHalfWidthMarksLevel || !(before.fullWidth || after.fullWidth)) return 0;
    // Level kHalfWidthMarksLevel + 2 takes entry 1. Levels beyond the widest share its entry,
    // which keeps the index inside the table.
    const auto& rows =
        kPunctuationLevels[std::min(level, kWidestPunctuationLevel) - kHalfWidthMarksLevel - 1];
    return DigitValue(RowOf(rows, ForPunctuation(before))[IndexOf(ForPunctuation(after))]);
}

bool txtMayBeOverhung(CharClass kind) {
    // The range depends on the enum's order and also covers Closing, NoStart, Exclamation,
    // MiddleDot and FullStop. A class inserted among them would become one that may be overhung.
    return (kind >= CharClass::Opening && kind <= CharClass::Dash) || kind == CharClass::WideSpace ||
           kind == CharClass::Kana;
}
