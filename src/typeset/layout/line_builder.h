// Fills one line: adds unit after unit with the glue between them, remembers the last place where the line
// may break, asks for a taller place when the line grows, and tries hyphenation when a word overruns.
#pragma once

#include "typeset/layout/line_records.h"
#include "typeset/layout/line_space.h"

struct LineRequest {
    const ParaGRAPH& paragraph;
    const LineSpace& space;
    TxtLINE line;                            // Its start, piece number, first code and StartsInGroup.
    const TxtLINE* previousPiece = nullptr;  // In a line with tabs.
    // The last resort: a word that is wider than any place is broken anywhere, and a unit overhangs.
    bool squeeze = false;
};

enum class LineFailure {
    NoRoom,     // No place has the line's height.
    TooNarrow,  // The text up to the first break is wider than the place.
};

using BuiltLine = std::variant<LineFailure, TxtLINE, ObjectLine>;

// Unless it fails, advances `state` over the line's codes.
BuiltLine txtBuildLine(const LineRequest& request, TypesetSTATUS& state);
