/*
 * Flows the paragraphs of a section into one region, line by line, and appends the records to the
 * caller's progress. Each line or object that is set advances the position and updates the region.
 * Wherever the paragraph rules allow a break, the state is kept as a checkpoint. When the region
 * fills up or a break is due, position, records and extent go back to the last checkpoint, so the
 * caller can continue from there in another region.
 */
#include "typeset/layout/paragraph_layout.h"

#include <algorithm>

#include "typeset/layout/line_builder.h"

namespace {

// What a stop falls back to.
struct Checkpoint {
    TextPosition position;
    size_t recordCount = 0;
    TextExtent extent;
};

// The pieces of a tabbed line meet, and share the height of the last, which is the tallest.
void JoinPieces(std::vector<TxtLINE>& pieces) {
    // A tab whose next piece could not be set ends the line like a wrap; txtRunAnchor then aligns
    // this piece instead of filling its box.
    if (pieces.back().end == LineEnding::Tab) pieces.back().end = LineEnding::Wrapped;
    // Runs from right to left, so that the last piece's height is handed on from neighbour to
    // neighbour. Pieces of 0 to 10 and 0 to 14 both end up as 0 to 14. A single piece skips the
    // loop.
    for (size_t index = pieces.size() - 1; index-- > 0;) {
        TxtLINE& piece = pieces[index];
        const TxtLINE& next = pieces[index + 1];
        piece.x1 = next.x0;
        // A next piece that lies wholly below this one does not pass its height on.
        if (next.top >= piece.bottom) continue;
        piece.top = next.top;
        piece.baseline = next.baseline;
        piece.bottom = next.bottom;
    }
}

Rect ObstacleOf(const ObjectLine& object) {
    Rect obstacle = object.box;
    // Where no text may stand on a side, the obstacle reaches without limit that way. With text
    // only on the right, everything left of the box is blocked too; with None, the full width is.
    if (object.beside == TextBeside::Right || object.beside == TextBeside::None) obstacle.left = INT32_MIN;
    if (object.beside == TextBeside::Left || object.beside == TextBeside::None) obstacle.right = INT32_MAX;
    return obstacle;
}

class ParagraphFlow {
public:
    ParagraphFlow(const LayoutPass& pass, const ParaSECTION& section, FlowREGION& region,
                  LayoutProgress& progress)
        : pass_(pass), section_(section), region_(region), progress_(progress), position_(progress.position) {
        // A stop before anything has been committed thus hands the progress back as it came.
        committed_ = Here();
    }

    LayoutStop Run() {
        while (position_.paragraph < std::ssize(section_.paragraphs)) {
            if (const auto stop = FlowParagraph(section_.paragraphs[position_.paragraph])) {
                position_ = committed_.position;
                // Drops the lines set since the checkpoint, and with them the ParagraphStart of a
                // paragraph that moves on as a whole.
                progress_.records.resize(committed_.recordCount);
                progress_.extent = committed_.extent;
                return *stop;
            }
        }
        position_ = {position_.section + 1};
        return LayoutStop::SectionDone;
    }

private:
    Checkpoint Here() const { return {position_, progress_.records.size(), progress_.extent}; }
    size_t Offset() const { return static_cast<size_t>(position_.offset); }

    std::optional<LayoutStop> FlowParagraph(const ParaGRAPH& paragraph) {
        state_.SetParaFormat(paragraph, pass_.formats, pass_.vertical);
        const ParaFORMAT& format = state_.Paragraph();
        // Read before this paragraph sets a line: true only while the region has received nothing
        // from this flow.
        const bool atTop = lineCount_ == 0;
        if (Offset() == 0) {
            if (const auto stop = flowBreakBefore(format, region_, {atTop, atTop && pass_.atFrameTop})) {
                // A break that is asked for overrides KeepWithNext: the paragraphs before it stay,
                // even if the last of them left no checkpoint at its end.
                committed_ = Here();
                return stop;
            }
            if (format.SpaceBefore > 0) region_.flowConsume(region_.CurrentY() + format.SpaceBefore);
        }
        // A paragraph continued from an earlier region gets a start record only when there are no
        // records yet; its position then points into the middle of the text.
        if (Offset() == 0 || progress_.records.empty())
            progress_.records.emplace_back(ParagraphStart{position_});
        // Replays the codes before the offset, so that a continued paragraph resumes with the
        // formatting it had there. At offset 0 the range is empty.
        state_.ApplyCodesInRange(txtSlice(paragraph.Text(), 0, Offset()));
        minLines_ = std::max<int>(minLines_, format.MinLinesAtStart);

        const int32_t index = position_.paragraph;
        const int linesBefore = lineCount_;
        while (position_.paragraph == index) {
            if (!FlowLine(paragraph)) return LayoutStop::RegionFull;
            const bool ended = position_.paragraph != index;
            // With minLines_ at 2, a region that fills after the paragraph's first line sends the
            // whole paragraph on; after the second line a checkpoint exists. At the top of the
            // region this is waived, as moving on would gain no room.
            const bool mayPart =
                ended ? position_.paragraph == std::ssize(section_.paragraphs) || !format.KeepWithNext
                      : atTop || (!format.KeepTogether && lineCount_ - linesBefore >= minLines_);
            // The first line in a region is kept whatever the rules say. Otherwise a chain of kept
            // paragraphs that is too long for the region would be rolled back completely and the
            // layout would not advance.
            if (mayPart || lineCount_ == 1) committed_ = Here();
        }
        return std::nullopt;
    }

    TxtLINE NewLine(const ParaGRAPH& paragraph) const {
        TxtLINE line{.codeStart = Offset()};
        line.flags.Set(LineFlag::StartsInGroup, position_.inGroup != 0);
        // The text after an empty first line counts as Wrapped, so SpaceFor gives it the smaller
        // indent.
        if (indentSkipped_) return line;
        if (Offset() == 0) line.start = LineStart::Paragraph;
        if (txtWordAt(paragraph.Text(), Offset() - 1) == kTagLineBreak)
            line.start = LineStart::AfterForcedBreak;
        return line;
    }

    LineSpace SpaceFor(const TxtLINE& line) const {
        const bool first = line.start != LineStart::Wrapped;
        return {region_, state_, pass_.formats, first ? state_.FirstLineStart() : state_.LineStart()};
    }

    // Sets one line or floating object; false when the region has no place for it.
    bool FlowLine(const ParaGRAPH& paragraph) {
        const TxtLINE start = NewLine(paragraph);
        const LineSpace space = SpaceFor(start);
        // Only a first line indented further than the rest can gain from passing its word to the
        // next line.
        const bool indented =
            start.start != LineStart::Wrapped && state_.FirstLineStart() > state_.LineStart();
        LineRequest request{paragraph, space, start};
        while (!region_.Empty()) {
            const BuiltLine built = txtBuildLine(request, state_);
            if (const auto* line = std::get_if<TxtLINE>(&built)) return AddLine(request, *line);
            if (const auto* object = std::get_if<ObjectLine>(&built)) return AddObject(paragraph, *object);

            const bool tooNarrow = std::get<LineFailure>(built) == LineFailure::TooNarrow;
            if (tooNarrow && indented) return AddEmptyLine(request);
            // In the last run, a line that is too narrow gets one more try at the same place,
            // squeezed. If that fails as well, the flag goes back to false and the run ends. In
            // earlier runs the next run is tried first.
            request.squeeze = tooNarrow && !request.squeeze && region_.InLastRun();
            if (!request.squeeze) EndRun();
        }
        return false;
    }

    void EndRun() {
        auto& records = progress_.records;
        // Searches backwards past objects and paragraph starts, since it is a text line that
        // carries the flag; there may be none.
        const auto lastLine = std::find_if(records.rbegin(), records.rend(), [](const auto& record) {
            return std::holds_alternative<TxtLINE>(record);
        });
        if (lastLine != records.rend()) std::get<TxtLINE>(*lastLine).flags.Set(LineFlag::EndsRun);
        region_.flowNextRun();
    }

    // The first line's indent leaves no room for its first word, which goes on the next line.
    bool AddEmptyLine(const LineRequest& request) {
        const Rect place = *request.space.Find(state_.LineSize());
        TxtLINE line = request.line;
        line.x0 = line.x1 = place.left;
        line.top = line.baseline = place.top;
        line.bottom = place.bottom;
        // The line takes no text, so the position stays where it is.
        line.codeEnd = line.codeStart;
        AddLine(request, line);
        // Has to follow AddLine, because MoveOn clears the flag. It also keeps the next attempt
        // from counting as indented, which would add empty lines without end.
        indentSkipped_ = true;
        return true;
    }

    // With the further pieces of a line that has tabs, as far as they fit.
    bool AddLine(const LineRequest& first, const TxtLINE& line) {
        pieces_.assign(1, line);
        while (pieces_.back().end == LineEnding::Tab) {
            // Each piece takes up the text where the one before it ended.
            const TxtLINE start = {.piece = pieces_.size(), .codeStart = pieces_.back().codeEnd};
            const BuiltLine built =
                txtBuildLine({first.paragraph, first.space, start, &pieces_.back()}, state_);
            // An object or a failure ends the line here; what follows the tab is taken up by the
            // next call of FlowLine.
            if (!std::holds_alternative<TxtLINE>(built)) break;
            pieces_.push_back(std::get<TxtLINE>(built));
        }
        JoinPieces(pieces_);

        TxtLINE& last = pieces_.back();
        const ParaFORMAT& format = state_.Paragraph();
        const bool ends = last.end == LineEnding::Paragraph;
        const int32_t spacing = state_.LineSpacing() + (ends ? format.SpaceAfter : 0);
        // Negative spacing may pull the next line up, but never to this line's top or above. A
        // line from 100 to 112 with spacing -20 would give 92 and gets 101.
        const int32_t next = std::max(last.bottom + spacing, last.top + 1);
        const bool runsOn = ends && (format.ParaFlags & kParaRunsOn) != 0;
        // A paragraph that runs on leaves the current y alone, so the next one starts at the same
        // height. The flag must be set before the pieces are copied into the records.
        if (!runsOn && region_.flowConsume(next)) last.flags.Set(LineFlag::EndsRun);

        progress_.records.insert(progress_.records.end(), pieces_.begin(), pieces_.end());
        Note(pieces_.front().top, last.bottom, next);
        MoveOn(last.codeEnd, ends);
        // Comes after MoveOn, which replaces the whole position.
        position_.inGroup = last.flags.Has(LineFlag::EndsInGroup);
        return true;
    }

    bool AddObject(const ParaGRAPH& paragraph, const ObjectLine& object) {
        // The current y is not moved, so the following lines can flow beside the object.
        region_.flowCutObstacle(ObstacleOf(object));
        progress_.records.emplace_back(object);
        Note(object.box.top, object.box.bottom, object.box.bottom);
        MoveOn(object.codeEnd, object.codeEnd >= paragraph.Text().size());
        return true;
    }

    void Note(int32_t top, int32_t bottom, int32_t bottomWithSpacing) {
        TextExtent& extent = progress_.extent;
        extent = {std::min(extent.top, top), std::max(extent.bottom, bottom),
                  std::max(extent.bottomWithSpacing, bottomWithSpacing)};
        // A tabbed line counts once, however many pieces it has. An object counts like a line,
        // also towards minLines_.
        ++lineCount_;
    }

    void MoveOn(size_t offset, bool paragraphEnds) {
        position_ = paragraphEnds
                        ? TextPosition{position_.section, position_.paragraph + 1}
                        : TextPosition{position_.section, position_.paragraph, static_cast<int32_t>(offset)};
        indentSkipped_ = false;
    }

    const LayoutPass& pass_;
    const ParaSECTION& section_;
    FlowREGION& region_;
    LayoutProgress& progress_;
    // Refers to the caller's progress, so each step shows there at once, and a stop has to restore
    // it.
    TextPosition& position_;
    TypesetSTATUS state_;
    Checkpoint committed_;
    std::vector<TxtLINE> pieces_;
    int lineCount_ = 0;
    int minLines_ = 0;
    bool indentSkipped_ = false;
};

}  // namespace

LayoutStop txtLayoutParagraphs(const LayoutPass& pass, const ParaSECTION& section, FlowREGION region,
                               LayoutProgress& progress) {
    // The region is this call's own copy; what the caller gets back is the progress and the reason
    // for the stop.
    return ParagraphFlow(pass, section, region, progress).Run();
}
