/*
 * Works out how readings and annotation texts change the class and the size of a unit of text.
 * Apply gathers the tags into an AnnotationContext, and txtAnnotateAutomatically then supplies a
 * kind where they gave none, so it has to come after them. The finished context feeds both
 * txtClassInContext and txtMeasureAnnotation. Measuring reserves room above and below, and passes
 * any width by which an annotation exceeds its base to ShareExcess.
 */
#include "typeset/annotation/annotation.h"

#include <algorithm>

#include "raster/codes/kernel_code.h"
#include "typeset/annotation/pinyin.h"
#include "typeset/items/embedded_item.h"
#include "typeset/layout/text_run.h"

namespace {

// Such marks take an automatic annotation's room too, so that the text keeps an even pitch.
bool IsWideMark(char16_t code) {
    return code >= kIdeographicSpace || (code >= 0x2010 && code <= 0x20FF);
}

AnnotationKind KindFrom(uint8_t number) {
    // A number beyond the last kind counts as CharacterBelow, so a stray byte still gives a valid
    // kind.
    return std::min(AnnotationKind{number}, AnnotationKind::CharacterBelow);
}

// Brackets hold on to these.
bool IsBracketed(CodeView codes) {
    const char16_t subtype = txtWordAt(codes, 1);
    if (codes.starts_with(kTagGroup)) return subtype >= kGroupSubtypeBase && subtype < 2 * kGroupSubtypeBase;
    return txtIsItem(codes, ItemKind::Formula) && txtWordAt(codes, 2) == ItemPlacement::kInLine;
}

bool FollowsBracketed(CodeView text, size_t at) {
    // No further than the longest formula, whatever stray words the text holds.
    const CodeView before = txtSlice(text, at - std::min(at, 2 * TechObjINFO::kMaxTextCodes), at);
    // Only the element that ends right before the bracket matters, so its start is looked up from
    // the end of the slice. Near the start of the text the min above keeps the slice from
    // beginning below 0.
    return IsBracketed(before.substr(txtPrevCode(before, before.size())));
}

bool LiesBetween(CharClass kind, CodeView text, size_t at) {
    // This reads the code before the position, so callers rule out the start of a line first.
    return txtCharClass(txtWordAt(text, at - 1), 0).kind == kind &&
           txtCharClass(txtWordAt(text, at + 1), 0).kind == kind;
}

int32_t txtMeasureAnnotationText(CodeView text, const TypesetSTATUS& state, int32_t ratio) {
    return text.empty() ? 0 : txtMeasureRun(text, txtAnnotationMetrics(state, ratio)).width;
}

// Across the line, with the gap to the base.
int32_t RoomFor(const TypesetSTATUS& state, int64_t ratio) {
    // The sum is formed in 64 bits and saturated, so large ratios cannot overflow. A negative sum
    // gives no room, not a negative one.
    const int32_t room = txtScale(state.CharHeight(), Saturate32(ratio + state.Current().AnnotationGapRatio));
    return std::max(room, 0);
}

// The excess goes into the extents, or into the base's own gaps.
void ShareExcess(TxtUnit& unit, int32_t excess, AnnotationAlign align) {
    const int32_t points = unit.stretchPoints;
    // An excess of 30 over a base with 2 stretch points puts 20 into the gaps and leaves 10 for
    // the two sides. Without stretch points nothing can go into the gaps, and the excess is shared
    // as if centred.
    if (align == AnnotationAlign::Spread || align == AnnotationAlign::SpreadFlush) {
        unit.spread = gkMulDiv(excess, points, points + 1);
    } else if (align == AnnotationAlign::Justified && points > 0) {
        unit.spread = excess;
    }
    const int32_t rest = excess - unit.spread;
    const int32_t left = align == AnnotationAlign::Left    ? 0
                         : align == AnnotationAlign::Right ? rest
                                                           : rest / 2;
    unit.width += unit.spread;
    // The larger extent wins, since a reading and a text may both have been measured for the same
    // unit.
    unit.left = std::max(unit.left, left);
    unit.right = std::max(unit.right, rest - left);
}

void MeasureReading(const TypesetSTATUS& state, const AnnotationContext& context, TxtUnit& unit) {
    const TxtSTATUS& current = state.Current();
    switch (context.kind) {
        case AnnotationKind::None: break;
        case AnnotationKind::Pinyin: {
            // Without a reading the syllable is empty and adds no width, but the room above is
            // still reserved below.
            const CodeString syllable = context.reading != 0 ? pinyinToText(context.reading) : CodeString();
            const int32_t excess =
                txtMeasureAnnotationText(syllable, state, current.PinyinRatio) - unit.width;
            if (excess > 0) ShareExcess(unit, excess, AnnotationAlign::Centred);
            unit.above = RoomFor(state, current.PinyinRatio);
            break;
        }
        case AnnotationKind::ZhuyinBeside:
        case AnnotationKind::ZhuyinAbove:
            // Zhuyin that takes width is left to txtMeasureAnnotation, which adds it along the
            // line.
            if (!txtZhuyinTakesWidth(state, context.kind)) unit.above = txtZhuyinThickness(state);
            break;
        case AnnotationKind::CharacterAbove:
            unit.above = RoomFor(state, current.SingleAnnotationRatio);
            break;
        case AnnotationKind::CharacterBelow:
            unit.below = RoomFor(state, current.SingleAnnotationRatio);
            break;
    }
}

void MeasureTexts(const TypesetSTATUS& state, const AnnotationContext& context, TxtUnit& unit) {
    const int32_t ratio = state.Current().AnnotationTextRatio;
    if (!context.above.empty()) unit.above = std::max(unit.above, RoomFor(state, ratio));
    if (!context.below.empty()) unit.below = std::max(unit.below, RoomFor(state, ratio));
    // The wider of the two texts decides, so the excess is shared out once for both. A base
    // widened twice would be too wide.
    const int32_t excess = std::max(txtMeasureAnnotationText(context.above, state, ratio),
                                    txtMeasureAnnotationText(context.below, state, ratio)) -
                           unit.width;
    if (excess > 0) ShareExcess(unit, excess, AnnotationAlign{state.Current().AnnotationAlignment});
}

}  // namespace

void AnnotationContext::Apply(CodeView element) {
    const char16_t selector = txtWordAt(element, 1);
    if (element.starts_with(kTagAnnotationValue)) {
        kind = KindFrom(selector & 0xFF);
        reading = txtWordAt(element, 2);
    } else if (element.starts_with(kTagAnnotationBlock)) {
        if (selector == kAnnotationTextAbove) above = txtLeadingCharacters(txtSlice(element, 2));
        if (selector == kAnnotationTextBelow) below = txtLeadingCharacters(txtSlice(element, 2));
    }
}

void txtAnnotateAutomatically(AnnotationContext& context, const TxtSTATUS& state, CodeView text, size_t at,
                              bool allReadings) {
    const char16_t code = txtWordAt(text, at);
    // An annotation set by a tag has precedence over the automatic one.
    if (state.AutoAnnotation == 0 || context.kind != AnnotationKind::None || !IsWideMark(code)) return;
    context.kind = KindFrom(state.AutoAnnotation);
    // The kind is set by now, so a mark without a reading still gets its room. When measuring,
    // only the Pinyin reading affects the width, so other readings are looked up just when the
    // caller wants them all.
    if (!phonHasReading(code) || !(allReadings || context.kind == AnnotationKind::Pinyin)) return;
    context.reading = context.kind >= AnnotationKind::CharacterAbove
                          ? phonReadingFromTable(code, context.kind)
                          : phonReadingInContext(text, at);
}

TxtClass txtClassInContext(const AnnotationContext& context, char16_t code, CodeView text, size_t at,
                           bool atLineStart, uint32_t paraFlags) {
    // Annotations are tested first, so an annotated bracket or comma is classed as Annotated.
    // Pinyin counts only for a code that has a reading, so a mark that merely takes its room keeps
    // its usual class.
    if (context.HasText() || (context.kind == AnnotationKind::Pinyin && phonHasReading(code))) {
        return {CharClass::Annotated};
    }
    switch (code) {
        case u'(':
        case u'[':
        case u'〔':
            if (IsBracketed(txtSlice(text, at + 1))) return {CharClass::GroupOpening};
            break;
        case u')':
        case u']':
        case u'〕':
            if (!atLineStart && FollowsBracketed(text, at)) return {CharClass::GroupClosing};
            break;
        // Numbers and contractions do not break.
        case u',':
        case u'.':
            // The comma in 1,000 and the point in 3.14 are classed as digits; a comma after the
            // last digit is not.
            if (!atLineStart && LiesBetween(CharClass::Digit, text, at)) return {CharClass::Digit};
            break;
        case u'\'':
            // In don't the apostrophe stands between two letters, while one that ends a word keeps
            // its usual class.
            if (!atLineStart && LiesBetween(CharClass::Letter, text, at)) return {CharClass::Digit};
            break;
        default: break;
    }
    return txtCharClass(code, paraFlags);
}

bool txtZhuyinTakesWidth(const TypesetSTATUS& state, AnnotationKind kind) {
    return kind == AnnotationKind::ZhuyinBeside && !state.Vertical();
}

// The letters, and half as much again for the tone mark.
int32_t txtZhuyinThickness(const TypesetSTATUS& state) {
    // The product is formed in 64 bits, and the division rounds down: a ratio of 25 gives 37.
    // RoomFor then adds the gap.
    return RoomFor(state, int64_t{state.Current().ZhuyinRatio} * 3 / 2);
}

void txtMeasureAnnotation(const TypesetSTATUS& state, const AnnotationContext& context, TxtUnit& unit) {
    // The order matters: both calls compare annotations with the width of the base, so the strip
    // for zhuyin is added only afterwards.
    MeasureReading(state, context, unit);
    if (context.HasText()) MeasureTexts(state, context, unit);
    if (txtZhuyinTakesWidth(state, context.kind)) {
        unit.width += txtZhuyinThickness(state);
        // The strip itself offers room for what hangs over on the right: an extent of 10 beside a
        // strip of 6 leaves 4, and beside a strip of 12 leaves 0.
        unit.right = std::max(unit.right - txtZhuyinThickness(state), 0);
    }
    // An annotation may hang over its neighbour by one of its own characters.
    const TxtSTATUS& current = state.Current();
    unit.overlap =
        txtScale(state.CharWidth(), context.HasText() ? current.AnnotationTextRatio : current.PinyinRatio);
}
