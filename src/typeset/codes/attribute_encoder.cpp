/*
 * Writes attributes as tagged elements, the counterpart of txtDecodeAttr. The public functions
 * look for a short form that still holds the value, such as an index into a standard table or a
 * single byte, and fall back on longer ones; the small put functions then lay out the words
 * between two copies of the tag. An effect record becomes several elements: its code, followed by
 * the colours and lengths in which it differs from the record that the decoder supplies for that
 * code.
 */
#include "typeset/codes/attribute_encoder.h"

#include <algorithm>
#include <cstdlib>

#include "raster/text/text_effects.h"

namespace {

constexpr int kColorsPerEffect = 4;

char16_t Low(uint32_t value) {
    return static_cast<char16_t>(value);
}
char16_t High(uint32_t value) {
    return static_cast<char16_t>(value >> 16);
}
// Slot 2 of a colour gives 2 << 11 | 8, which is 0x1008.
char16_t AttributeWord(AttrKind kind, int slot = 0) {
    return Low(slot << kAttrSlotShift | static_cast<int>(kind));
}
// Relies on each annotation kind being numbered right after its text kind: Outline is 9 and
// AnnoOutline 10. The slot must be 0 or 1.
AttrKind ForSlot(AttrKind kind, int slot) {
    return static_cast<AttrKind>(static_cast<int>(kind) + slot);
}

// Only the low byte of the value survives. For a letter spacing of -2 the word is 0xFE84, from
// which the decoder gets -2 back by sign extension.
CodeString txtPutByteAttr(AttrKind kind, uint32_t value) {
    return {kTagByteAttr, Low(value << 8 | static_cast<uint8_t>(kind)), kTagByteAttr};
}
CodeString txtPutWordAttr(char16_t word, uint32_t value) {
    return {kTagWordAttr, word, Low(value), kTagWordAttr};
}
CodeString txtPutLongAttr(char16_t word, uint32_t value) {
    return {kTagLongAttr, word, Low(value), High(value), kTagLongAttr};
}
// `first` is cut to one word; `second` keeps all 32 bits, low word first.
CodeString txtPutIdWordLongAttr(char16_t word, uint32_t first, uint32_t second) {
    return {kTagWordLongAttr, word, Low(first), Low(second), High(second), kTagWordLongAttr};
}
CodeString txtPutPairAttr(char16_t word, uint32_t first, uint32_t second) {
    return {kTagPairAttr, word, Low(first), High(first), Low(second), High(second), kTagPairAttr};
}

// A standard font is written as its index, any other as its full key. The decoder turns the index
// back into the key, so both forms read alike.
CodeString EncodeFont(AttrKind kind, std::span<const uint32_t> standard, uint32_t key) {
    const auto found = std::ranges::find(standard, key);
    return found != standard.end() ? txtPutByteAttr(kind, static_cast<uint32_t>(found - standard.begin()))
                                   : txtPutLongAttr(AttributeWord(kind), key);
}

// The result points into the standard table itself, which lets txtEncodeEffect work out the index
// by subtraction.
const TextEffect* FindStandardEffect(uint32_t code) {
    const auto found = std::ranges::find(txtStandardEffects(), code, &TextEffect::code);
    return found != txtStandardEffects().end() ? &*found : nullptr;
}

struct UsedEffectParts {
    std::array<bool, kColorsPerEffect> colors{};
    Flags<EffectNeed> lengths;
};

// Collects the colours and lengths that the effect's layers draw with, so that values without
// influence need not be written. A graded extrusion runs on into the next colour, and 3 wraps
// round to 0.
UsedEffectParts PartsUsedBy(uint32_t code) {
    UsedEffectParts used;
    for (const EffectLayer& layer : grEffectLayers(code)) {
        used.colors[layer.colorIndex % kColorsPerEffect] = true;
        if (layer.kind == EffectLayer::kGradedExtrusion) {
            used.colors[(layer.colorIndex + 1) % kColorsPerEffect] = true;
        }
        used.lengths.Set(grStyleFlags(layer.kind));
    }
    // An outline, an offset and an outer outline each bring in a colour of their own, whatever
    // indices the layers name.
    used.colors[1] |= used.lengths.Has(EffectNeed::Outline);
    used.colors[2] |= used.lengths.Has(EffectNeed::Offset);
    used.colors[3] |= used.lengths.Has(EffectNeed::OuterOutline);
    return used;
}

}  // namespace

// `extra` matters for shadows, as the y offset, and for Size, as the scale. Effect and Color give
// an empty string here, because they need a slot and have their own functions.
CodeString txtEncodeAttr(AttrKind kind, uint32_t value, uint32_t extra) {
    using enum AttrKind;
    if (kind >= FaceVariant && kind <= AutoAnnotation) return txtPutByteAttr(kind, value);
    switch (kind) {
        case CjkFont:
        case CjkFontSlot: return txtEncodeCjkFont(value);
        case WesternFont:
        case WesternFontSlot: return txtEncodeWesternFont(value);
        case AnnoCjkFont:
        case AnnoWesternFont:
        case Outline:
        case AnnoOutline:
        case OuterOutline:
        case AnnoOuterOutline:
        case SlantAngle:
        case HScale: return txtPutLongAttr(AttributeWord(kind), value);
        case Shadow:
        case AnnoShadow: return txtPutPairAttr(AttributeWord(kind), value, extra);
        case SetStyle:
        case ClearStyle: return txtPutByteAttr(kind, value);
        case BeginFormat: return txtEncodeCharCode(value);
        case EndFormat: return txtPutByteAttr(kind, 0);
        case Size: return txtPutIdWordLongAttr(AttributeWord(kind), value, extra);
        case LetterSpacing: return txtEncodeSpacing(static_cast<int32_t>(value));
        default: return {};
    }
}

CodeString txtEncodeCjkFont(uint32_t key) {
    return EncodeFont(AttrKind::CjkFont, txtStandardCjkFonts(), key);
}

CodeString txtEncodeWesternFont(uint32_t key) {
    return EncodeFont(AttrKind::WesternFont, txtStandardWesternFonts(), key);
}

CodeString txtEncodeColor(const ColorRECORD& color, int slot) {
    // Slots run from 0 to 7, which takes the byte from 248 up to 255 at most.
    if (color.flags == ColorRecordFlag::Any)
        return txtPutByteAttr(AttrKind::Color, kInheritedColorByte + slot);

    const char16_t word = AttributeWord(AttrKind::Color, slot);
    const auto standard = txtStandardColors();
    const auto found =
        std::ranges::find_if(standard, [&](const ColorRECORD& other) { return clrSameColor(color, other); });
    // For slot 2 the attribute word is 0x1408: the slot, the form bit 0x400 and kind 8.
    if (found != standard.end()) {
        return txtPutWordAttr(word | kAlternativeColorForm, static_cast<uint32_t>(found - standard.begin()));
    }

    // The short forms hold one number for a whole colour model, so each is used just when nothing
    // is lost: the RGB levels must be equal, and the CMYK part must be black alone. A model that
    // the flags leave out is not compared, as the full form would not write it either.
    const auto model = color.flags & ColorRecordFlag::Spot;
    const uint32_t flags = color.flags.Bits();
    const uint32_t level = color.rgb.red;
    const uint32_t ink = color.cmyk.black;
    const bool grey = color.rgb.green == level && color.rgb.blue == level;
    const bool blackInkOnly = color.cmyk == CmykWords{.black = color.cmyk.black};
    // The long goes out low word first, so the decoder meets the flags and then the level.
    if (model.Empty() && grey) return txtPutLongAttr(word, level << 16 | flags);
    if (model == ColorRecordFlag::NoRgb && blackInkOnly) {
        return txtPutLongAttr(word | kAlternativeColorForm, ink << 16 | flags);
    }
    if (model == ColorRecordFlag::HasCmyk && grey && blackInkOnly) {
        // The level is in the low word and the ink in the high one, the order in which
        // txtDecodeIdWordLongAttr reads them.
        return txtPutIdWordLongAttr(word, flags, ink << 16 | level);
    }
    return txtEncodeFullColor(color, slot);
}

// Writes red, green and blue, cyan to black, or both, as the flags say; the decoder finds out from
// the same flags what is there.
CodeString txtEncodeFullColor(const ColorRECORD& color, int slot) {
    CodeString words = {AttributeWord(AttrKind::Color, slot), color.flags.Bits()};
    if (color.IsSpot() || !color.flags.Has(ColorRecordFlag::NoRgb)) {
        words += {color.rgb.red, color.rgb.green, color.rgb.blue};
    }
    if (color.flags.HasAny(ColorRecordFlag::Spot)) {
        words += {color.cmyk.cyan, color.cmyk.magenta, color.cmyk.yellow, color.cmyk.black};
    }
    // Counts the attribute word, the flags and the components, but neither the tags nor the
    // counts: an RGB colour without CMYK has 5.
    const auto count = static_cast<char16_t>(words.size());
    return CodeString{kTagCountedAttr, count} + words + CodeString{count, kTagCountedAttr};
}

CodeString txtEncodeEffect(uint32_t code, int slot, bool fits) {
    const TextEffect* standard = FindStandardEffect(code);
    if (!standard) return txtPutIdWordLongAttr(AttributeWord(AttrKind::Effect, slot), fits, code);
    const auto index = static_cast<uint32_t>(standard - txtStandardEffects().data());
    // The fit flag, slot 1 and index 3 make 0x93. The index has four bits, the range that
    // WithStandardEffect reads.
    return txtPutByteAttr(AttrKind::Effect,
                          (fits ? kEffectByteFits : 0) | slot << kEffectByteSlotShift | index);
}

CodeString txtEncodeEffectRecord(const TextEffect& effect, int slot, bool fits) {
    CodeString codes = txtEncodeEffect(effect.code, slot, fits);
    if (effect.code == kInheritedEffectCode) return codes;

    const TextEffect* standard = FindStandardEffect(effect.code);
    // This must be the record that the decoder attaches to the code, or the values left out below
    // would come back different.
    const TextEffect& usual = standard ? *standard : txtDefaultEffect();
    const UsedEffectParts used = PartsUsedBy(effect.code);
    // Colour 0 is not part of what is written here.
    for (int index = 1; index < kColorsPerEffect; ++index) {
        if (used.colors[index] && !clrSameColor(effect.colors[index], usual.colors[index])) {
            // Each effect slot has four colour slots, so colour 2 of slot 1 goes to 6.
            codes += txtEncodeColor(effect.colors[index], slot * kColorsPerEffect + index);
        }
    }
    if (used.lengths.Has(EffectNeed::Outline) && effect.outline != usual.outline) {
        codes += txtEncodeAttr(ForSlot(AttrKind::Outline, slot), effect.outline);
    }
    // One element holds both offsets, so a change in either writes the two.
    if (used.lengths.Has(EffectNeed::Offset) &&
        (effect.shadowX != usual.shadowX || effect.shadowY != usual.shadowY)) {
        codes += txtEncodeAttr(ForSlot(AttrKind::Shadow, slot), effect.shadowX, effect.shadowY);
    }
    if (used.lengths.Has(EffectNeed::OuterOutline) && effect.outerOutline != usual.outerOutline) {
        codes += txtEncodeAttr(ForSlot(AttrKind::OuterOutline, slot), effect.outerOutline);
    }
    return codes;
}

// Up to 255 the id takes a byte, up to 65535 a word, and beyond that a long: 300 goes out in the
// word form.
CodeString txtEncodeCharCode(uint32_t formatId) {
    if (formatId <= UINT8_MAX) return txtPutByteAttr(AttrKind::BeginFormat, formatId);
    const char16_t word = AttributeWord(AttrKind::BeginFormat);
    return formatId <= UINT16_MAX ? txtPutWordAttr(word, formatId) : txtPutLongAttr(word, formatId);
}

CodeString txtEncodeSpacing(int32_t spacing) {
    // Widened first, because the magnitude of the lowest int32_t does not fit in 32 bits.
    const int64_t magnitude = std::abs(int64_t{spacing});
    if (magnitude <= INT8_MAX) return txtPutByteAttr(AttrKind::LetterSpacing, spacing);
    const char16_t word = AttributeWord(AttrKind::LetterSpacing);
    // -130 is too large for a byte and becomes the word 0xFF7E, which the decoder sign-extends. By
    // magnitude, -128 also takes this form.
    return magnitude <= INT16_MAX ? txtPutWordAttr(word, spacing) : txtPutLongAttr(word, spacing);
}

CodeString txtEncodeHotTextStart(int32_t id) {
    // The long form is required, as txtIsHotTextCode accepts no other. The style bit, 31, is in
    // the slot, and the id fills the value.
    return txtPutLongAttr(AttributeWord(AttrKind::SetStyle, static_cast<int>(StyleBit::HotText)), id);
}

CodeString txtEncodeHotTextEnd() {
    // The end needs no id, so the byte form is enough, with the bit's number as its value.
    return txtPutByteAttr(AttrKind::ClearStyle, static_cast<uint32_t>(StyleBit::HotText));
}
