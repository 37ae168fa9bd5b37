// Rows of pixels as the device's primitives take them. The records own nothing. Rows run from the top
// down, and where a byte holds several pixels the leftmost is in its most significant bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/bytes.h"

// One bit a pixel in rows of (width + 7) / 8 bytes. Set bits are drawn; clear bits leave the surface.
struct MonoBitmap {
    int32_t width = 0;
    int32_t rows = 0;
    ByteSpan bits;

    constexpr size_t BytesPerRow() const { return (static_cast<size_t>(width) + 7) / 8; }
    constexpr ByteSpan Row(int32_t y) const { return bits.subspan(y * BytesPerRow(), BytesPerRow()); }
};

enum class ImageFormat : uint8_t {
    Mono = 0,      // A clear bit is the colour given with the image, a set bit is white.
    Indexed4 = 1,  // For the PutImage primitive only; the image transfer does not take it.
    Indexed8 = 2,
    Rgb24 = 3,  // Blue, green, red.
    Quad32 = 4,
};

constexpr int BitsPerPixel(ImageFormat format) {
    switch (format) {
        case ImageFormat::Mono: return 1;
        case ImageFormat::Indexed4: return 4;
        case ImageFormat::Indexed8: return 8;
        case ImageFormat::Rgb24: return 24;
        case ImageFormat::Quad32: return 32;
    }
    return 0;
}

// Without padding.
constexpr size_t ImageRowBytes(ImageFormat format, int32_t width) {
    return (static_cast<size_t>(width) * BitsPerPixel(format) + 7) / 8;
}

struct ImageRecord {
    int32_t width = 0;
    int32_t rows = 0;
    ImageFormat format = ImageFormat::Mono;
    size_t bytesPerRow = 0;                // From one row to the next; may include padding.
    std::span<const uint32_t> colorTable;  // Indexed formats: what the ColorTable primitive made.
    ByteSpan pixels;

    // Only in the bands of a turned image, which come with WriteMode::And: the value of the bytes that
    // the image does not cover. A device may skip them at the ends of each row.
    std::optional<uint8_t> key;

    constexpr ByteSpan Row(int32_t y) const {
        return pixels.subspan(y * bytesPerRow, ImageRowBytes(format, width));
    }
};

constexpr bool BitAt(ByteSpan row, size_t x) {
    return (row[x / 8] & 0x80 >> x % 8) != 0;
}

// Sets the bits x1..x2 of a 1-bit row, as far as the row has them.
void gkSetBitRun(std::span<uint8_t> row, int32_t x1, int32_t x2);
