// Conversion between the multi-byte text of titles and scripts and 16-bit text codes, by the tables of
// the code-page driver. Until a driver is loaded the host's converter answers.
//
// Three escape forms spell the codes that the code page lacks:
//   0x80 b        (b >= 128)      the code b
//   0x80 b1 b2    (b1 of 33-127)  (b1 - 33) * 222 + b2 - 33
//   0xFF b1 b2                    (b1 - 33) * 222 + b2 + 20447
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "raster/codes/kernel_code.h"

inline constexpr uint8_t kLowEscape = 0x80;
inline constexpr uint8_t kHighEscape = 0xFF;

// A capacity that cuts nothing off.
inline constexpr size_t kWholeText = std::numeric_limits<size_t>::max();

// False when the file is missing, of another kind or damaged; the tables in use then stay.
bool cpLoadDriver(const std::string& path);

// The bytes of a character that starts with `lead`, by the lead-byte table.
size_t cpLeadByteLength(uint8_t lead);

// The length of the run of single-byte, or of longer, characters that the text starts with.
size_t cpSingleByteRun(std::string_view text);
size_t cpDoubleByteRun(std::string_view text);

// One character. A multi-byte value has its first byte highest: above 0xFFFF it is three bytes long,
// above 0xFF two. A value that the code page does not know reads as '?'.
char16_t txtCodeFromMultiByte(uint32_t value);
uint32_t txtMultiByteFromCode(char16_t code);

// Whole texts, which end at a zero too. A capacity counts a terminator, so a result is at least one unit
// shorter, and it is never cut inside a character. An escape for one of the codes 1-31, which are tags
// in a code stream, reads as a space.
std::u16string txtMultiByteToCodes(std::string_view text, size_t capacity = kWholeText);
std::string txtCodesToMultiByte(std::u16string_view codes, size_t capacity = kWholeText);

// For the dot fonts, which are laid out by the kernel's own code.
KernelText txtMbToKernelText(std::string_view text);
