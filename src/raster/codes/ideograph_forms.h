// Turning ideographs into their simplified, traditional, Japanese or Korean forms.
#pragma once

#include <cstdint>
#include <string>

// The forms of an ideograph, the usual one first, by the table that the high nibble of `codeStyle` names
// (1-4). Just the code itself when it is no ideograph, or when the table is missing or damaged.
std::u16string fontMapCjkCode(char16_t code, uint8_t codeStyle);

// The table used last stays open until another is wanted, or until this.
void fontReleaseConversionTable();
