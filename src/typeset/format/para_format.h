// The named formats: a paragraph's layout with its default character attributes, and a named run of
// attribute tags. Fields that end in "Ratio", and the spacings, are 14-bit fractions of the character size.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "typeset/codes/code_stream.h"
#include "typeset/codes/standard_tables.h"
#include "typeset/lengths.h"

struct NameIdNODE {
    uint32_t id = 0;
    std::array<char16_t, 32> name{};  // Zero-terminated.

    CodeView Name() const { return name.data(); }
    void SetName(CodeView text);
};

struct TextFORMAT : NameIdNODE {
    CodeString codes;
};

// The fonts of a new paragraph format. The font registry puts the machine's own faces here at start-up.
struct DefaultFontKeys {
    uint32_t cjk = 0x40500000;
    uint32_t western = 0x05FF0D2A;
    uint32_t westernItalic = 0x048F97AA;
};
DefaultFontKeys& txtDefaultFonts();

enum class LineAlignment : uint8_t {
    Centred = 0,
    Right = 1,
    Justified = 2,
    Forced = 3,  // Justified, also on a last line.
    Left = 15,
};

// Where a paragraph has to begin.
enum class StartRule : uint8_t { Anywhere, NewColumn, NewFrame, NewPage, OddPage, EvenPage, WithRoom };

// Indexes of the three spacing tables.
enum SpacingKind : uint8_t {
    kSpacingCjk,
    kSpacingWestern,
    kSpacingCjkToLetter,
    kSpacingWord,  // Of the width of a space, not of the character size.
    kSpacingCjkToDigit,
    kSpacingKindCount,
};
using SpacingTable = std::array<int32_t, kSpacingKindCount>;

// Masks of ParaFORMAT::ParaFlags.
enum ParaFlag : uint32_t {
    kParaBreakRules = 0xF,  // Without these a line may break anywhere.
    kParaRunsOn = 0x100,    // The next paragraph shares this one's last line.
    kParaSpare = 0x200,     // Stored and copied; nothing depends on it.
    kParaAnnotationsTakeRoom = 0x400,
    kParaVerticalPunctuation = 0xF0000,
    kParaCentredColons = 0x100000,
    kParaPunctuationClasses = 0xFFF00000,  // With the bit above, one bit for each mark that is a full stop.
};

// Masks of ParaFORMAT::EffectFlags.
enum EffectFlag : uint16_t { kKerningOn = 1, kTextEffectFits = 2, kAnnotationEffectFits = 4 };

// Masks of ParaFORMAT::Direction.
enum DirectionFlag : uint8_t { kVerticalText = 1, kAlternativePunctuation = 2 };

struct TabStop {
    // A character in place of one of these aligns the text on that character.
    enum Kind : char16_t { kLeft, kCentre, kRight, kLeftAfterSpread };

    char16_t kind = kLeft;
    int32_t position = 0;  // From the left of the column.
    char16_t leader = u' ';
    int32_t leaderSpacing = 0;
};

struct ParaFORMAT : NameIdNODE {
    int32_t FirstIndent = 0;  // A fraction of the character width; negative hangs.
    int32_t LeftIndent = 0;
    int32_t SpaceBefore = 0;
    int32_t RightIndent = 0;
    int32_t SpaceAfter = 0;
    SpacingTable SpaceNatural = {0, 0, 0x1000, 0x4000, 0x1000};
    SpacingTable SpaceMin = {-491, 0, 0x800, 0x3000, 0x800};
    SpacingTable SpaceMax = {491, 0, 0x2000, 0x6000, 0x2000};
    int32_t LastLineRatio = 0;  // Of the line's width: shorter lines are not justified.
    int32_t LineSpacingRatio = 0x2000;
    uint32_t ParaFlags = kParaBreakRules | kParaAnnotationsTakeRoom;

    uint8_t KeepWithNext = 0;
    uint8_t KeepTogether = 0;
    uint8_t MinLinesAtEnd = 0;
    uint8_t MinLinesAtStart = 0;
    LineAlignment Alignment = LineAlignment::Justified;
    StartRule Start = StartRule::Anywhere;
    int32_t MinRoom = 0;  // For StartRule::WithRoom.
    uint8_t HyphenLanguage = 1;
    uint8_t Grid = 0;  // Counts from 1.

    char16_t ListMark = 0;
    int32_t ListIndent = 0x8000;  // A fraction of the character width.
    char16_t FillLeader = u' ';
    int32_t FillLeaderSpacing = 0;
    std::shared_ptr<const std::vector<TabStop>> TabStops;  // Shared, since states are copied for every line.

    uint8_t AutoAnnotation = 0;  // An AnnotationKind.
    uint8_t AnnotationAlignment = 0;
    int32_t AnnotationGapRatio = 0;
    int32_t AnnotationTextRatio = 0x2000;
    int32_t ZhuyinRatio = 0x1555;
    int32_t PinyinRatio = 0x199A;
    int32_t SingleAnnotationRatio = 0x2000;

    int32_t HScale = kFractionOne;
    int32_t BaseSize = 16;
    uint32_t CjkFont = txtDefaultFonts().cjk;
    uint32_t WesternFont = txtDefaultFonts().western;
    uint32_t AnnoCjkFont = 0;  // 0 is the text's font.
    uint32_t AnnoWesternFont = 0;
    uint8_t CodeTable = 0;   // Code conversion << 4 | face variant.
    uint8_t StyleByte2 = 5;  // The punctuation convention, 0-7: from 3 up, marks are half as wide.
    uint8_t Direction = 0;
    uint8_t QuarterTurns = 0;
    uint8_t Slant = 0;                     // 1 and 2 mirror the glyphs about one axis or the other.
    int32_t SlantAngle = 0;                // 1/10000 degree
    std::array<uint8_t, 4> ClassShifts{};  // Letters, digits, brackets and operators, up or down.
    uint16_t EffectFlags = kKerningOn;
    // Of the text and of annotations. Code 0 leaves annotations the text's effect.
    std::array<TextEffect, 2> Effect = DefaultEffects();

    size_t TabCount() const { return TabStops ? TabStops->size() : 0; }
    const TabStop* FindTabStop(size_t index) const {
        return index < TabCount() ? &(*TabStops)[index] : nullptr;
    }

private:
    static std::array<TextEffect, 2> DefaultEffects();
};
