/*
 * Builds one line by reading elements in turn and adding each to a running candidate, line_.
 * Before an element goes in, the line as it stands may be offered as a break, and the best offer
 * so far is kept as a full copy in best_. Reading stops at an element that ends the line, at a
 * break that is overfull, or at a unit that does not fit; then a saved word or group may be cut to
 * win a later break. The chosen copy goes to txtFinishLine, while a floating object at the start
 * becomes an ObjectLine instead.
 */
#include "typeset/layout/line_builder.h"

#include <algorithm>

#include "typeset/hyphen/hyphenation.h"
#include "typeset/items/item_layout.h"
#include "typeset/layout/glyph_metrics.h"
#include "typeset/layout/group_lines.h"
#include "typeset/layout/line_candidate.h"

namespace {

constexpr size_t kMaxSavedWords = 4;
constexpr uint32_t kMarkStyleBits = 0xFFFF0000;

// A word or a group since the last break, which could be cut if the line overruns.
struct SavedWord {
    LineCandidate line;  // Up to and with the word's second letter; or up to the group, with the glue.
    TxtElement element;  // That letter, or the group.
};

std::optional<LineEnding> EndMadeBy(const TxtElement& element) {
    if (element.floats) return LineEnding::BeforeObject;
    switch (element.code) {
        case kTagEndOfText: return LineEnding::Paragraph;
        case kTagLineBreak: return LineEnding::ForcedBreak;
        case kTagTab: return LineEnding::Tab;
        default: return std::nullopt;
    }
}

// The object stands at that fraction of the spare width, so at 0 the free side is the right one,
// and at one whole the left.
TextBeside SideFor(ItemPlacement placement) {
    if (!placement.IsWrapped()) return TextBeside::None;
    if (placement.Position() == 0) return TextBeside::Right;
    return placement.Position() >= kFractionOne ? TextBeside::Left : TextBeside::BothSides;
}

// Works on its own copy of the state, which runs ahead as elements are read. text_ and state_ must
// stay declared before reader_, which is built from them. The request is held by reference and
// must outlive the builder.
class LineBuilder {
public:
    LineBuilder(const LineRequest& request, const TypesetSTATUS& state)
        : request_(request),
          text_(request.paragraph.Text()),
          state_(state),
          reader_(request.paragraph, state_, request.line, text_.size(), false) {}

    BuiltLine Build() {
        if (!Begin()) return LineFailure::NoRoom;
        TxtElement element = reader_.Next();
        // An object gets a line of its own only at the start of a line. Met later, or in a piece
        // after a tab, it ends the text as BeforeObject.
        if (element.floats && !request_.previousPiece) return PlaceObject(element);

        while (Take(element)) {
            previous_ = element;
            element = reader_.Next();
        }
        // A failure met after some break was found does not matter: the line ends at that break.
        if (!best_) return failure_;
        return txtFinishLine(request_.line, *best_, state_, request_.space.ColumnLeft());
    }

private:
    // ---- Places

    bool Begin() {
        if (const TxtLINE* piece = request_.previousPiece) {
            // The pieces of a tabbed line share one baseline, so each starts at the height of the
            // one before. With top 100, baseline 120, bottom 240 and a line size of 100, ascent
            // and descent are both 20.
            line_.ascent = piece->baseline - piece->top;
            line_.descent = piece->bottom - piece->baseline - state_.LineSize();
            tabStop_ = state_.Paragraph().FindTabStop(piece->piece);
        }
        return FindPlace();
    }

    bool FindPlace() {
        auto place = request_.space.Find(state_.LineSize() + line_.ascent + line_.descent, minWidth_);
        if (!place) return false;
        // The search knows nothing of the earlier piece, so the left edge is moved past it here.
        if (request_.previousPiece) place->left = std::max(place->left, request_.previousPiece->x1);
        line_.place = *place;
        return true;
    }

    // Looks further down for a place that holds the line as it is.
    bool FindWiderPlace() {
        const int32_t wanted = txtClampPosition(line_.Minimum());
        const auto place = request_.space.Find(line_.place.Height(), wanted);
        // A later piece cannot move down, as it would leave the line it belongs to.
        if (request_.previousPiece || !place || place->Width() < wanted) return false;
        line_.place = *place;
        // Kept for later calls of FindPlace; otherwise a taller unit could bring the line back to
        // a place that is too narrow.
        minWidth_ = wanted;
        return true;
    }

    // False when the line would be too tall for the region.
    bool MakeRoomFor(const TxtElement& element) {
        int32_t above = element.unit.above;
        int32_t below = element.unit.below;
        int32_t inkAbove = above;
        int32_t inkBelow = below;
        if (!element.IsItem()) {
            const int32_t size = state_.CharHeight();
            // Adds a quarter to an annotation's reach, with a floor of nearly half the size. At
            // size 160 the floor is 80 - 10 = 70, so a reach of 40 becomes 70 and one of 80
            // becomes 100. No annotation, no padding.
            const auto padded = [size](int32_t extent) {
                return extent > 0 ? std::max(extent + extent / 4, size / 2 - (size + 15) / 16) : 0;
            };
            const int32_t cellAbove = -state_.VerticalOffset();
            // What the character cell reaches below the line size: with no offset, size 200 on a
            // line size of 160 gives 40.
            const int32_t cellBelow = state_.VerticalOffset() + size - state_.LineSize();
            const bool takesRoom = (state_.Current().ParaFlags & kParaAnnotationsTakeRoom) != 0;
            inkAbove = cellAbove + padded(above);
            inkBelow = cellBelow + padded(below);
            above = takesRoom ? inkAbove : cellAbove;
            below = takesRoom ? inkBelow : cellBelow;
        }
        // Ink is recorded even where annotations take no room, so that the finished line can tell
        // how far it reaches beyond its box.
        line_.inkAscent = std::max(line_.inkAscent, inkAbove);
        line_.inkDescent = std::max(line_.inkDescent, inkBelow);
        // Ascent and descent only grow, so a new place is looked for only when one of them does.
        if (above <= line_.ascent && below <= line_.descent) return true;
        line_.ascent = std::max(line_.ascent, above);
        line_.descent = std::max(line_.descent, below);
        return FindPlace();
    }

    BuiltLine PlaceObject(const TxtElement& element) const {
        const FloatingItem item = txtMeasureFloatingItem(request_.paragraph, element.start, state_);
        const auto place = request_.space.FindForObject(item.offset, item.size);
        if (!place) return LineFailure::NoRoom;
        // When squeezing, an object that is too wide is still placed, flush with the left edge.
        const int32_t spare = place->Width() - item.size.width;
        if (spare < 0 && !request_.squeeze) return LineFailure::TooNarrow;

        const int32_t position = std::min(item.placement.Position(), kFractionOne);
        // In a place 1000 wide, an object of 400 at position one half starts 300 from the left.
        const Point corner = {place->left + txtScale(std::max(spare, 0), position), place->top};
        ObjectLine object{.box = Rect::At(corner, item.size),
                          .beside = SideFor(item.placement),
                          .codeStart = request_.line.codeStart,
                          .itemOffset = element.start,
                          .codeEnd = txtSkipFormatCodes(text_, element.next)};
        object.flags.Set(LineFlag::HoldsExternalObject, IsExternalObject(element));
        return object;
    }

    bool IsExternalObject(const TxtElement& element) const {
        return element.code == kTagInlineObject &&
               InlineObjectTag(text_.substr(element.start)).type == InlineObjectType::External;
    }

    // ---- Breaks

    GapBreak GapBefore(const TxtElement& element) const {
        GapBreak gap = txtBreakBetween(previous_->unit.charClass.kind, element.arrivalClass);
        // Only two characters can have a hyphen between them. Where an item or group is involved,
        // the gap is an ordinary break.
        if (gap == GapBreak::InsideWord && !(previous_->IsCharacter() && element.IsCharacter())) {
            gap = GapBreak::Allowed;
        }
        if (gap == GapBreak::Forbidden && (state_.Current().ParaFlags & kParaBreakRules) == 0) {
            gap = GapBreak::Allowed;
        }
        // A line breaks before a single space, which the next line then drops.
        const bool afterSingleSpace =
            previous_->code == u' ' && previous_->start > 0 && text_[previous_->start - 1] != u' ';
        return afterSingleSpace ? GapBreak::Forbidden : gap;
    }

    // The line so far, ended before `element`.
    LineCandidate BrokenBefore(const TxtElement& element, LineEnding end) const {
        LineCandidate broken = line_;
        // A tab or a forced end belongs to the line it ends. Any other element starts the next
        // line, after the format codes that lead up to it.
        const bool takesElement = end == LineEnding::Tab || end >= LineEnding::ForcedBreak;
        broken.end = end;
        broken.next = takesElement ? element.next : txtSkipFormatCodes(text_, element.lead);
        broken.lastSize = element.size;
        if (previous_) {
            const int level = state_.Current().StyleByte2;
            const int32_t ending =
                txtEdgeSpacing(previous_->size, previous_->unit.charClass, element.code, level);
            const int32_t following =
                txtEdgeSpacing(element.size, element.unit.charClass, kTagEndOfText, level);
            // The blank counts only as far as it exceeds what `element` would have at a line's
            // end: 50 against 20 leaves 30, and 0 against 50 leaves 0.
            broken.edgeSpacing = following != 0 && following > ending ? 0 : ending - following;
        }
        return broken;
    }

    // Takes a break, unless squeezing up to it is worse than stretching to the one before. True while the
    // line has room for more.
    bool Offer(const LineCandidate& broken) {
        const int64_t slack = broken.Slack();
        // With 30 to stretch at the earlier break, an overrun of 50 is refused and one of 20 is
        // taken. Either way the line is full.
        if (slack < 0 && best_ && best_->Slack() < -slack) return false;
        best_ = broken;
        return slack >= 0;
    }

    // ---- Units

    // False when the line is complete, or has failed.
    bool Take(const TxtElement& element) {
        if (const auto end = EndMadeBy(element)) {
            // Even a forced end is only an offer. If squeezing up to it is worse than stretching
            // to the earlier break, that break stands, and the end is left to the next line.
            Offer(BrokenBefore(element, *end));
            return false;
        }
        const GapBreak gap = previous_ ? GapBefore(element) : GapBreak::Forbidden;
        // Offered before the element can change the place or the height, so the copy keeps those
        // of the line without it.
        if (gap == GapBreak::Allowed && !Offer(BrokenBefore(element, LineEnding::Wrapped))) return false;
        // Saved words are measured again later, so they must be in the font of then.
        const bool formatChanged = state_.TakeMetricsChanged();
        // Words before a new break need no cutting any more, since the break comes after them.
        if (gap == GapBreak::Allowed || formatChanged) words_.clear();

        // Renewed for each unit after the first, so a line broken here holds at least one unit.
        if (request_.squeeze && previous_) lastResort_ = BrokenBefore(element, LineEnding::Wrapped);
        if (!MakeRoomFor(element)) {
            failure_ = LineFailure::NoRoom;
            return false;
        }
        Append(line_, previous_ ? &*previous_ : nullptr, element);
        if (element.code == kTagGroup) return TakeGroup(element);
        if (line_.CannotFit() && !MendOverrun()) return false;

        AlignOnCharacter(element);
        // The first gap inside a word comes before its second letter, which line_ holds by now. A
        // word whose metrics change part way is not saved: the change clears it, and inWord_ keeps
        // it from being saved again.
        if (gap == GapBreak::InsideWord && !inWord_ && !formatChanged) Save(element);
        inWord_ = gap == GapBreak::InsideWord;
        return true;
    }

    // Changes only the line passed in, so it serves both the running line and the trial copies
    // made for hyphenation.
    void Append(LineCandidate& line, const TxtElement* previous, const TxtElement& element) const {
        const Glue glue =
            previous ? txtGlueBefore(state_, *previous, element) : Glue{.natural = element.unit.left};
        txtAddLineWidths(line.widths, glue, element.unit.width);
        // Replaced, not added up: only the last unit can hang over the line's end.
        line.overhang = element.unit.right;
        if (element.code == kTagFill) ++line.widths.fill;
        if (state_.Current().styleBits & kMarkStyleBits) line.flags.Set(LineFlag::HoldsMarks);
        if (IsExternalObject(element)) line.flags.Set(LineFlag::HoldsExternalObject);
    }

    // The last unit has made the line too long. True when the line goes on all the same.
    bool MendOverrun() {
        // A first unit has no break before it. It needs a wider place or, when squeezing, stays
        // and overhangs.
        if (!previous_) return FindWiderPlace() || request_.squeeze;
        CutSavedWord();
        // With a break in hand the line is done. Without one it fails as TooNarrow, unless it may
        // be squeezed: then a wider place is tried before the line is broken in front of this
        // unit.
        if (best_ || !request_.squeeze) return false;
        if (FindWiderPlace()) return true;
        best_ = lastResort_;
        return false;
    }

    void AlignOnCharacter(const TxtElement& element) {
        if (!tabStop_ || !element.IsCharacter() || element.code != tabStop_->kind || line_.alignedLeft)
            return;
        // Only the first matching character counts. The natural width already includes it: with
        // the column at 1000, the stop at 500 and 180 of text, the piece starts at 1320.
        line_.alignedLeft =
            txtClampPosition(request_.space.ColumnLeft() + tabStop_->position - line_.Natural());
    }

    // ---- Groups and words

    void Save(const TxtElement& element) {
        // When the list is full, later words are passed over until it is cleared.
        if (words_.size() < kMaxSavedWords) words_.push_back({line_, element});
    }

    GroupFit FitGroup(const LineCandidate& before, const GroupText& group, bool cutShort) const {
        const int32_t width = txtClampLength(before.Slack());
        return GroupLines(state_, group, GroupLines::kMaxCodes, width).txtFitLine(width, cutShort);
    }

    // Replaces best_ without weighing it against an earlier break.
    void BreakInGroup(LineCandidate line, const GroupText& group, const GroupFit& fit) {
        line.widths += fit.glue;
        line.flags.Set(LineFlag::EndsInGroup);
        line.next = group.start + fit.count;
        best_ = line;
    }

    bool TakeGroup(const TxtElement& element) {
        const GroupText& group = element.group;
        GroupFit fit = FitGroup(line_, group, false);
        // With no break to fall back on, one code is taken however wide it is, so that the line is
        // not left empty.
        if (fit.count == 0 && !best_ && request_.squeeze) fit = GroupLines(state_, group, 1).Whole();
        inWord_ = false;
        if (fit.count == group.codes.size()) {
            // Saved before the group's glue is added, so that a later cut can start from the line
            // without the group.
            Save(element);
            line_.widths += fit.glue;
            return true;
        }
        if (fit.count > 0) {
            BreakInGroup(line_, group, fit);
        } else {
            CutSavedWord();
        }
        return false;
    }

    // The last one that can be cut gives the line its break.
    void CutSavedWord() {
        // Run for its effect on best_, from the latest word back, stopping at the first that can
        // be cut.
        std::any_of(words_.rbegin(), words_.rend(), [this](const SavedWord& word) {
            return word.element.code == kTagGroup ? CutGroup(word) : Hyphenate(word);
        });
    }

    bool CutGroup(const SavedWord& saved) {
        const GroupFit fit = FitGroup(saved.line, saved.element.group, true);
        if (fit.count > 0) BreakInGroup(saved.line, saved.element.group, fit);
        return fit.count > 0;
    }

    TxtElement PlainCharacter(char16_t code) const {
        return {.code = code,
                .unit = {txtCharClass(code, state_.Current().ParaFlags), txtCharWidth(code, state_.Font())},
                .size = state_.CharWidth()};
    }

    bool Hyphenate(const SavedWord& saved) {
        // The saved element is the word's second letter, so the word starts one code earlier, and
        // two letters are already in the line.
        const size_t start = saved.element.start - 1;
        const CodeView word = txtLeadingWord(text_.substr(start));
        LineCandidate line = saved.line;
        TxtElement last = saved.element;
        size_t taken = 2;
        bool found = false;
        for (const size_t point : txtSetHyphenLanguage(state_.Paragraph().HyphenLanguage)(word)) {
            if (point < taken || point >= word.size()) continue;
            for (; taken < point && !line.CannotFit(); ++taken) {
                const TxtElement letter = PlainCharacter(word[taken]);
                Append(line, &last, letter);
                last = letter;
            }
            // The hyphen goes into a copy, so the next point can go on from the bare letters. With
            // points 3 and 6, letter 3 is added and tried with a hyphen, then letters 4 to 6.
            LineCandidate broken = line;
            Append(broken, &last, PlainCharacter(u'-'));
            broken.end = LineEnding::Hyphen;
            broken.next = start + point;
            if (taken < point || broken.CannotFit()) break;
            const bool hasRoom = Offer(broken);
            // Offer may have kept an ordinary break. Then this word was not cut, and an earlier
            // one is tried.
            found = best_->end == LineEnding::Hyphen;
            if (!hasRoom) break;
        }
        return found;
    }

    const LineRequest& request_;
    CodeView text_;
    TypesetSTATUS state_;
    ElementReader reader_;
    const TabStop* tabStop_ = nullptr;  // That this piece is aligned on.
    int32_t minWidth_ = 0;

    LineCandidate line_;
    std::optional<TxtElement> previous_;
    std::optional<LineCandidate> best_;
    // Set only when squeezing.
    std::optional<LineCandidate> lastResort_;
    LineFailure failure_ = LineFailure::TooNarrow;
    std::vector<SavedWord> words_;
    bool inWord_ = false;
};

}  // namespace

BuiltLine txtBuildLine(const LineRequest& request, TypesetSTATUS& state) {
    // The builder reads beyond the break it chooses, so its own state is too far on. The caller's
    // is advanced over just the codes of the line, and is left alone on failure, ready for another
    // try.
    const BuiltLine built = LineBuilder(request, state).Build();
    const auto advance = [&](const auto& line) {
        state.ApplyCodesInRange(txtSlice(request.paragraph.Text(), line.codeStart, line.codeEnd));
    };
    if (const auto* line = std::get_if<TxtLINE>(&built)) advance(*line);
    if (const auto* object = std::get_if<ObjectLine>(&built)) advance(*object);
    return built;
}
