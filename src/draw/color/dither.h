// Ordered dither of picture rows and brush colours, for screens of 2, 16 and 256 colours.
//
// Rows are packed, leftmost pixel in the highest bits. `phase` is the row's y from the device origin;
// the first pixel of a row has column phase 0. `target` must have room for every pixel of `source`.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/color/pixel.h"

// 16 colours: an index is intensity 8, red 4, green 2, blue 1.
std::array<uint32_t, 16> gkSixteenColors();

// 256 colours: an index below 216 is blue + 6 * green + 36 * red, each channel in six levels.
constexpr size_t kCubeColors = 216;
std::array<uint32_t, kCubeColors> gkCubeColors();

// What each palette entry becomes in each row of the dither cell: 8 bits, 8 nibbles or 4 bytes, as
// they would stand in the screen's row. Built once for a picture.
template <size_t kRows, size_t kRowBytes>
using DitherTable = std::array<std::array<std::array<uint8_t, kRowBytes>, kPaletteEntries>, kRows>;
using DitherTable1 = DitherTable<8, 1>;
using DitherTable4 = DitherTable<8, 4>;
using DitherTable8 = DitherTable<4, 4>;

DitherTable1 gkDitherTable1(std::span<const uint32_t> palette);
DitherTable4 gkDitherTable4(std::span<const uint32_t> palette);
DitherTable8 gkDitherTable8(std::span<const uint32_t> palette);

void gkDitherRow8To1(int phase, TargetRow target, const DitherTable1& table, SourceRow source);
void gkDitherRow8To4(int phase, TargetRow target, const DitherTable4& table, SourceRow source);
void gkDitherRow8To8(int phase, TargetRow target, const DitherTable8& table, SourceRow source);

void gkDitherRow24To1(int phase, TargetRow target, SourceRow source);
void gkDitherRow24To4(int phase, TargetRow target, SourceRow source);
void gkDitherRow24To8(int phase, TargetRow target, SourceRow source);

// The 8 x 8 cube indices that stand for a colour word.
std::array<uint8_t, 64> gkMakeDitherBrush(uint32_t color);

// One grey level for each 24-bit pixel. The rows may begin at the same place.
void gkRgbRowsToGray(TargetRow target, SourceRow source);
