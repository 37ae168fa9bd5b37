/*
 * Adds up glue and element widths to place the elements of a line, and replays line records so
 * that a line can be read from the right state. The walk works on its own copy of the starting
 * state: the reader hands out elements against that copy while the spreader turns glue into gaps.
 * The visitor sees the result before x moves on. Finding the x of a code offset is the same walk,
 * stopped early.
 */
#include "typeset/output/line_walk.h"

namespace {

// Groups, fills and tabs get their width from the line.
int64_t WidthOf(TypeOutSTATE& walk, const TxtLINE& line, SlackSpreader& spreader) {
    const TxtElement& element = walk.element;
    walk.group.reset();
    switch (element.code) {
        case kTagGroup:
            // The subtraction is unsigned, so the start is capped at the line's end: a group that
            // begins there gets 0 codes instead of a huge count.
            walk.group.emplace(walk.state, element.group,
                               line.codeEnd - std::min(element.group.start, line.codeEnd));
            return spreader.Advance(walk.group->Whole().glue);
        case kTagFill: return spreader.Advance({.fill = 1});
        case kTagTab: return line.end == LineEnding::Tab ? line.x1 - walk.x : 0;
        default: return element.unit.width;
    }
}

// The end of the line is tested first, so a lone element that reaches it moves right, not left.
// With lineEnd 1000, x 880, width 100 and right 20, the sum is 1000 and the shift is 20; a first
// element that falls short, with left 15, gets -15.
int32_t BaseShift(const TypeOutSTATE& walk, bool first, int32_t lineEnd) {
    if (AnnotationAlign{walk.state.Current().AnnotationAlignment} != AnnotationAlign::SpreadFlush) return 0;
    const TxtUnit& unit = walk.element.unit;
    if (walk.x + unit.width + unit.right >= lineEnd) return unit.right;
    return first ? -unit.left : 0;
}

}  // namespace

TypeOutSTATE txtWalkLine(const LineText& text, const std::function<bool(const TypeOutSTATE&)>& visit,
                         bool allReadings) {
    const TxtLINE& line = text.line;
    const LineInterval anchor = txtRunAnchor(line);
    TypeOutSTATE walk{.state = text.state, .x = anchor.x0, .y = line.baseline};
    ElementReader reader(text.paragraph, walk.state, line, line.codeEnd, allReadings);
    SlackSpreader spreader = txtSpreaderOf(line);
    // Drops the changes already recorded, so that the first element reports those met from here
    // on.
    walk.state.TakeChanges();

    for (std::optional<TxtElement> previous;; previous = walk.element) {
        const TxtElement element = reader.Next();
        if (element.code == kTagEndOfText || element.code == kTagLineBreak) break;
        const int64_t gap =
            previous ? spreader.Advance(txtGlueBefore(walk.state, *previous, element)) : element.unit.left;
        walk.element = element;
        walk.x = txtClampPosition(walk.x + gap);
        walk.addedSpacing = spreader.lastAddedSpacing;
        walk.element.unit.width = txtClampLength(WidthOf(walk, line, spreader));
        walk.baseShift = BaseShift(walk, !previous, anchor.x1);
        walk.changes = walk.state.TakeChanges();
        walk.metricsChanged = walk.state.TakeMetricsChanged() || !previous;

        // Stopping here leaves x at the left edge of the refused element. txtCodeOffsetToX depends
        // on that; had x moved on first, it would give the right edge.
        if (!visit(walk)) break;
        walk.x = txtClampPosition(walk.x + walk.element.unit.width);
        // Layout has not known the width of a group when it made the glue after it.
        walk.element.unit.width = element.unit.width;
    }
    return walk;
}

int32_t txtCodeOffsetToX(const CorvinDocINFO& formats, const ParaGRAPH& paragraph, const TxtLINE& line,
                         size_t offset, bool vertical) {
    TypesetSTATUS state(paragraph, formats, vertical);
    state.ApplyCodesInRange(txtSlice(paragraph.Text(), 0, line.codeStart));
    const auto before = [offset](const TypeOutSTATE& walk) { return walk.element.start < offset; };
    return txtWalkLine({paragraph, line, state}, before).x - line.x0;
}

void txtWalkRecords(std::span<const LineRecord> records, const StringINFO& text, const CorvinDocINFO& formats,
                    bool vertical, const LineVisitor& visit) {
    const ParaGRAPH* paragraph = nullptr;
    TypesetSTATUS state;
    size_t applied = 0;
    const auto visitFrom = [&](const LineRecord& record, size_t codeStart) {
        if (!paragraph) return;
        // The state is carried from line to line, so a paragraph's records must come in code
        // order. For lines that start at 0, 40 and 85, the slices applied are 0 to 0, 0 to 40 and
        // 40 to 85.
        state.ApplyCodesInRange(txtSlice(paragraph->Text(), applied, codeStart));
        applied = codeStart;
        visit(record, *paragraph, state);
    };
    for (const LineRecord& record : records) {
        if (const auto* start = std::get_if<ParagraphStart>(&record)) {
            paragraph = text.FindParagraph(start->position);
            if (paragraph) state.SetParaFormat(*paragraph, formats, vertical);
            applied = 0;
        } else if (const auto* line = std::get_if<TxtLINE>(&record)) {
            visitFrom(record, line->codeStart);
        } else if (const auto* object = std::get_if<ObjectLine>(&record)) {
            visitFrom(record, object->itemOffset);
        }
    }
}
