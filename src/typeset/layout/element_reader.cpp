/*
 * Walks the codes of a line and hands them out as elements with a class and measures: characters,
 * runs, groups, items and blanks. Next calls Read until something is found; format codes on the
 * way change the shared state and the element's annotation. One element lives through the whole
 * loop, which is how annotation codes reach the character after them. The state moves along with
 * the reader, so elements have to be read in order.
 */
#include "typeset/layout/element_reader.h"

#include "typeset/items/embedded_item.h"
#include "typeset/items/item_layout.h"
#include "typeset/layout/glyph_metrics.h"
#include "typeset/layout/text_run.h"

namespace {

constexpr size_t kGroupHeaderWords = 3;  // 19 subtype 22
constexpr int kMaxGroupLines = 255;

bool AsBlank(TxtElement& element, CharClass kind) {
    element.unit.charClass.kind = kind;
    return true;
}

}  // namespace

// Steps back to the nearest word below kTagBlockEnd, or to 0, so `at` may lie anywhere in the
// group's text.
size_t txtFindGroupStart(CodeView text, size_t at) {
    while (at > 0 && txtWordAt(text, at) >= kTagBlockEnd) --at;
    return at;
}

ElementReader::ElementReader(const ParaGRAPH& paragraph, TypesetSTATUS& state, const TxtLINE& line,
                             size_t end, bool allReadings)
    : paragraph_(paragraph),
      text_(paragraph.Text()),
      state_(state),
      at_(line.codeStart),
      end_(std::min(end, text_.size())),
      allReadings_(allReadings),
      insideGroup_(line.flags.Has(LineFlag::StartsInGroup)),
      dropsSpace_(line.start == LineStart::Wrapped) {}

TxtElement ElementReader::Next() {
    TxtElement element{.lead = at_};
    while (at_ < end_) {
        element.code = text_[at_];
        element.start = at_;
        element.next = element.code == kTagGroup ? at_ : txtNextCode(text_, at_);  // See ReadGroup.
        const bool found = Read(element);
        at_ = element.next;
        if (!found) continue;

        first_ = dropsSpace_ = false;
        // Taken after reading, because format codes passed on the way may have changed the size.
        element.size = state_.CharWidth();
        // Control means that no arrival class was set. ReadItem sets one for formulas, whose unit
        // is a Symbol but which are met as a Formula.
        if (element.arrivalClass == CharClass::Control) element.arrivalClass = element.unit.charClass.kind;
        return element;
    }
    // At the end `start` equals end_, and `lead` still tells where the skipped codes began.
    return {.lead = element.lead, .start = end_, .next = end_, .size = state_.CharWidth()};
}

bool ElementReader::Read(TxtElement& element) {
    // Cleared at once, since only the first read of a line can begin in the middle of a group.
    if (std::exchange(insideGroup_, false)) return ReadGroup(element, txtFindGroupStart(text_, at_));
    if (element.IsCharacter()) {
        // A wrapped line loses one space, and only if the code before it is not a space: of two
        // spaces at its start, the second follows a space and is read.
        const bool dropped = element.code == u' ' && dropsSpace_ && txtWordAt(text_, at_ - 1) != u' ';
        return !dropped && ReadCharacter(element);
    }
    const CodeView codes = txtSlice(text_, element.start, element.next);
    if (txtIsAttrOrLineTag(element.code)) {
        state_.ApplyFormatCode(codes);
        element.annotation.Apply(codes);
        return false;
    }
    switch (element.code) {
        case kTagRunStart: return ReadRun(element);
        case kTagGroup: return ReadGroup(element, at_);
        case kTagInlineObject:
        case kTagItem: return ReadItem(element);
        case kTagBlankItem: return AsBlank(element, CharClass::Ideograph);
        case kTagHookItem:
        case kTagLineBreak:
        case kTagFill:
        case kTagTab: return AsBlank(element, CharClass::ZeroWidth);
        default: return false;
    }
}

bool ElementReader::ReadCharacter(TxtElement& element) const {
    const TxtSTATUS& current = state_.Current();
    // The code is exchanged first, so that class and width are those of the character shown.
    if (state_.Vertical()) element.code = txtVerticalPunctuation(element.code, current.ParaFlags);
    txtAnnotateAutomatically(element.annotation, current, text_, at_, allReadings_);
    element.unit.charClass =
        txtClassInContext(element.annotation, element.code, text_, at_, first_, current.ParaFlags);
    element.unit.width = txtCharWidth(element.code, state_.Font());
    if (element.annotation.Any()) txtMeasureAnnotation(state_, element.annotation, element.unit);
    return true;
}

bool ElementReader::ReadRun(TxtElement& element) const {
    const MeasuredRun run = txtMeasureRun(text_.substr(at_ + 1), txtRunMetrics(state_));
    if (run.glyphs.empty()) return false;

    TxtUnit& unit = element.unit;
    // An annotated run has a class of its own; otherwise the first glyph decides, so a run 12ab
    // counts as a digit.
    unit.charClass = element.annotation.HasText()
                         ? TxtClass{CharClass::Annotated}
                         : txtCharClass(run.glyphs[0].code, state_.Current().ParaFlags);
    unit.width = run.width;
    unit.stretchPoints = static_cast<int32_t>(run.stretchPoints.size());
    if (element.annotation.Any()) txtMeasureAnnotation(state_, element.annotation, unit);
    return true;
}

bool ElementReader::ReadGroup(TxtElement& element, size_t groupStart) {
    const int lineCount = txtWordAt(text_, groupStart + 1) - kGroupSubtypeBase;
    // A line that resumes inside the group reads on from its own place: for a group at 10 the text
    // starts at 13, but at 20 if the line begins there.
    size_t from = std::max(groupStart + kGroupHeaderWords, at_);
    if (lineCount < 0 || lineCount > kMaxGroupLines) {
        // The characters of any other group are ordinary text.
        element.next = std::max(txtNextCode(text_.substr(0, from), groupStart), at_ + 1);
        return false;
    }

    element.next = std::max(txtNextCode(text_, groupStart), at_ + 1);
    if (lineCount == 0) {
        const size_t mark = txtSlice(text_, from, element.next).find(kGroupPartMark);
        // The codes up to and including the mark are left out. A line that resumes behind it finds
        // no mark and keeps its place.
        if (mark != CodeView::npos) from += mark + 1;
    }
    const CodeView codes = txtLeadingCharacters(txtSlice(text_, from, element.next));
    if (codes.empty()) return false;
    // Needed when a line resumes inside the group, as the code read was then not the group's tag.
    element.code = kTagGroup;
    element.group = {codes, from, std::max(lineCount, 1)};
    return AsBlank(element, CharClass::Group);
}

bool ElementReader::ReadItem(TxtElement& element) const {
    const CodeView codes = txtSlice(text_, element.start, element.next);
    element.floats = txtIsObjectCode(codes);
    if (element.floats) return AsBlank(element, CharClass::Ideograph);

    element.unit = element.code == kTagItem ? txtMeasureSpecialItem(codes, state_)
                                            : txtLayoutInlineRun(codes, paragraph_.ObjectAt(at_), state_);
    if (txtIsItem(codes, ItemKind::Formula)) element.arrivalClass = CharClass::Formula;
    return true;
}

Glue txtGlueBefore(const TypesetSTATUS& state, const TxtElement& previous, const TxtElement& element) {
    // The glue follows the mean of both sizes: 1000 beside 2000 gives 1500.
    Glue glue = txtPairGlue(state.Current(), (previous.size + element.size) / 2, previous.unit, element.unit);
    if (state.Kerning()) glue.natural += txtKerning(previous.code, element.code, state.Font());
    return glue;
}
