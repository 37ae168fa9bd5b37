/*
 * Turns colour records into drawing words by way of 16-bit RGB, and compares or replaces them by
 * the words that their flags make valid.
 */
#include "draw/color/color_record.h"

namespace {

constexpr uint32_t kFullInk = 0xFFFF;

uint32_t PackHighBytes(const RgbWords& rgb) {
    return rgb.red >> 8 | (rgb.green >> 8) << 8 | (rgb.blue >> 8) << 16;
}

// The light that is left under one ink and black.
uint16_t LightUnder(uint32_t ink, uint32_t black) {
    // With 32768 of both ink and black, 32768 * 32767 / 65535 gives 16383, and 65535 - (16383 +
    // 32768) leaves 16384. The largest product, 65535 * 65535, still fits 32 unsigned bits.
    return kFullInk - (ink * (kFullInk - black) / kFullInk + black);
}

}  // namespace

RgbWords clrCmykToRgb(const CmykWords& cmyk) {
    return {LightUnder(cmyk.cyan, cmyk.black), LightUnder(cmyk.magenta, cmyk.black),
            LightUnder(cmyk.yellow, cmyk.black)};
}

uint32_t clrCmykToColorref(const CmykWords& cmyk) {
    return PackHighBytes(clrCmykToRgb(cmyk));
}

uint32_t clrToColorref(const ColorRECORD& record) {
    return record.flags.Has(ColorRecordFlag::NoRgb) ? clrCmykToColorref(record.cmyk)
                                                    : PackHighBytes(record.rgb);
}

bool clrSameColor(const ColorRECORD& a, const ColorRECORD& b) {
    using enum ColorRecordFlag;
    if (a.flags != b.flags) return false;
    // Any has the Spot bits set too, so it must be tested before IsSpot.
    if (a.flags == Any) return true;
    if (a.IsSpot()) return a.SpotKey() == b.SpotKey();
    return (a.flags.Has(NoRgb) || a.rgb == b.rgb) && (!a.flags.HasAny({NoRgb, HasCmyk}) || a.cmyk == b.cmyk);
}

void clrReplaceSpot(uint32_t key, ColorRECORD& record, const ColorRECORD& replacement) {
    if (record.IsSpot() && record.SpotKey() == key) record = replacement;
}
