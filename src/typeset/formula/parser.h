// The grammar of formulas. Any text parses: an argument that is missing is an empty one.
//
//   formula = term*
//   term    = base [note] (right base)* (script base)* [over base]
//   base    = character | "{" term* "}" | command arguments
//
// Words that follow a base bind to that one base: in "a+b \over c" only b is the numerator.
#pragma once

#include <optional>
#include <vector>

#include "typeset/formula/keywords.h"

enum class FmlColumnAlign : uint8_t { Left, Centre, Right };

struct FmlColumn {
    std::optional<FmlColumnAlign> align;
    std::optional<double> gap;  // After it, in character widths.
};

struct FmlNode {
    FmlToken token;
    // A command's arguments in their order; a group's terms; a term's base and the words after it.
    // The parts of a matrix are its rows, and theirs the cells.
    std::vector<FmlNode> parts;
    std::vector<double> numbers;  // Of a scale, an alignment, a font, or the gap after a row.
    CodeView faceName;
    std::vector<FmlColumn> columns;
};

// A group that holds the formula's terms, and refers to `text`. A formula that is longer or nested more
// deeply than any real one ends there.
FmlNode fmlParse(CodeView text);
