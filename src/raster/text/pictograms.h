// The small pictures that the dot text has besides its fonts.
#pragma once

#include <optional>

#include "raster/codes/kernel_code.h"
#include "raster/font/mono_bits.h"
#include "raster/text/dot_text.h"

inline constexpr KernelCode kDegreeSign{0x80B0};

// The codes 0x80 0x00 to 0x80 0x08, which fill the cell, and the degree sign. Nothing for any other code.
std::optional<MonoImage> fontPictogram(KernelCode code, DotTextStyle style);
