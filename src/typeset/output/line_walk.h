// Walks the elements of a laid-out line and says where each one is, with the line's slack spread as layout
// has decided. Drawing, the passes that draw over the text, and hit tests all walk this way.
#pragma once

#include <functional>

#include "typeset/layout/group_lines.h"

// A line with what it takes to read it.
struct LineText {
    const ParaGRAPH& paragraph;
    const TxtLINE& line;
    const TypesetSTATUS& state;  // At its first code.
};

// One element of a walk.
struct TypeOutSTATE {
    // The corner of its character cell, in the text plane.
    Point Corner() const { return {x, y + state.VerticalOffset()}; }
    Rect Cell() const { return Rect::At(Corner(), {element.unit.width, state.CharHeight()}); }

    DupTypesetSTATUS state;
    TxtElement element;
    int32_t x = 0;
    int32_t y = 0;                    // The line's baseline.
    int32_t baseShift = 0;            // Moves the characters, but not their annotation, to a line's edge.
    int32_t addedSpacing = 0;         // Of the gap before it.
    uint32_t changes = 0;             // By the tags before it: AttrChange.
    bool metricsChanged = false;      // Likewise.
    std::optional<GroupLines> group;  // Of a group.
};

// Calls `visit` for each element until it returns false. Gives the state after the last one, whose x is
// where that element ends. `allReadings`: see txtAnnotateAutomatically.
TypeOutSTATE txtWalkLine(const LineText& text, const std::function<bool(const TypeOutSTATE&)>& visit,
                         bool allReadings = false);

// The x of the element at or after a code offset, counted from the line's left edge.
int32_t txtCodeOffsetToX(const CorvinDocINFO& formats, const ParaGRAPH& paragraph, const TxtLINE& line,
                         size_t offset, bool vertical);

// Calls `visit` for each text line and object line, with its paragraph and the state at its first code,
// or at the object.
using LineVisitor = std::function<void(const LineRecord&, const ParaGRAPH&, const TypesetSTATUS&)>;
void txtWalkRecords(std::span<const LineRecord> records, const StringINFO& text, const CorvinDocINFO& formats,
                    bool vertical, const LineVisitor& visit);
