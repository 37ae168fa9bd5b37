/*
 * Turns a paragraph's format and the attribute tags in its text into the character state and
 * measuring font in force. SetParaFormat comes first: it merges the named format with the prefix,
 * then derives the state, the indents and the line spacing from the result. ApplyFormatCode then
 * advances the state tag by tag. Both refresh the font through UpdateLineMetrics, and what changed
 * piles up in two members until a caller takes it.
 */
#include "typeset/format/typeset_status.h"

#include <algorithm>

#include "typeset/format/doc_info.h"
#include "typeset/format/para_records.h"
#include "typeset/text/paragraph.h"

namespace {

constexpr int kDecorationBits = 16;
constexpr uint8_t kSlantOtherAxis = 2;

// From here on, lengths of the format can be added without a second thought.
void ClampLengths(ParaFORMAT& format) {
    format.BaseSize = txtClampCharSize(format.BaseSize);
    for (int32_t* length :
         {&format.LeftIndent, &format.RightIndent, &format.SpaceBefore, &format.SpaceAfter}) {
        *length = txtClampLength(*length);
    }
}

Flags<GlyphStyle> GlyphStyleOf(const TxtSTATUS& state) {
    auto style = Flags<GlyphStyle>::FromBits(static_cast<uint8_t>(state.QuarterTurns << 4 | state.Direction));
    if (state.Slant != 0) style.Set(GlyphStyle::Mirror);
    // A mirror in one axis and a half turn make a mirror in the other. The half turn is toggled,
    // since one already set cancels out.
    if (state.Slant == kSlantOtherAxis) style.Set(GlyphStyle::HalfTurn, !style.Has(GlyphStyle::HalfTurn));
    return style;
}

uint32_t ChangeOf(const TxtAttribute& attribute) {
    switch (attribute.kind) {
        case AttrKind::Effect:
        case AttrKind::Color: return kChangedColor;
        case AttrKind::Size: return kChangedSize;
        case AttrKind::SetStyle:
        // Slot 3 gives 8. A slot of 16 or more gives 0, or else slot 28 would pass for
        // kChangedFormat.
        case AttrKind::ClearStyle: return attribute.slot < kDecorationBits ? 1u << attribute.slot : 0;
        default: return 0;
    }
}

}  // namespace

void TypesetSTATUS::SetParaFormat(const ParaGRAPH& paragraph, const CorvinDocINFO& formats, bool vertical) {
    const CodeView prefix = paragraph.Prefix();
    const ParaFORMAT& named = formats.ParaFormat(paragraph.formatId);
    formats_ = &formats;
    paragraph_ = named;
    // paragraph_ is a copy, so the document's format stays as it was and can still be inherited
    // from.
    txtApplyParaPrefix(paragraph_, named, prefix);
    ClampLengths(paragraph_);
    if (paragraph_.Effect[1].code == 0) paragraph_.Effect[1].colors[0] = kInheritedColor;
    // Replaces the format's own value. It has to precede CopyFormat, as Vertical() reads it back
    // from current_.
    paragraph_.Direction = (vertical ? kVerticalText : 0) |
                           (paragraph_.ParaFlags & kParaCentredColons ? kAlternativePunctuation : 0);

    // CopyFormat goes first because the next two lines measure with its font. All three precede
    // the loop, so that a size in the prefix does not scale indents or line spacing.
    CopyFormat();
    SetIndents();
    lineSpacing_ = txtScale(CharHeight(), paragraph_.LineSpacingRatio);

    // What a format cannot hold, such as a size or a style, passes from the prefix to the text.
    for (size_t at = 0; at < prefix.size(); at = txtNextPrefixCode(prefix, at)) {
        const auto attribute = txtDecodeAttr(prefix.substr(at));
        if (attribute && static_cast<uint8_t>(attribute->kind) >= kFirstRunningKind) {
            ApplyFormatCode(prefix.substr(at));
        }
    }
}

void TypesetSTATUS::CopyFormat() {
    inNamedFormat_ = false;
    current_ = base_ = TxtSTATUS(paragraph_);
    for (size_t kind = 0; kind < kSpacingKindCount; ++kind) {
        const int32_t natural = paragraph_.SpaceNatural[kind];
        // Limits become differences: natural 64, least 48 and most 96 give -16 and 32. A least
        // above the natural gives 0. base_ keeps the limits themselves.
        current_.SpaceMin[kind] = std::min(0, Saturate32(int64_t{paragraph_.SpaceMin[kind]} - natural));
        current_.SpaceMax[kind] = std::max(0, Saturate32(int64_t{paragraph_.SpaceMax[kind]} - natural));
    }
    UpdateLineMetrics();
}

void TypesetSTATUS::SetIndents() {
    int32_t start = paragraph_.LeftIndent;
    if (paragraph_.ListMark != 0) start += txtScale(CharWidth(), paragraph_.ListIndent);

    // A first line hangs by the others' being indented.
    const int32_t indent = txtScale(CharWidth(), paragraph_.FirstIndent);
    // With start 100, an indent of 40 gives 140 for the first line and 100 for the others; -40
    // gives 100 and 140.
    firstLineStart_ = start + std::max(indent, 0);
    lineStart_ = start - std::min(indent, 0);
}

void TypesetSTATUS::UpdateLineMetrics() {
    // sizeScale counts in 2^24ths of the paragraph's size. The height must be ready before the
    // width, which is scaled from it.
    font_.charHeight = txtClampCharSize(gkMulShift(paragraph_.BaseSize, current_.sizeScale, 24));
    font_.charWidth = txtClampCharSize(txtScale(font_.charHeight, current_.HScale));
    font_.faceKey = current_.CjkFont;
    font_.fontKey = current_.WesternFont;
    font_.codeStyle = current_.CodeTable;
    font_.punctStyle = paragraph_.StyleByte2;
    font_.glyphStyle = GlyphStyleOf(current_);
    font_.classAdjust = current_.ClassShifts;
    // At a placement of one half, characters of 200 in a line of 400 start 200 - 100 = 100 down,
    // in the middle.
    verticalOffset_ =
        txtScale(paragraph_.BaseSize, current_.placement) - txtScale(font_.charHeight, current_.placement);
    metricsChanged_ = true;
}

void TypesetSTATUS::ApplyLetterSpacing() {
    for (size_t kind = 0; kind < kSpacingKindCount; ++kind) {
        if (kind == kSpacingWord) continue;
        // Starts from the paragraph's spacing, not the current one, so that repeated calls do not
        // add up.
        current_.SpaceNatural[kind] =
            Saturate32(int64_t{paragraph_.SpaceNatural[kind]} + current_.letterSpacing);
    }
}

void TypesetSTATUS::BeginNamedFormat(uint32_t id) {
    const TextFORMAT* format = formats_ ? formats_->textFormats.FindById(id) : nullptr;
    if (!format) return;
    // Named formats do not nest: the open one ends first, so saved_ holds a state from outside
    // both.
    EndNamedFormat();
    saved_ = current_;
    inNamedFormat_ = true;
    // base_ goes first, as current_ inherits from it here, and so do later tags within the format.
    txtApplyTextFormatCodes(base_, paragraph_, format->codes);
    txtApplyTextFormatCodes(current_, base_, format->codes);
}

void TypesetSTATUS::EndNamedFormat() {
    changes_ |= kChangedFormat;
    if (!std::exchange(inNamedFormat_, false)) return;
    base_ = TxtSTATUS(paragraph_);
    // This also undoes the tags applied since the format began.
    current_ = saved_;
}

void TypesetSTATUS::ApplyFormatCode(CodeView codes) {
    const auto attribute = txtDecodeAttr(codes);
    if (!attribute) return;
    if (attribute->kind == AttrKind::BeginFormat) {
        BeginNamedFormat(attribute->value);
    } else if (attribute->kind == AttrKind::EndFormat) {
        EndNamedFormat();
    } else {
        txtApplyRunningAttr(current_, *attribute);
        txtApplyAttrTag(current_, &base_, *attribute);
        changes_ |= ChangeOf(*attribute);
    }
    ApplyLetterSpacing();
    UpdateLineMetrics();
}

void TypesetSTATUS::ApplyCodesInRange(CodeView codes) {
    for (size_t at = 0; at < codes.size(); at = txtNextCode(codes, at)) {
        if (txtIsFormatTag(codes[at])) ApplyFormatCode(codes.substr(at));
    }
}
