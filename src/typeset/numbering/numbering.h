// List numbers as text.
#pragma once

#include <cstdint>

#include "typeset/codes/code_stream.h"

enum class NumberStyle : int32_t {
    Ascii,
    FullWidth,
    Chinese,
    Financial,
    RomanSigns,  // One character up to twelve, letters beyond.
    SmallRomanSigns,
    RomanLetters,
    SmallRomanLetters,
    SimplifiedFinancial,
    TraditionalFinancial,
    // In circles, brackets and the like: one character of the program's fonts for each of 0-99.
    FirstDecorated,
    LastDecorated = 21,
};

// A number that the style cannot show is written in a plainer one. An unknown style counts as Ascii.
CodeString txtNumberText(int32_t number, NumberStyle style);
