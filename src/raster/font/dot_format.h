// The dot font files and the conversion tables, as their readers and their maker both see them. A glyph is
// rows of whole bytes, the most significant bit leftmost.
//
// westfont.dot   12 x u32 font offset | 12 x u8 cell width | glyph records
//                Fonts 0-3 have a fixed pitch and records for the codes 0-127. Fonts 4-11 have records for
//                the codes 32-127, each opening with the advance and a spare byte.
// unifont.N      square glyphs of N pixels, by UnifontIndex
// NAME.trs       a u16 for each ideograph: its other form, or the index of a run of forms in the u16 list
//                that follows
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "raster/codes/kernel_code.h"

inline constexpr std::array<int32_t, 4> kDotFontHeights = {13, 16, 20, 24};

inline constexpr size_t kWesternDotFonts = 12;
inline constexpr size_t kFixedPitchDotFonts = 4;
inline constexpr size_t kWesternDotCodes = 128;
inline constexpr size_t kDotAdvanceBytes = 2;

inline constexpr int32_t kUnifontGlyphs = 27497;

constexpr size_t DotRowBytes(int32_t width) {
    return (static_cast<size_t>(width) + 7) / 8;
}

// Of a two-byte code. The files start at U+0080, and leave out three rows of cells that hold nothing.
constexpr int32_t UnifontIndex(KernelCode code) {
    constexpr int32_t kCellsPerLead = 223;
    constexpr int32_t kLeadAfterGap = 0x88;
    const int32_t row = code.Lead() - 0x80 - (code.Lead() >= kLeadAfterGap ? 3 : 0);
    return row * kCellsPerLead + code.Trail() - 0x80;
}

// By the high nibble of a text state's code style, from 1.
inline constexpr std::array<std::string_view, 4> kConversionTableNames = {"simchi.trs", "tradchi.trs",
                                                                          "japkanji.trs", "korhanja.trs"};
inline constexpr size_t kIdeographCount = kLastIdeograph - kFirstIdeograph + 1;

// The entries of a run count from the first ideograph; the last of them carries this bit.
inline constexpr uint16_t kLastOfRun = 0x8000;
