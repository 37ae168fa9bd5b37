/*
 * Turns an attribute element into one TxtAttribute, whichever of the six tags it was written with.
 * The tag selects a decoder, which gets the words after the tag; the attribute's kind then decides
 * what these words mean, and an index into a standard table is replaced by the entry itself. The
 * questions about hot text and format switches are answered by decoding the element and looking at
 * the result. Layouts here must match those that attribute_encoder.cpp writes.
 */
#include "typeset/codes/attribute.h"

namespace {

using Decoded = std::optional<TxtAttribute>;

// Each decoder is given the words between the tag's ends, from the attribute word on.

TxtAttribute FromAttributeWord(char16_t word) {
    // The slot is in the top five bits and the kind in the low byte: 0x1808 is slot 3, kind 8.
    // Bits 8-10 enter neither, so kAlternativeColorForm can be set without changing the slot.
    return {.kind = static_cast<AttrKind>(word & 0xFF), .slot = static_cast<uint8_t>(word >> kAttrSlotShift)};
}

Flags<ColorRecordFlag> ColorFlags(char16_t word) {
    return Flags<ColorRecordFlag>::FromBits(word);
}

// On entry the value is an index into `fonts`; on return it is the font's key, as the long form
// would give it.
Decoded WithFont(TxtAttribute attribute, std::span<const uint32_t> fonts) {
    if (attribute.value >= fonts.size()) return std::nullopt;
    attribute.value = fonts[attribute.value];
    return attribute;
}

// The low four bits are the index, the next three the slot, the top bit the fit flag: 0x93 is
// effect 3 in slot 1, and fits.
Decoded WithStandardEffect(TxtAttribute attribute, uint8_t byte) {
    const size_t index = byte & 0x0F;
    if (index >= txtStandardEffects().size()) return std::nullopt;
    attribute.effect = &txtStandardEffects()[index];
    attribute.value = attribute.effect->code;
    attribute.slot = (byte & ~kEffectByteFits) >> kEffectByteSlotShift;
    attribute.second = (byte & kEffectByteFits) != 0;
    return attribute;
}

Decoded txtDecodeByteAttr(CodeView words) {
    const uint8_t byte = words[0] >> 8;
    TxtAttribute attribute{.kind = static_cast<AttrKind>(words[0] & 0xFF), .value = byte};
    switch (attribute.kind) {
        case AttrKind::CjkFont: return WithFont(attribute, txtStandardCjkFonts());
        case AttrKind::WesternFont: return WithFont(attribute, txtStandardWesternFonts());
        case AttrKind::CjkFontSlot:  // Titles carry no table of font slots.
        case AttrKind::WesternFontSlot: return std::nullopt;
        case AttrKind::Effect: return WithStandardEffect(attribute, byte);
        case AttrKind::Color:
            // 248 to 255 stand for slots 0 to 7, so 250 is slot 2. Lower values name no colour in
            // this form.
            if (byte < kInheritedColorByte) return std::nullopt;
            attribute.slot = byte - kInheritedColorByte;
            attribute.color = kInheritedColor;
            return attribute;
        case AttrKind::LetterSpacing:
            // The sign is extended before the value becomes unsigned, so 0xFE is stored as
            // 0xFFFFFFFE and reads as -2 once cast back to int32_t.
            attribute.value = static_cast<uint32_t>(int32_t{static_cast<int8_t>(byte)});
            return attribute;
        case AttrKind::SetStyle:
        // The byte is the number of a style bit; the remainder keeps it within a 32-bit mask.
        case AttrKind::ClearStyle: attribute.slot = byte % 32; return attribute;
        default: return attribute;
    }
}

Decoded txtDecodeWordAttr(CodeView words) {
    TxtAttribute attribute = FromAttributeWord(words[0]);
    attribute.value = words[1];
    switch (attribute.kind) {
        case AttrKind::BeginFormat: return attribute;
        case AttrKind::LetterSpacing: attribute.value = static_cast<int16_t>(words[1]); return attribute;
        case AttrKind::Color:
            if (attribute.value >= txtStandardColors().size()) return std::nullopt;
            attribute.color = txtStandardColors()[attribute.value];
            return attribute;
        default: return std::nullopt;
    }
}

Decoded txtDecodeLongAttr(CodeView words) {
    TxtAttribute attribute = FromAttributeWord(words[0]);
    attribute.value = txtLongAt(words, 1);
    // For a colour, the long is two words: the flags, then one level that serves as black ink or
    // as all three of red, green and blue.
    if (attribute.kind == AttrKind::Color) {
        const uint16_t level = words[2];
        attribute.color = words[0] & kAlternativeColorForm
                              ? ColorRECORD{ColorFlags(words[1]), {}, {.black = level}}
                              : ColorRECORD{ColorFlags(words[1]), {level, level, level}, {}};
    }
    return attribute;
}

Decoded txtDecodeIdWordLongAttr(CodeView words) {
    TxtAttribute attribute = FromAttributeWord(words[0]);
    switch (attribute.kind) {
        case AttrKind::Effect:
            attribute.value = txtLongAt(words, 2);
            attribute.second = words[1] != 0;
            // A code spelt out in full has no standard record, so the default one supplies its
            // colours and lengths. The encoder compares against the same record when it leaves
            // values out.
            attribute.effect = &txtDefaultEffect();
            return attribute;
        case AttrKind::Color:
            // Flags, grey level, black ink: a colour that has both an RGB and a CMYK side, each
            // reduced to one number.
            attribute.color = {ColorFlags(words[1]), {words[2], words[2], words[2]}, {.black = words[3]}};
            return attribute;
        case AttrKind::Size:
            attribute.value = words[1];
            attribute.second = txtLongAt(words, 2);
            return attribute;
        default: return std::nullopt;
    }
}

Decoded txtDecodePairAttr(CodeView words) {
    TxtAttribute attribute = FromAttributeWord(words[0]);
    if (attribute.kind == AttrKind::Color) return std::nullopt;
    attribute.value = txtLongAt(words, 1);
    attribute.second = txtLongAt(words, 3);
    return attribute;
}

// Always a colour, whatever kind its attribute word names.
Decoded txtDecodeCountedAttr(CodeView words) {
    if (words.size() < 2) return std::nullopt;
    TxtAttribute attribute = FromAttributeWord(words[0]);
    attribute.kind = AttrKind::Color;
    ColorRECORD& color = attribute.color;
    color.flags = ColorFlags(words[1]);

    size_t at = 2;
    const auto next = [&] { return txtWordAt(words, at++); };
    // The flags tell which parts follow, so these two conditions must stay the same as in
    // txtEncodeFullColor. A spot colour has its RGB words even with NoRgb set. Braces evaluate
    // from left to right, which gives each next() the right component.
    if (color.IsSpot() || !color.flags.Has(ColorRecordFlag::NoRgb)) color.rgb = {next(), next(), next()};
    if (color.flags.HasAny(ColorRecordFlag::Spot)) color.cmyk = {next(), next(), next(), next()};
    return attribute;
}

// The number of words that follow the tag, and the function that reads them. The table is indexed
// by the tag's distance from kTagByteAttr, so its order is that of the tags.
struct FixedForm {
    size_t words;
    Decoded (*decode)(CodeView words);
};

// Tags 6 to 10.
constexpr FixedForm kFixedForms[] = {{1, txtDecodeByteAttr},
                                     {2, txtDecodeWordAttr},
                                     {3, txtDecodeLongAttr},
                                     {4, txtDecodeIdWordLongAttr},
                                     {5, txtDecodePairAttr}};

bool IsHotTextStyle(CodeView codes, AttrKind kind) {
    const Decoded attribute = txtDecodeAttr(codes);
    return attribute && attribute->kind == kind && attribute->slot == static_cast<int>(StyleBit::HotText);
}

}  // namespace

std::optional<TxtAttribute> txtDecodeAttr(CodeView codes) {
    const char16_t tag = txtWordAt(codes, 0);
    if (!txtIsFormatTag(tag)) return std::nullopt;
    if (tag == kTagCountedAttr) return txtDecodeCountedAttr(txtSlice(codes, 2, 2 + txtWordAt(codes, 1)));

    const FixedForm& form = kFixedForms[tag - kTagByteAttr];
    // The tag and all its words must be there, so that the decoders can index them without checks
    // of their own.
    if (codes.size() <= form.words) return std::nullopt;
    return form.decode(codes.substr(1, form.words));
}

bool txtIsHotTextCode(CodeView codes) {
    // The id is in the long, so a byte form that sets the same style bit does not count as a
    // start.
    return codes.starts_with(kTagLongAttr) && IsHotTextStyle(codes, AttrKind::SetStyle);
}

bool txtIsHotTextEnd(CodeView codes) {
    return IsHotTextStyle(codes, AttrKind::ClearStyle);
}

bool txtIsFormatSwitchCode(CodeView codes) {
    const Decoded attribute = txtDecodeAttr(codes);
    return attribute && (attribute->kind == AttrKind::BeginFormat || attribute->kind == AttrKind::EndFormat);
}

int32_t txtFormatSwitchId(CodeView codes) {
    if (!txtIsFormatSwitchCode(codes)) return kNoFormatSwitch;
    // The test above has already decoded the element, so the optional holds a value.
    const TxtAttribute attribute = *txtDecodeAttr(codes);
    return attribute.kind == AttrKind::EndFormat ? kFormatSwitchEnd : static_cast<int32_t>(attribute.value);
}

void txtCollectHotTextIds(CodeView codes, std::vector<int32_t>& ids) {
    // Steps from element to element, so that a word inside one is not taken for a tag. Ids are
    // appended in text order, repeats included.
    for (size_t at = 0; at < codes.size(); at = txtNextCode(codes, at)) {
        // The tag and the attribute word come before the id, hence the 2.
        if (txtIsHotTextCode(codes.substr(at))) ids.push_back(static_cast<int32_t>(txtLongAt(codes, at + 2)));
    }
}
