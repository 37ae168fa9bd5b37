/*
 * Decides where in a region a line or floating object can stand, and whether a paragraph has to
 * break before it starts. With a row grid or without, the search ends in flowFindLineSpace, which
 * walks down the current run and narrows each free interval by the indents. LineSpace refers to
 * the region instead of copying it, so it follows a change of run and must not outlive the region.
 */
#include "typeset/layout/line_space.h"

namespace {

// The floored remainder also rounds down before the origin: -3 with origin 0 and step 10 gives
// -10. The step must be above 0.
int32_t SnapDown(int32_t value, int32_t origin, int32_t step) {
    return value - static_cast<int32_t>(FloorMod(int64_t{value} - origin, step));
}

int32_t SnapUp(int32_t value, int32_t origin, int32_t step) {
    return SnapDown(value + step - 1, origin, step);
}

// A step longer than the region would leave no place for any line.
LayoutGrid GridOf(const TypesetSTATUS& state, const CorvinDocINFO& formats, const FlowREGION& region) {
    const size_t number = state.Paragraph().Grid;
    if (number == 0 || number > formats.grids.size()) return {};
    LayoutGrid grid = formats.grids[number - 1];
    // Comes before the limits below, which compare the steps with the region's own axes.
    if (state.Vertical()) grid = {{grid.origin.y, -grid.origin.x}, {grid.step.height, grid.step.width}};
    if (grid.step.width > region.Bounds().Width()) grid.step.width = 0;
    if (grid.step.height > kFlowLength) grid.step.height = 0;
    return grid;
}

}  // namespace

std::optional<LayoutStop> flowBreakBefore(const ParaFORMAT& format, const FlowREGION& region, FlowTops tops) {
    const auto unless = [](bool here, LayoutStop stop) { return here ? std::nullopt : std::optional(stop); };
    const bool hasRoom = region.Bounds().bottom - region.CurrentY() >= format.MinRoom;
    switch (format.Start) {
        // At the top of a column the rule is already met; a stop here would only be asked for
        // again in the next column.
        case StartRule::NewColumn: return unless(tops.column, LayoutStop::NewColumn);
        case StartRule::NewFrame: return unless(tops.frame, LayoutStop::NewFrame);
        case StartRule::NewPage:
        case StartRule::OddPage:
        case StartRule::EvenPage: return LayoutStop::NewPage;
        case StartRule::WithRoom: return unless(hasRoom || tops.column, LayoutStop::NewColumn);
        default: return std::nullopt;
    }
}

LineSpace::LineSpace(const FlowREGION& region, const TypesetSTATUS& state, const CorvinDocINFO& formats,
                     int32_t leftIndent)
    : region_(region),
      leftIndent_(leftIndent),
      rightIndent_(state.Paragraph().RightIndent),
      linePitch_(std::max(state.LineSize() + state.LineSpacing(), 1)),
      grid_(GridOf(state, formats, region)) {}

std::optional<Rect> LineSpace::Find(int32_t height, int32_t minWidth) const {
    const Size wanted = {minWidth, height};
    return grid_.step.height > 0 ? flowLineSpaceGrid(wanted) : flowLineSpace(wanted);
}

std::optional<Rect> LineSpace::FindForObject(int32_t offset, Size size) const {
    return flowFindLineSpace(region_.CurrentY() + offset, size, 0);
}

std::optional<Rect> LineSpace::flowLineSpace(Size wanted) const {
    if (!region_.AtRunStart()) return flowFindLineSpace(region_.CurrentY(), wanted, linePitch_);

    // A run's first line slides down a little if that makes it wider.
    std::optional<Rect> place = flowFindLineSpace(region_.CurrentY(), wanted, 0);
    const int32_t quarter = linePitch_ / 4;
    if (!place || place->Empty() || quarter == 0) return place;
    // Fixed from the first place, so that several slides together stay within the quarter. With a
    // pitch of 40, a place at 100 can slide to 110 at most, and each slide must gain 10 in width.
    const int32_t lowest = place->top + quarter;
    while (FlowREGION::BandOf(place->top) < FlowREGION::BandOf(lowest)) {
        const auto wider = flowFindLineSpace(place->top, {place->Width() + quarter, wanted.height}, 0);
        if (!wider || wider->Empty() || wider->top > lowest) break;
        place = wider;
    }
    return place;
}

// The line sits in the middle of as many rows of the grid as it needs.
std::optional<Rect> LineSpace::flowLineSpaceGrid(Size wanted) const {
    const int32_t step = grid_.step.height;
    // With step 20 and height 30 the offset is 5. From y 50 the row starts at 40, 45 lies above y,
    // and the line goes to 65, in the middle of 60 to 100. The second remainder gives a height of
    // whole rows the offset 0.
    int32_t y = SnapDown(region_.CurrentY(), grid_.origin.y, step) + (step - wanted.height % step) % step / 2;
    if (y < region_.CurrentY()) y += step;
    return flowFindLineSpace(y, wanted, step);
}

std::optional<Rect> LineSpace::flowFindLineSpace(int32_t y, Size wanted, int32_t step) const {
    std::optional<Rect> fallback;
    while (y < region_.RunLimit() && y + wanted.height <= region_.Bounds().bottom) {
        if (const auto free = region_.FreeInterval(y, wanted.height); free && free->Width() >= 0) {
            const LineInterval inside = Indented(*free);
            if (inside.Width() >= wanted.width) return Rect{inside.x0, y, inside.x1, y + wanted.height};
            if (!fallback) fallback = Rect{inside.x0, y, inside.x0, y + wanted.height};
        }
        // Further down in the same band the place can only be narrower.
        const int32_t nextBand = (FlowREGION::BandOf(y) + 1) * FlowREGION::kBandHeight;
        // Keeps whole steps from the starting y: from 3 by 10, with the next band at 8, the search
        // goes on at 13.
        y = step > 0 ? SnapUp(nextBand, y, step) : nextBand;
    }
    return fallback;
}

LineInterval LineSpace::Indented(LineInterval free) const {
    const LineInterval inside = {std::max(free.x0 + leftIndent_, ColumnLeft()), free.x1 - rightIndent_};
    const int32_t step = grid_.step.width;
    if (step <= 0) return inside;
    // Rounds inward: 13 to 97 on a step of 10 becomes 20 to 90.
    return {SnapUp(inside.x0, grid_.origin.x, step), SnapDown(inside.x1, grid_.origin.x, step)};
}
