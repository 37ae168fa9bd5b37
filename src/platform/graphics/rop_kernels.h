// One loop for each of the 256 raster operations, all from one template.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/geometry.h"
#include "platform/graphics/pixel_rows.h"

namespace platform {

// An operand that the truth table ignores is not read and may be null.
using RopKernel = void (*)(uint32_t* destination, const uint32_t* source, const uint32_t* pattern,
                           size_t count);

RopKernel KernelOf(uint8_t truthTable);

// The same with a source of one bit a pixel, read straight from its bits.
using BitsKernel = void (*)(uint32_t* destination, const BitRun& source, const uint32_t* pattern,
                            size_t count);
BitsKernel BitsKernelOf(uint8_t truthTable);

// Sets `count` words to the value. WordFiller gives the routine, to keep in a loop.
using WordFill = void (*)(uint32_t* words, size_t count, uint32_t value);
WordFill WordFiller();

inline void FillWords(std::span<uint32_t> words, uint32_t value) {
    WordFiller()(words.data(), words.size(), value);
}

// Sets the words of each run that lie within `limit`, in rows of `wordsPerRow` words from `rows`; the
// limit lies within those rows.
using RunFill = void (*)(std::span<const PixelRun> runs, const Rect& limit, uint32_t* rows,
                         size_t wordsPerRow, uint32_t value);
RunFill RunFiller();

// An operand matters when the halves of the table that it selects between differ.
constexpr bool UsesPattern(uint8_t table) {
    return ((table >> 4 ^ table) & 0x0F) != 0;
}
constexpr bool UsesSource(uint8_t table) {
    return ((table >> 2 ^ table) & 0x33) != 0;
}

}  // namespace platform
