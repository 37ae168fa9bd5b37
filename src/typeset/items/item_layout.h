// The measures of embedded items and inline objects: in a line, where they sit like a large character, and
// floating on a line of their own.
#pragma once

#include "typeset/items/embedded_item.h"
#include "typeset/layout/glue.h"
#include "typeset/layout/text_run.h"

// Measures each formula and writes the result into its element, where everything else reads it.
void txtRefreshFormulas(ParaGRAPH& paragraph, const CorvinDocINFO& formats, bool vertical);

// `above` and `below` are counted from a line of the paragraph's own size.
TxtUnit txtMeasureSpecialItem(CodeView element, const TypesetSTATUS& state);
// An element without an object takes no room.
TxtUnit txtLayoutInlineRun(CodeView element, const TxtInlineOBJ* object, const TypesetSTATUS& state);

// Where a picture or an object lies with its margins, from the corner of the character cell in its place.
Rect txtInlineBox(const InlineExtent& extent, int32_t baselineRatio, const TypesetSTATUS& state);

// A scaled run is always written from left to right, so in vertical text it stands across the line.
struct ScaledRunLayout {
    RunMetrics metrics;
    MeasuredRun run;
    Rect box;  // From the corner of the character cell in its place.
};
ScaledRunLayout txtLayoutScaledRun(const ScaledRunItem& item, const TypesetSTATUS& state);

struct FloatingItem {
    ItemPlacement placement;
    int32_t offset = 0;  // Below the place of the next line.
    Size size;           // Along and across the lines.
};
// Of the floating element at `at`.
FloatingItem txtMeasureFloatingItem(const ParaGRAPH& paragraph, size_t at, const TypesetSTATUS& state);
