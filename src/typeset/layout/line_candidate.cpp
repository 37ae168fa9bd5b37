/*
 * Turns the chosen candidate into a finished line record: its box, alignment, the slack to deal
 * out, and how far ink reaches beyond the box. The steps of Finish depend on their order. Edge
 * spacing settles the natural width, tab stops then move the box's sides, and only after that can
 * the slack be worked out. Ink comes last, as it needs the final box and the level that the slack
 * ended on.
 */
#include "typeset/layout/line_candidate.h"

#include <algorithm>

namespace {

// The level of the blank halves of punctuation.
constexpr size_t kEdgeLevel = 2;

class LineFinisher {
public:
    LineFinisher(const TxtLINE& line, const LineCandidate& chosen, const TypesetSTATUS& state,
                 int32_t columnLeft)
        : line_(line), chosen_(chosen), state_(state), columnLeft_(columnLeft), widths_(chosen.widths) {
        // From here on the natural width is the candidate's own figure, which can differ from the
        // plain sum in `widths`.
        widths_.natural = chosen.Natural();
        line_.x0 = chosen.place.left;
        line_.x1 = chosen.place.right;
        line_.top = chosen.place.top;
        line_.baseline = chosen.place.top + chosen.ascent;
        line_.bottom = chosen.place.bottom;
        line_.alignment = state.Paragraph().Alignment;
        line_.end = chosen.end;
        line_.codeEnd = chosen.next;
        line_.flags.Set(chosen.flags);
    }

    TxtLINE Finish() {
        AddEdgeSpacing();
        // A piece after the first must have a stop before it; the pointer is not checked.
        if (line_.piece > 0) AlignOnTabStop(*state_.Paragraph().FindTabStop(line_.piece - 1));
        if (line_.end == LineEnding::Tab) EndAtTabStop(state_.Paragraph().FindTabStop(line_.piece));
        Justify();
        MeasureInk();
        return line_;
    }

private:
    int32_t Natural() const { return txtClampLength(widths_.natural); }

    void AddEdgeSpacing() {
        const int32_t edge = chosen_.edgeSpacing;
        // A blank of 50 widens the line by 50 that can be squeezed out again. One of -50 leaves
        // the width alone and gives 50 more to stretch. Shrink is kept negative, so both cases
        // subtract.
        if (edge > 0) {
            widths_.natural += edge;
            widths_.shrink[kEdgeLevel] -= edge;
        } else {
            widths_.stretch[kEdgeLevel] -= edge;
        }
    }

    void AlignOnTabStop(const TabStop& stop) {
        // Nothing to move: the piece before was already extended to a left stop, and this one
        // starts at its end.
        if (stop.kind == TabStop::kLeft || stop.kind == TabStop::kLeftAfterSpread) return;
        const int32_t before = stop.kind == TabStop::kCentre ? Natural() / 2 : Natural();
        // With the column at 0, a stop at 1000 and 400 of text, a centred piece starts at 800 and
        // a right-aligned one at 600. A character found to align on overrides both.
        const int32_t left = chosen_.alignedLeft.value_or(columnLeft_ + stop.position - before);
        // Kept from running over the right edge, but above all from starting before the place
        // does.
        line_.x0 = std::max(line_.x0, std::min(left, line_.x1 - Natural()));
        line_.alignment = LineAlignment::Left;
    }

    // A tab that has no stop to go to ends the line.
    void EndAtTabStop(const TabStop* stop) {
        const int32_t textEnd = line_.x0 + Natural();
        const bool leftStop =
            stop && (stop->kind == TabStop::kLeft || stop->kind == TabStop::kLeftAfterSpread);
        // Before a left stop the piece fills up to the stop. For other kinds it ends with its
        // text, and the next piece finds its own start.
        const int32_t pieceEnd = leftStop ? std::max(textEnd, columnLeft_ + stop->position) : textEnd;
        if (!stop || pieceEnd >= line_.x1) {
            line_.end = LineEnding::Wrapped;
            if (line_.alignment == LineAlignment::Justified) line_.alignment = LineAlignment::Left;
            return;
        }
        line_.x1 = pieceEnd;
        // Forced makes Justify spread the space up to the stop over the gaps of this piece.
        line_.alignment =
            stop->kind == TabStop::kLeftAfterSpread ? LineAlignment::Forced : LineAlignment::Left;
    }

    LineAlignment SettledAlignment(int64_t slack) const {
        using enum LineAlignment;
        if (slack == 0) return Left;
        // Too long a line must shrink whatever its alignment, and a fill takes the slack even in a
        // line set left.
        if (slack < 0 || widths_.fill > 0 || line_.alignment == Forced) return Justified;
        if (line_.alignment != Justified) return line_.alignment;
        // Tested on justified lines whatever ends them: in a box of 1000 with a ratio of one half,
        // 400 of text stays unstretched.
        const bool tooShort = Natural() < txtScale(line_.x1 - line_.x0, state_.Paragraph().LastLineRatio);
        return line_.end >= LineEnding::BeforeObject || tooShort ? Left : Justified;
    }

    void Justify() {
        const int64_t slack = line_.x1 - line_.x0 - widths_.natural;
        line_.alignment = SettledAlignment(slack);
        line_.slack = txtClampPosition(slack);
        if (line_.alignment == LineAlignment::Justified) {
            const SlackSpreader spreader = txtDistributeSlack(widths_, slack);
            // Level, remaining slack and total are what a SlackSpreader needs to deal out the same
            // gaps later.
            line_.level = spreader.level;
            line_.slack = spreader.pool.total;
            line_.levelTotal = spreader.pool.count;
        } else if (line_.alignment == LineAlignment::Centred || line_.alignment == LineAlignment::Left) {
            // The blank at the edge was counted as text; here it is given back, so that it does
            // not push centred text off its middle.
            line_.slack += std::max(chosen_.edgeSpacing, 0);
        }
    }

    // Room for the list mark on the left, and for a line-end mark or an overlong unit on the right.
    void MeasureInk() {
        const bool marked = line_.start != LineStart::Wrapped && state_.Paragraph().ListMark > u' ';
        const int32_t left = marked ? txtRunAnchor(line_).x0 - line_.x0 + state_.FirstLineStart() -
                                          state_.Paragraph().LeftIndent
                                    : 0;
        // When all levels are used up, text of 1050 in a box of 1000 reaches 50 beyond it.
        int32_t right = line_.level == SpreadLevel::Exhausted ? Natural() - (line_.x1 - line_.x0) : 0;
        if (line_.end == LineEnding::ForcedBreak) right = std::max(right, chosen_.lastSize);
        if (line_.end == LineEnding::Paragraph) right = std::max(right, chosen_.lastSize / 2);

        const int32_t height = line_.bottom - line_.top;
        line_.inkLeft = {left, height};
        line_.inkRight = {right, height};
        // What annotations reach beyond the height that the line took for itself.
        line_.inkTop = {chosen_.inkAscent - chosen_.ascent, height};
        line_.inkBottom = {chosen_.inkDescent - chosen_.descent, height};
    }

    TxtLINE line_;
    const LineCandidate& chosen_;
    const TypesetSTATUS& state_;
    int32_t columnLeft_;
    Glue widths_;
};

}  // namespace

TxtLINE txtFinishLine(TxtLINE line, const LineCandidate& chosen, const TypesetSTATUS& state,
                      int32_t columnLeft) {
    return LineFinisher(line, chosen, state, columnLeft).Finish();
}
