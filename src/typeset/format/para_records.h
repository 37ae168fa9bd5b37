// A paragraph's prefix: the words before its text, which adapt its named format. They are attribute tags
// and *records*, whose first word is kind << 10 | id.
//
//   kind 0    w n (n words)    tab stops, six words each
//   kind 1    w v              a small field
//   kind 2    w low high       a 32-bit field
//   kind k    w (k words)      nothing
#pragma once

#include <span>

#include "typeset/format/para_format.h"

enum class SmallField : uint16_t {
    BreakRules = 0,
    RunsOn = 1,
    Spare = 2,
    AnnotationsTakeRoom = 3,
    Alignment = 4,
    Start = 5,
    HyphenLanguage = 6,
    Grid = 7,
    FillLeader = 8,
    AnnotationAlignment = 9,
    ListMark = 10,
    PunctuationStyle = 11,
    Kerning = 13,
    KeepWithNext = 14,
    KeepTogether = 15,
    MinLinesAtEnd = 16,
    MinLinesAtStart = 17,
    VerticalPunctuation = 18,
    PunctuationClasses = 19,
};

enum class LongField : uint16_t {
    FirstIndent = 0,
    LeftIndent = 1,
    SpaceBefore = 2,
    RightIndent = 3,
    SpaceAfter = 4,
    Spacing = 5,  // Up to 16: natural, least and most of the first four spacing kinds.
    LastLineRatio = 17,
    LineSpacingRatio = 18,
    MinRoom = 21,
    ListIndent = 22,
    AnnotationGapRatio = 23,
    AnnotationTextRatio = 24,
    ZhuyinRatio = 25,
    PinyinRatio = 26,
    SingleAnnotationRatio = 27,
    BaseSize = 28,
    FillLeaderSpacing = 30,
    DigitSpacing = 31,  // Up to 33: the same of the fifth.
};

// The position after the record or tag at `at`.
size_t txtNextPrefixCode(CodeView prefix, size_t at);

// `base` is the named format, from which attributes inherit.
void txtApplyParaPrefix(ParaFORMAT& format, const ParaFORMAT& base, CodeView prefix);
void txtApplyParaRecord(ParaFORMAT& format, CodeView record);

CodeString txtEncodeParaRecord(SmallField field, uint16_t value);
CodeString txtEncodeParaRecord(LongField field, int32_t value);
CodeString txtEncodeTabStops(std::span<const TabStop> stops);
