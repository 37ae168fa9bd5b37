// Measuring characters, in the units of the text state's character width.
#pragma once

#include <cstdint>

#include "raster/text/text_state.h"

int32_t vctGetCharWidth(char16_t code, const TextState& state);

// What to add to the advance of `first` when `second` follows it.
int32_t vctGetKerning(char16_t first, char16_t second, const TextState& state);

// How far a class of characters is moved down, in 200ths of the cell. Both bytes give a baseline in such
// 200ths from the cell's top, 160 being the usual one; a state byte outside 100-200 is a signed amount
// relative to the font's byte.
constexpr int32_t vctDecodeRelByte(uint8_t stateByte, uint8_t recordByte) {
    constexpr int32_t kUsualBaseline = 160;
    const bool absolute = stateByte >= 100 && stateByte <= 200;
    return (absolute ? stateByte : recordByte + static_cast<int8_t>(stateByte)) - kUsualBaseline;
}

// The index into TextState::classAdjust: 0 letters and all else, 1 digits, 2 brackets, 3 operators.
size_t vctBaselineClass(char16_t code);
