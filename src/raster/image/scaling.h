// Nearest-neighbour scaling, mirroring and quarter-turning of image rows.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "raster/image/placement.h"

inline constexpr uint8_t kAllPixelBits = 0xFF;

// The part of a band that is wanted, and known to lie within its bytes. A pixel is found by adding the
// bit positions of its row and its column, which works just as well when the two change roles.
struct SourcePixels {
    Box box;
    ImageBand band;
    ImageFormat format;

    size_t BitOfColumn(int32_t x) const { return (int64_t{x} - band.box.x1) * BitsPerPixel(format); }
    size_t BitOfRow(int32_t y) const { return (int64_t{y} - band.box.y1) * band.bytesPerRow * 8; }
};

// Copies the pixel at a bit position to column x of a row. A 1-bit row starts as all ones, and its
// pixels are only ever cleared.
template <int Bits>
void CopyPixel(uint8_t* row, size_t x, const uint8_t* source, size_t bit) {
    if constexpr (Bits == 1) {
        if (!(source[bit / 8] & 0x80 >> bit % 8)) row[x / 8] &= ~(0x80 >> x % 8);
    } else {
        std::memcpy(row + x * (Bits / 8), source + bit / 8, Bits / 8);
    }
}

// Calls work(std::integral_constant<int, bits per pixel>).
template <class Work>
void WithPixelBits(ImageFormat format, Work work) {
    switch (format) {
        case ImageFormat::Mono: return work(std::integral_constant<int, 1>{});
        case ImageFormat::Indexed8: return work(std::integral_constant<int, 8>{});
        case ImageFormat::Rgb24: return work(std::integral_constant<int, 24>{});
        case ImageFormat::Quad32: return work(std::integral_constant<int, 32>{});
        case ImageFormat::Indexed4: return;
    }
}

// One direction of a scaling. Source pixel s covers the target pixels from s * target / source up to
// where the next one starts; when that is none, it is dropped. Both lengths are at least 1.
struct ScaledAxis {
    int32_t sourceLength = 1;
    int32_t targetLength = 1;
    bool mirrored = false;

    int32_t SourceAt(int32_t target) const;

    // Empty when all of them are dropped.
    RowSpan TargetOf(RowSpan source) const;

    // The pixels that are shown there, and those that are dropped on the way to them.
    RowSpan SourceOf(RowSpan target) const;
};

struct Scaling {
    ScaledAxis across;        // To the target's x.
    ScaledAxis down;          // To the target's y.
    bool transposed = false;  // The source's y runs across and its x down.

    // Mirroring is along the target's axes.
    static Scaling Between(Size source, Size target, bool transposed, bool mirrorX, bool mirrorY);

    bool IsIdentity() const;
    Box TargetOf(const Box& source) const;
    Box SourceOf(const Box& target) const;

    // Writes a part of TargetOf(pixels.box) into unpadded rows that are all ones.
    void Render(const SourcePixels& pixels, const Box& target, std::span<uint8_t> rows) const;
};
