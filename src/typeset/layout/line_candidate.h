// A line under construction, and how the one that is chosen becomes a record.
#pragma once

#include "typeset/layout/element_reader.h"

struct LineCandidate {
    int64_t Natural() const { return widths.natural + overhang; }
    int64_t Minimum() const { return widths.Minimum() + overhang; }
    int64_t Slack() const { return place.Width() - Natural(); }
    bool CannotFit() const { return Minimum() > place.Width(); }

    Rect place;
    int32_t ascent = 0;  // Of the line's box, beyond a character of the paragraph's size.
    int32_t descent = 0;
    int32_t inkAscent = 0;
    int32_t inkDescent = 0;

    Glue widths;
    int32_t overhang = 0;  // Of the last unit.
    Flags<LineFlag> flags;
    std::optional<int32_t> alignedLeft;  // Where a tab stop's character has put the text.

    // How the line ends, once it is a break.
    LineEnding end = LineEnding::Wrapped;
    size_t next = 0;
    int32_t edgeSpacing = 0;
    int32_t lastSize = 0;
};

// Aligns and justifies the candidate. `line` comes with its start, its piece number and its first code.
TxtLINE txtFinishLine(TxtLINE line, const LineCandidate& chosen, const TypesetSTATUS& state,
                      int32_t columnLeft);
