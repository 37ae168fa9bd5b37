/*
 * Applies decoded attributes to a character state and, in the other direction, works out the tags
 * that turn one state into another. One table of getters and setters serves both directions:
 * ApplyField looks a kind up in it, and txtEmitFormatDiff walks it comparing values. Effects and
 * colours sit in two slots, the text's first and the annotations' second, and have functions of
 * their own. Size, letter spacing and style bits exist in TxtSTATUS but not in ParaFORMAT, so they
 * take a separate path through txtApplyRunningAttr.
 */
#include "typeset/format/attribute_interpreter.h"

#include <algorithm>
#include <optional>

#include "typeset/codes/attribute_encoder.h"

namespace {

constexpr size_t kColorsPerEffect = 4;
// Bits 28 to 31 are not compared, so a change in them gives no SetStyle or ClearStyle tag.
constexpr uint32_t kDiffedStyleBits = 28;

// An attribute that is one plain number of the format.
struct AttributeField {
    AttrKind kind;
    // Compared with what `get` returns after storing, so it must be in the form the member gives
    // back: a one-byte member can match 255 at most.
    uint32_t inheritMarker;
    uint32_t (*get)(const ParaFORMAT& format);
    void (*set)(ParaFORMAT& format, uint32_t value);
};

// The member is a template argument, so the lambdas capture nothing and convert to the row's plain
// function pointers. Signed members come back sign-extended, and the marker is cast the same way:
// -128 for SlantAngle compares as 0xFFFFFF80.
template <auto Member>
constexpr AttributeField Whole(AttrKind kind, int32_t inheritMarker) {
    return {kind, static_cast<uint32_t>(inheritMarker),
            [](const ParaFORMAT& format) { return static_cast<uint32_t>(format.*Member); },
            [](ParaFORMAT& format, uint32_t value) {
                format.*Member = static_cast<std::remove_reference_t<decltype(format.*Member)>>(value);
            }};
}

// Two fields share CodeTable, so the setter replaces its own four bits and keeps the rest: with
// 0x21 stored, Nibble<4> setting 3 gives 0x31.
template <int Shift>
constexpr AttributeField Nibble(AttrKind kind) {
    constexpr uint32_t kMask = 0xF;
    return {kind, kMask, [](const ParaFORMAT& format) { return format.CodeTable >> Shift & kMask; },
            [](ParaFORMAT& format, uint32_t value) {
                format.CodeTable = (format.CodeTable & ~(kMask << Shift)) | (value & kMask) << Shift;
            }};
}

template <size_t Index>
constexpr AttributeField ClassShift(AttrKind kind) {
    constexpr uint32_t kInheritedShift = 201;
    return {kind, kInheritedShift,
            [](const ParaFORMAT& format) { return uint32_t{format.ClassShifts[Index]}; },
            [](ParaFORMAT& format, uint32_t value) { format.ClassShifts[Index] = value & 0xFF; }};
}

// In the order in which differences are written.
constexpr AttributeField kFields[] = {
    Whole<&ParaFORMAT::CjkFont>(AttrKind::CjkFont, -1),
    Whole<&ParaFORMAT::AnnoCjkFont>(AttrKind::AnnoCjkFont, -1),
    Whole<&ParaFORMAT::WesternFont>(AttrKind::WesternFont, -1),
    Whole<&ParaFORMAT::AnnoWesternFont>(AttrKind::AnnoWesternFont, -1),
    Whole<&ParaFORMAT::HScale>(AttrKind::HScale, 0),
    Nibble<0>(AttrKind::FaceVariant),
    Nibble<4>(AttrKind::CodeConversion),
    Whole<&ParaFORMAT::QuarterTurns>(AttrKind::QuarterTurns, 15),
    Whole<&ParaFORMAT::Slant>(AttrKind::Slant, 15),
    ClassShift<0>(AttrKind::LetterShift),
    ClassShift<1>(AttrKind::DigitShift),
    ClassShift<2>(AttrKind::BracketShift),
    ClassShift<3>(AttrKind::OperatorShift),
    Whole<&ParaFORMAT::AutoAnnotation>(AttrKind::AutoAnnotation, 255),
    Whole<&ParaFORMAT::SlantAngle>(AttrKind::SlantAngle, -128),
};

uint16_t FitFlag(size_t slot) {
    return slot == 0 ? kTextEffectFits : kAnnotationEffectFits;
}

bool Fits(const ParaFORMAT& format, size_t slot) {
    return (format.EffectFlags & FitFlag(slot)) != 0;
}

// Stores first and then tests the marker on the value as the field narrowed it: 0x1F for a face
// variant is kept as 15 and so inherits. Without a base the marker stays in the format as an
// ordinary value. Kinds that have no row are ignored, which the default case of txtApplyAttrTag
// relies on.
void ApplyField(ParaFORMAT& format, const ParaFORMAT* base, AttrKind kind, uint32_t value) {
    const auto field = std::ranges::find(kFields, kind, &AttributeField::kind);
    if (field == std::end(kFields)) return;
    field->set(format, value);
    if (base && field->get(format) == field->inheritMarker) field->set(format, field->get(*base));
}

// An inherited effect brings the base's main colour and fit flag with it. Without a base, the
// inherit code is stored like any other code.
void ApplyEffect(ParaFORMAT& format, const ParaFORMAT* base, const TxtAttribute& attribute) {
    const size_t slot = attribute.slot;
    if (slot >= format.Effect.size() || !attribute.effect) return;
    TextEffect& effect = format.Effect[slot];
    bool fits = attribute.second != 0;
    if (base && attribute.value == kInheritedEffectCode) {
        effect = base->Effect[slot];
        fits = Fits(*base, slot);
    } else {
        // The main colour travels in a tag of its own, so it is saved before the record is
        // overwritten and then put back.
        const ColorRECORD mainColor = effect.colors[0];
        effect = *attribute.effect;
        effect.code = attribute.value;
        effect.colors[0] = mainColor;
    }
    format.EffectFlags = fits ? format.EffectFlags | FitFlag(slot) : format.EffectFlags & ~FitFlag(slot);
}

// Slots number the colours of both effects in one run, four to each: slot 5 is colour 1 of the
// annotation effect, and slots from 8 up are ignored.
void ApplyColor(ParaFORMAT& format, const ParaFORMAT* base, const TxtAttribute& attribute) {
    const size_t record = attribute.slot / kColorsPerEffect;
    const size_t index = attribute.slot % kColorsPerEffect;
    if (record >= format.Effect.size()) return;
    // With code 0 annotations borrow the text's effect, so a colour of their own needs a copy of
    // that effect to go into. Once the copy has a nonzero code, later colours no longer overwrite
    // it.
    if (record == 1 && format.Effect[1].code == 0) format.Effect[1] = format.Effect[0];
    const bool inherits = base && attribute.color.flags == ColorRecordFlag::Any;
    format.Effect[record].colors[index] = inherits ? base->Effect[record].colors[index] : attribute.color;
}

CodeString DiffEffect(const TxtSTATUS& from, const TxtSTATUS& to, int slot) {
    const TextEffect& before = from.Effect[slot];
    const TextEffect& after = to.Effect[slot];
    // Two inherited effects both stand for the base's, so no record is written for them even if
    // their stored parts differ.
    const bool bothInherit = before.code == kInheritedEffectCode && after.code == kInheritedEffectCode;
    const bool differs =
        before.code != after.code || Fits(from, slot) != Fits(to, slot) || !txtSameEffectParts(before, after);

    CodeString codes;
    // The record goes ahead of the colour, because applying an inherited effect also overwrites
    // the main colour.
    if (differs && !bothInherit) codes += txtEncodeEffectRecord(after, slot, Fits(to, slot));
    if (before.colors[0] != after.colors[0]) {
        codes += txtEncodeColor(after.colors[0], slot * static_cast<int>(kColorsPerEffect));
    }
    return codes;
}

CodeString DiffStyles(const TxtSTATUS& from, const TxtSTATUS& to) {
    CodeString codes;
    for (uint32_t bit = 0; bit < kDiffedStyleBits; ++bit) {
        if (((from.styleBits ^ to.styleBits) >> bit & 1) == 0) continue;
        codes += txtEncodeAttr(to.styleBits >> bit & 1 ? AttrKind::SetStyle : AttrKind::ClearStyle, bit);
    }
    // Passing straight from one hot text to another writes a new start with no end between them.
    if (to.InHotText() && (!from.InHotText() || from.hotTextId != to.hotTextId)) {
        codes += txtEncodeHotTextStart(to.hotTextId);
    } else if (from.InHotText() && !to.InHotText()) {
        codes += txtEncodeHotTextEnd();
    }
    return codes;
}

}  // namespace

void txtApplyAttrTag(ParaFORMAT& format, const ParaFORMAT* base, const TxtAttribute& attribute) {
    using enum AttrKind;
    const auto value = static_cast<int32_t>(attribute.value);
    // Each case passes the text's kind: a match picks slot 0, and the annotation twin falls to
    // slot 1.
    const auto effectOf = [&](AttrKind ofText) -> TextEffect& {
        return format.Effect[attribute.kind == ofText ? 0 : 1];
    };
    switch (attribute.kind) {
        case Effect: ApplyEffect(format, base, attribute); break;
        case Color: ApplyColor(format, base, attribute); break;
        case Outline:
        case AnnoOutline: effectOf(Outline).outline = value; break;
        case Shadow:
        case AnnoShadow:
            effectOf(Shadow).shadowX = value;
            effectOf(Shadow).shadowY = static_cast<int32_t>(attribute.second);
            break;
        case OuterOutline:
        case AnnoOuterOutline: effectOf(OuterOutline).outerOutline = value; break;
        case CjkFontSlot: ApplyField(format, base, CjkFont, attribute.value); break;
        case WesternFontSlot: ApplyField(format, base, WesternFont, attribute.value); break;
        default: ApplyField(format, base, attribute.kind, attribute.value); break;
    }
}

// For the style kinds the slot is a bit number used as a shift count, so it must be below 32.
// Clearing the hot-text bit also resets the id.
void txtApplyRunningAttr(TxtSTATUS& state, const TxtAttribute& attribute) {
    const auto value = static_cast<int32_t>(attribute.value);
    const bool isHotText = attribute.slot == static_cast<int>(StyleBit::HotText);
    switch (attribute.kind) {
        case AttrKind::Size:
            state.placement = value;
            state.sizeScale = static_cast<int32_t>(attribute.second);
            break;
        case AttrKind::LetterSpacing: state.letterSpacing = value; break;
        case AttrKind::SetStyle:
            state.styleBits |= 1u << attribute.slot;
            if (isHotText) state.hotTextId = value;
            break;
        case AttrKind::ClearStyle:
            state.styleBits &= ~(1u << attribute.slot);
            if (isHotText) state.hotTextId = kNoHotText;
            break;
        default: break;
    }
}

void txtApplyTextFormatCodes(TxtSTATUS& state, const ParaFORMAT& base, CodeView codes) {
    const int32_t hotTextId = state.hotTextId;  // A format may look like hot text, but has no id to give.
    for (size_t at = 0; at < codes.size(); at = txtNextCode(codes, at)) {
        if (const auto attribute = txtDecodeAttr(codes.substr(at))) {
            // Both functions see each attribute, but the kinds they handle do not overlap, so at
            // most one of them acts.
            txtApplyRunningAttr(state, *attribute);
            txtApplyAttrTag(state, &base, *attribute);
        }
    }
    // Setting the hot-text bit in the loop also stored the attribute's value as the id. The
    // earlier id is put back, or dropped if the state is no longer in hot text.
    state.hotTextId = state.InHotText() ? hotTextId : kNoHotText;
}

bool txtSameEffectParts(const TextEffect& a, const TextEffect& b) {
    TextEffect other = b;
    other.code = a.code;
    other.colors[0] = a.colors[0];
    return a == other;
}

// Compares character attributes alone: a change of indents or tab stops gives no tag.
CodeString txtEmitFormatDiff(const TxtSTATUS& from, const TxtSTATUS& to) {
    CodeString codes;
    for (const AttributeField& field : kFields) {
        if (field.get(from) != field.get(to)) codes += txtEncodeAttr(field.kind, field.get(to));
    }
    codes += DiffEffect(from, to, 0) + DiffEffect(from, to, 1) + DiffStyles(from, to);
    if (from.sizeScale != to.sizeScale || from.placement != to.placement) {
        // One tag carries both numbers, so a change in either writes both.
        codes += txtEncodeAttr(AttrKind::Size, to.placement, to.sizeScale);
    }
    if (from.letterSpacing != to.letterSpacing) codes += txtEncodeSpacing(to.letterSpacing);
    return codes;
}
