// Pixels and palettes as the row routines see them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// One colour taken apart. A 24-bit row stores blue first; a colour word is 0x00RRGGBB.
struct Channels {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    static constexpr size_t kRowBytes = 3;

    static constexpr Channels OfWord(uint32_t word) {
        return {static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
                static_cast<uint8_t>(word)};
    }
    static constexpr Channels InRow(std::span<const uint8_t> row, size_t x) {
        return {row[x * kRowBytes + 2], row[x * kRowBytes + 1], row[x * kRowBytes]};
    }
    static constexpr Channels Gray(uint8_t level) { return {level, level, level}; }

    constexpr uint32_t Word() const { return red << 16 | green << 8 | blue; }
    constexpr bool IsNeutral() const { return red == green && green == blue; }

    // Times 256, from the middle of each channel's step.
    constexpr int Luminance() const { return (77 * red + 38) + (151 * green + 75) + (28 * blue + 14); }
};

constexpr size_t kPaletteEntries = 256;
using ColorWords = std::array<uint32_t, kPaletteEntries>;

using TargetRow = std::span<uint8_t>;
using SourceRow = std::span<const uint8_t>;
