// The glyphs of the Western and the CJK dot fonts. Bitmaps point into the open files.
#pragma once

#include <optional>

#include "raster/codes/kernel_code.h"
#include "raster/font/mono_bits.h"

// False, with the kernel's error text set, without the Western file. Any of the CJK sizes may be missing.
bool fontOpenDotFonts();

struct WesternDotGlyph {
    MonoBitmap bitmap;
    int32_t advance = 0;
};

// An ASCII character in one of the fonts 0-11; a higher number is the font four below it. Empty when the
// file is not open.
WesternDotGlyph fontWesternGlyph(uint32_t font, uint8_t code);

// 0 when there is no CJK dot font.
int32_t fontLargestDotSize();

// The square glyph of a two-byte code in the size nearest to `size`, and that glyph scaled to `size`.
std::optional<MonoBitmap> fontNearestGlyph(KernelCode code, int32_t size);
std::optional<MonoImage> fontGetGlyph(KernelCode code, int32_t size);

// A dot glyph as it is to appear.
struct ScaledDotGlyph {
    MonoBitmap bitmap;
    BitStretch stretch;
};
