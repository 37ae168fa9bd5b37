/*
 * Places sections one below another in a single region that runs far past the visible frame. Each
 * section is first set at the region's full height; when all of it fits, its columns may be
 * balanced by repeated trials and its lines moved down towards the visible bottom. Trials work on
 * clipped copies, so the shared region changes only when txtLayoutSection accepts a result and
 * lowers its top. The position in the text is carried from column to column and from section to
 * section.
 */
#include "typeset/layout/frame_layout.h"

#include "raster/path/shapes.h"
#include "typeset/items/item_layout.h"
#include "typeset/layout/glyph_metrics.h"
#include "typeset/layout/paragraph_layout.h"
#include "typeset/layout/text_plane.h"

namespace {

Size SizeInPlane(const FrameGeometry& geometry) {
    const Size size = TextPlane{{}, geometry.vertical}.Turned(geometry.size);
    return {txtClampLength(size.width), txtClampLength(size.height)};
}

Rect MarginsInPlane(const FrameGeometry& geometry) {
    const Rect margins = {txtClampLength(geometry.margins.left), txtClampLength(geometry.margins.top),
                          txtClampLength(geometry.margins.right), txtClampLength(geometry.margins.bottom)};
    // Vertical lines follow one another from the page's right edge, so the page's right margin
    // becomes the plane's top and its top margin the plane's left.
    return geometry.vertical ? Rect{margins.top, margins.right, margins.bottom, margins.left} : margins;
}

// A section, or as much of it as fits, between two heights.
struct Attempt {
    LayoutProgress progress;
    bool complete = false;
};

class SectionLayout {
public:
    SectionLayout(const LayoutPass& pass, const ParaSECTION& section, const FlowREGION& region,
                  TextPosition start)
        : pass_(pass),
          section_(section),
          region_(region),
          start_(start),
          columns_(section.GetColumnExtent({region.Bounds().left, region.Bounds().right})) {}

    // `visibleBottom` is where the frame ends; the region does not.
    Attempt Run(int32_t visibleBottom) const {
        Attempt attempt = Try(region_.Bounds().top, region_.Bounds().bottom);
        const Balancing balancing = section_.GetBalancing();
        if (!attempt.complete || attempt.progress.records.empty() || balancing == Balancing::FullHeight) {
            return attempt;
        }
        if (columns_.size() > 1) Balance(attempt);

        // Measured after balancing, which may have raised the bottom. With a visible bottom of 500
        // and text down to 300, Centred moves the lines by 100 and any other unbalanced kind by
        // 200.
        const int32_t spare = visibleBottom - attempt.progress.extent.bottom;
        if (balancing != Balancing::Balanced && spare > 0) {
            MoveDown(attempt.progress, balancing == Balancing::Centred ? spare / 2 : spare);
        }
        return attempt;
    }

private:
    Attempt Try(int32_t top, int32_t bottom) const {
        Attempt attempt{{start_}};
        // A copy, because atFrameTop is cleared after the first column and the next trial needs it
        // as it was.
        LayoutPass pass = pass_;
        for (const LineInterval column : columns_) {
            // Clipped anew for each column, so that using up runs never touches region_.
            const FlowREGION region(region_, {column.x0, top, column.x1, bottom});
            const LayoutStop stop = txtLayoutParagraphs(pass, section_, region, attempt.progress);
            attempt.complete = stop == LayoutStop::SectionDone;
            if (stop != LayoutStop::RegionFull && stop != LayoutStop::NewColumn) break;
            pass.atFrameTop = false;
        }
        return attempt;
    }

    // Bisects for the lowest columns that still hold the whole section.
    void Balance(Attempt& best) const {
        int32_t low = region_.Bounds().top;
        // best is complete throughout, and heights below low count as failed, on the premise that
        // what fits in one height also fits in a greater one. From 0 to 800 the trial is 400; if
        // the text then ends at 390, high becomes 390, and a failure at 195 sets low to 196.
        for (int32_t high = best.progress.extent.bottom; low < high;) {
            const int32_t trial = low + (high - low) / 2;
            Attempt attempt = Try(region_.Bounds().top, trial);
            if (attempt.complete) {
                best = std::move(attempt);
                high = std::min(trial, best.progress.extent.bottom);
            } else {
                low = trial + 1;
            }
        }
    }

    static void MoveDown(LayoutProgress& progress, int32_t dy) {
        for (LineRecord& record : progress.records) txtMoveLine(record, dy);
        const TextExtent extent = progress.extent;
        // The extent has to move with the lines, as the section's box and the next section's top
        // are taken from it.
        progress.extent = {extent.top + dy, extent.bottom + dy, extent.bottomWithSpacing + dy};
    }

    // Held by reference, so the object must not outlive the call that made it.
    const LayoutPass& pass_;
    const ParaSECTION& section_;
    const FlowREGION& region_;
    TextPosition start_;
    std::vector<LineInterval> columns_;
};

// Adds the section at `position` to the records and takes its height off the region. True when all of it
// has been set.
bool txtLayoutSection(const LayoutPass& pass, const ParaSECTION& section, int32_t visibleBottom,
                      FlowREGION& region, TextPosition& position, std::vector<LineRecord>& records) {
    const Attempt attempt = SectionLayout(pass, section, region, position).Run(visibleBottom);
    const LayoutProgress& progress = attempt.progress;
    // A section that set no line leaves the region as it is, but its position is still taken over.
    if (!progress.records.empty()) {
        const Rect box = {region.Bounds().left, progress.extent.top, region.Bounds().right,
                          progress.extent.bottom};
        records.emplace_back(SectionStart{position.section, box});
        records.insert(records.end(), progress.records.begin(), progress.records.end());
        region.flowSetTop(progress.extent.bottomWithSpacing);
    }
    position = progress.position;
    return attempt.complete;
}

}  // namespace

FlowREGION flowBuildFrameRegion(const FrameGeometry& geometry) {
    const Rect margins = MarginsInPlane(geometry);
    const Box shape = {kFrameInset, kFrameInset,
                       std::max(SizeInPlane(geometry).width - kFrameInset, kFrameInset),
                       kFrameInset + kFlowLength};
    // The box is narrowed like the intervals, since columns are measured from its sides. A width
    // of 100 with margins 5 and 10 gives 2 + 5 = 7 to 98 - 10 = 88.
    const Rect box = {shape.x1 + margins.left, shape.y1 + margins.top, shape.x2 - margins.right,
                      shape.y2 - margins.bottom};
    return {box, gkRoundRectPath(shape, 0), margins.left, margins.right};
}

FrameLayout txtLayoutFrame(StringINFO& text, TextPosition start, const FrameGeometry& geometry,
                           const CorvinDocINFO& formats) {
    const GlyphCacheScope cache;
    // Comes before the layout, which sees the sections as const and cannot refresh a formula
    // itself.
    for (ParaSECTION& section : text.sections) {
        for (ParaGRAPH& paragraph : section.paragraphs)
            txtRefreshFormulas(paragraph, formats, geometry.vertical);
    }

    FlowREGION region = flowBuildFrameRegion(geometry);
    // A height of 500 with a bottom margin of 10 gives 500 - 4 - 10 = 486. A negative margin does
    // not lower it.
    const int32_t visibleBottom =
        SizeInPlane(geometry).height - 2 * kFrameInset - std::max(MarginsInPlane(geometry).bottom, 0);
    std::vector<LineRecord> records;
    TextPosition position = {std::max(start.section, 1), std::max(start.paragraph, 0),
                             std::max(start.offset, 0), start.inGroup};
    // Sections count from 1. Nothing here advances the position, so the loop relies on a completed
    // section to leave it in a later one.
    while (position.section <= std::ssize(text.sections)) {
        const LayoutPass pass{formats, geometry.vertical, records.empty()};
        const ParaSECTION& section = text.sections[position.section - 1];
        if (!txtLayoutSection(pass, section, visibleBottom, region, position, records)) {
            return {LineBlock(std::move(records)), position};
        }
    }
    return {LineBlock(std::move(records)), {TextPosition::kNothingLeft}};
}
