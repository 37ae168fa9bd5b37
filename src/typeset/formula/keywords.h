// The words of the formula language: what each backslash command and each special character stands for.
#pragma once

#include <cstdint>
#include <span>

#include "typeset/codes/code_stream.h"

enum class FmlKind : uint8_t {
    Character,
    Script,
    GroupOpen,
    GroupClose,  // Also the end of the text.
    Over,
    Fraction,
    BigOperator,
    Integral,
    Root,
    Matrix,
    Function,
    Left,
    Right,
    Decoration,
    Note,
    LineBreak,
    Empty,
    Align,
    Font,
    Space,
    Scale,
    Division,
    Phantom,
    Separator,
    StackRel,
    Term,  // No word has this kind: it is a base together with what follows it.
};

// Which of the commands of one kind a word is.
enum class FmlVariant : uint8_t {
    Plain,
    Subscript,
    Superscript,
    WithLimits,    // Integrals and functions whose scripts go above and below.
    Proportional,  // Delimiters that grow wider as they grow taller.
    WithIndex,     // Roots.
    Cases,         // Matrices whose columns are flush left,
    Justified,     // and those whose rows are all made equally wide.
    WithNumber,    // Line breaks with a gap, and alignments with a fraction.
    HalfSize,      // Notes.
    TurnedNote,    // Decorations.
    StretchedNote,
    Brace,
    Line,
    Dot,
    DoubleDot,
    TextFont,  // Fonts.
    Calligraphic,
    Roman,
    PerCharacter,
    CjkFace,
    WesternFace,
};

// The places of a term, in their order. A word is only read at the place that it belongs to.
enum class FmlPosition : uint8_t { Base, Note, RightDelimiter, Script, Over };

struct FmlToken {
    FmlKind kind = FmlKind::Empty;
    FmlVariant variant = FmlVariant::Plain;
    char16_t code = 0;   // Of a character, or of the sign of an operator or an integral.
    int8_t amount = 0;   // Of a space in 18ths of a character; of an alignment in halves of the height.
    bool below = false;  // Of a decoration.
    CodeView name;       // Of a keyword, without its backslash.

    FmlPosition Position() const;
};

// The pieces that the program's fonts keep for formulas.
constexpr char16_t kFmlVerticalBar = 0x21F1;
constexpr char16_t kFmlFractionBar = 0x23F1;
constexpr char16_t kFmlLeftParenthesis = 0x23F2;
constexpr char16_t kFmlRightParenthesis = 0x23F3;
constexpr char16_t kFmlLeftBracket = 0x23F4;
constexpr char16_t kFmlRightBracket = 0x23F5;
constexpr char16_t kFmlLeftBrace = 0x23F6;
constexpr char16_t kFmlRightBrace = 0x23F7;
constexpr char16_t kFmlDivisionSign = 0x23F8;

// Sorted by name.
std::span<const FmlToken> fmlKeywords();

// The keyword with the longest name that `text` begins with, or null.
const FmlToken* fmlFindKeyword(CodeView text);

// What a code means without a backslash.
FmlToken fmlTokenOfCode(char16_t code);
