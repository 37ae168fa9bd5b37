// The colour of text documents: RGB, CMYK or a named spot colour in one 16-byte record.
#pragma once

#include <cstdint>

#include "platform/base/flags.h"

// Channels run from 0 to 65535; the high byte is what a screen shows.
struct RgbWords {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;

    bool operator==(const RgbWords&) const = default;
};

struct CmykWords {
    uint16_t cyan = 0;
    uint16_t magenta = 0;
    uint16_t yellow = 0;
    uint16_t black = 0;

    bool operator==(const CmykWords&) const = default;
};

enum class ColorRecordFlag : uint16_t {
    Separable = 0x20,
    NoRgb = 0x100,
    HasCmyk = 0x200,
    Spot = NoRgb | HasCmyk,  // The red and green words hold the spot colour's key.
    Any = 0xFFFF,            // Matches any colour: "inherit".
};

// Documents store these eight words as they stand.
struct ColorRECORD {
    Flags<ColorRecordFlag> flags;
    RgbWords rgb;
    CmykWords cmyk;

    bool IsSpot() const { return flags.HasAll(ColorRecordFlag::Spot); }
    uint32_t SpotKey() const { return rgb.red | uint32_t{rgb.green} << 16; }

    // Word for word; clrSameColor compares only the words that count.
    bool operator==(const ColorRECORD&) const = default;
};
static_assert(sizeof(ColorRECORD) == 16);

// The word that drawing calls are given for a record. The first channel goes into bits 0-7, where a
// device has its blue: stored titles chose their colours with that in effect.
uint32_t clrToColorref(const ColorRECORD& record);
uint32_t clrCmykToColorref(const CmykWords& cmyk);

RgbWords clrCmykToRgb(const CmykWords& cmyk);

bool clrSameColor(const ColorRECORD& a, const ColorRECORD& b);

// Replaces `record` when it is the spot colour of that key.
void clrReplaceSpot(uint32_t key, ColorRECORD& record, const ColorRECORD& replacement);
