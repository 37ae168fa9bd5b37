/*
 * Draws the records of a frame, leaving out text lines and objects that do not touch the clip
 * area. A text line is walked once to draw its elements, and that pass also gathers whether there
 * are annotations and which style bits occur. Further walks for annotations, decorations and
 * emphasis marks are made only if the line needs them. Text is drawn between txtBoxBegin and
 * txtBoxEnd, and inline items step out of that bracket.
 */
#include "typeset/output/line_output.h"

#include "typeset/items/item_output.h"
#include "typeset/layout/glyph_metrics.h"

namespace {

constexpr int kDecorationCount = 16;
constexpr Ink kAddedSpacingInk = {WriteMode::Copy, 0xE0E0E0};
constexpr uint32_t kLineEndMarkColor = 0x4040FF;  // Packed as records are: a light red.
constexpr char16_t kForcedBreakMark = u'↵';
constexpr char16_t kParagraphMark = u'¶';

// The first pass over a line. It finds out which other passes the line needs.
class ElementPass {
public:
    ElementPass(TxtOutputCONTEXT& context, const LineText& text) : context_(context), text_(text) {}

    void Run() {
        txtBoxBegin(context_);
        txtDrawListMark();
        const TypeOutSTATE end = txtWalkLine(text_, [this](const TypeOutSTATE& walk) {
            Draw(walk);
            return true;
        });
        // The walk returns its state past the last element; the hyphen and the end marks are
        // placed there.
        DrawLineEnd(end);
        txtBoxEnd(context_);
    }

    // This and the style bits are results for txtDrawTextLine and mean something only after Run.
    bool annotated = false;
    uint32_t styleBits = 0;

private:
    void txtDrawListMark() {
        const ParaFORMAT& format = text_.state.Paragraph();
        // Only a line that starts afresh has a list mark, and codes up to the space stand for
        // none.
        if (text_.line.start == LineStart::Wrapped || format.ListMark <= u' ') return;
        TypesetSTATUS state = text_.state;
        state.CopyFormat();
        // Takes the first line's start off again and adds the left indent: with x0 at 30, a start
        // of 30 and an indent of 10, the mark stands at 10.
        const Point at = {text_.line.x0 - state.FirstLineStart() + format.LeftIndent, text_.line.baseline};
        txtApplyTextState(context_, state, state.Font(), at.y);
        txtDrawGlyph(context_, state.Font(), at, format.ListMark);
    }

    void Draw(const TypeOutSTATE& walk) {
        const TxtElement& element = walk.element;
        // Gathered before the returns below, so that items and groups count towards the later
        // passes too.
        annotated |= element.annotation.Any();
        styleBits |= walk.state.Current().styleBits;
        if (context_.ShowFlags.Has(ShowFlag::AddedSpacing)) ShowAddedSpacing(walk);
        if (element.IsItem()) return DrawItem(walk);
        if (walk.group) return DrawGroup(walk);

        // The exchange has to stand first: behind the other condition it could be skipped, and the
        // flag would stay set for the next element.
        if (std::exchange(stateLost_, false) || walk.metricsChanged) {
            txtApplyTextState(context_, walk.state, walk.state.Font(), walk.Corner().y);
        }
        const Point corner = walk.Corner() + Point{walk.baseShift, 0};
        if (element.IsCharacter()) {
            txtDrawGlyph(context_, walk.state.Font(), corner, element.code);
        } else if (element.code == kTagRunStart) {
            txtDrawUnitRun(walk, corner);
        } else if (element.code == kTagFill) {
            txtDrawLeader(walk, walk.state.Current().FillLeader, walk.state.Current().FillLeaderSpacing);
        } else if (const TabStop* stop = walk.state.Paragraph().FindTabStop(text_.line.piece);
                   stop && element.code == kTagTab) {
            txtDrawLeader(walk, stop->leader, stop->leaderSpacing);
        }
    }

    void ShowAddedSpacing(const TypeOutSTATE& walk) {
        const Rect cell = walk.Cell();
        // Added spacing lies before the cell, so the strip ends at the cell's left edge.
        txtFillArea(context_, {cell.left - walk.addedSpacing, cell.top, cell.left, cell.bottom},
                    kAddedSpacingInk);
    }

    void DrawItem(const TypeOutSTATE& walk) {
        txtBoxEnd(context_);
        txtEndSlant(context_);
        txtDrawInlineItem(context_, text_.paragraph, walk.element.start, walk.state, walk.Corner());
        txtEndSlant(context_);
        txtBoxBegin(context_);
        // The item may have left another font on the device, so the next text element must set its
        // own again.
        stateLost_ = true;
    }

    void DrawGroup(const TypeOutSTATE& walk) {
        const TextState& font = walk.group->Font();
        Point at = walk.Corner();
        for (const MeasuredRun& run : walk.group->txtFillLines(walk.element.unit.width)) {
            txtApplyTextState(context_, walk.state, font, at.y);
            txtDrawRun(context_, font, at, run);
            at.y += font.charHeight;
        }
        stateLost_ = true;
    }

    void txtDrawUnitRun(const TypeOutSTATE& walk, Point corner) {
        // Starts one code after the tag and measures again as far as the next tag. The spread is
        // the one kept with the element.
        MeasuredRun run =
            txtMeasureRun(text_.paragraph.Text().substr(walk.element.start + 1), txtRunMetrics(walk.state));
        run.Spread(walk.element.unit.spread);
        txtDrawRun(context_, walk.state.Font(), corner, run);
    }

    // The copies stand at multiples of their pitch, so those of all lines stand one below the other.
    void txtDrawLeader(const TypeOutSTATE& walk, char16_t code, int32_t spacing) {
        if (code <= u' ') return;
        const int32_t width = txtCharWidth(code, walk.state.Font());
        const int32_t pitch = txtScale(walk.state.CharWidth(), spacing) + width;
        // The spacing can be negative, and a pitch of zero or less would keep the loop below from
        // ever advancing.
        if (pitch <= 0) return;

        const Rect cell = walk.Cell();
        const LineInterval visible = context_.VisibleAlongLines();
        const int32_t from = std::max(cell.left, visible.x0 - width);
        const int32_t last = std::min(cell.right - width, visible.x1);
        // FloorMod gives the distance to the next multiple of the pitch: from 23 with a pitch of
        // 10 it is 7, so the first copy stands at 30. The last one must still fit into the cell.
        for (int32_t x = from + static_cast<int32_t>(FloorMod(-from, pitch)); x <= last; x += pitch) {
            txtDrawGlyph(context_, walk.state.Font(), {x, cell.top}, code);
        }
    }

    void DrawLineEnd(const TypeOutSTATE& end) {
        const TextState& font = end.state.Font();
        const LineEnding kind = text_.line.end;
        if (kind == LineEnding::Hyphen) txtDrawGlyph(context_, font, end.Corner(), u'-');
        // The comparison relies on the order of LineEnding: the forced break and what follows it
        // count as ends that have a mark.
        if (kind >= LineEnding::ForcedBreak && context_.ShowFlags.Has(ShowFlag::LineEndMarks)) {
            txtApplyPlainText(context_, font,
                              context_.blackInk ? kDeviceBlack : txtPackedToDeviceColor(kLineEndMarkColor));
            txtDrawGlyph(context_, font, end.Corner(),
                         kind == LineEnding::Paragraph ? kParagraphMark : kForcedBreakMark);
        }
    }

    TxtOutputCONTEXT& context_;
    const LineText& text_;
    bool stateLost_ = false;  // The device no longer has the running state's font.
};

bool IsVisible(const TxtOutputCONTEXT& context, const Rect& area) {
    // The margin of one pixel keeps areas that only touch the clip edge from being dropped.
    return context.plane.ToDevice(area).Inflated(1, 1).Overlaps(context.clip);
}

}  // namespace

void txtDrawFrame(TxtOutputCONTEXT& context, const LineBlock& lines, const StringINFO& text) {
    const auto draw = [&](const LineRecord& record, const ParaGRAPH& paragraph, const TypesetSTATUS& state) {
        if (const auto* line = std::get_if<TxtLINE>(&record)) {
            // Text lines are not tested here, because txtDrawTextLine tests the area of their ink
            // itself.
            txtDrawTextLine(context, {paragraph, *line, state});
        } else if (const auto& object = std::get<ObjectLine>(record); IsVisible(context, object.box)) {
            txtDrawObjectItem(context, paragraph, object, state);
        }
    };
    txtWalkRecords(lines.Records(), text, context.DocInfo, context.plane.vertical, draw);
}

void txtDrawTextLine(TxtOutputCONTEXT& context, const LineText& text) {
    if (!IsVisible(context, txtGetInkRect(text.line))) return;
    ElementPass elements(context, text);
    elements.Run();
    if (elements.annotated) txtDrawAnnotations(context, text);
    txtEndSlant(context);

    // Each bit that was seen costs one more walk. They go in ascending order, so lines of higher
    // bits lie over those of lower ones.
    for (int bit = 0; bit < kDecorationCount; ++bit) {
        if (elements.styleBits >> bit & 1) txtDrawDecoration(context, text, bit);
    }
    if (text.line.flags.Has(LineFlag::HoldsMarks)) txtDrawEmphasisMarks(context, text);
}
