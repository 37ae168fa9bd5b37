// Finds the place of a line in a flow region, with a paragraph's indents and layout grid.
#pragma once

#include "typeset/format/doc_info.h"
#include "typeset/format/typeset_status.h"
#include "typeset/layout/flow_region.h"

// Why paragraphs stop flowing into a region.
enum class LayoutStop { RegionFull, NewColumn, NewFrame, NewPage, SectionDone };

// What a paragraph may find itself at the top of.
struct FlowTops {
    bool column = false;
    bool frame = false;
};

// The break that the paragraph's start rule asks for here, if any. A frame is never at the top of a page.
std::optional<LayoutStop> flowBreakBefore(const ParaFORMAT& format, const FlowREGION& region, FlowTops tops);

class LineSpace {
public:
    // For a line of the state's paragraph that is indented by `leftIndent`.
    LineSpace(const FlowREGION& region, const TypesetSTATUS& state, const CorvinDocINFO& formats,
              int32_t leftIndent);

    int32_t ColumnLeft() const { return region_.Bounds().left; }

    // The first place of that height and at least that width in the current run. When none is wide
    // enough, an empty place at the first y that has the height; when none has, nothing.
    std::optional<Rect> Find(int32_t height, int32_t minWidth = 0) const;
    // The same for a floating object, which begins `offset` below the current y and ignores the grid's rows.
    std::optional<Rect> FindForObject(int32_t offset, Size size) const;

private:
    std::optional<Rect> flowLineSpace(Size wanted) const;
    std::optional<Rect> flowLineSpaceGrid(Size wanted) const;
    // A `step` of 0 tries band after band.
    std::optional<Rect> flowFindLineSpace(int32_t y, Size wanted, int32_t step) const;
    LineInterval Indented(LineInterval free) const;

    const FlowREGION& region_;
    int32_t leftIndent_;
    int32_t rightIndent_;
    int32_t linePitch_;
    LayoutGrid grid_;  // A step of 0 is no grid in that direction.
};
