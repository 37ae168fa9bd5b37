// Runs of pixels between their packed form and one 32-bit *value* each: the bit, the palette index, or
// 0x00RRGGBB. Raster operations work on values.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/graphics/bitmap.h"

namespace platform {

using Values = std::span<uint32_t>;
using ConstValues = std::span<const uint32_t>;

constexpr uint32_t kRgbBits = 0xFFFFFF;

// A run of a one-bit image as its bits, from pixel x of the row on, and the values of its 0 and 1 bits.
struct BitRun {
    const uint8_t* row;
    size_t x;
    uint32_t zero, one;
};

// The caller has clipped: pixels x .. x + values.size() - 1 lie within the row.
void UnpackValues(ByteSpan row, int depth, int32_t x, Values values);
void PackValues(ConstValues values, std::span<uint8_t> row, int depth, int32_t x);

// Starts loading the bytes of pixels x .. x + count - 1 into the cache, to be read soon. Clipped as above.
inline void PrefetchPixels(ByteSpan row, int depth, int32_t x, size_t count) {
    constexpr size_t kCacheLine = 64;
    const size_t first = static_cast<size_t>(x) * depth / 8;
    const size_t end = ((static_cast<size_t>(x) + count) * depth + 7) / 8;
    for (size_t offset = first; offset < end; offset += kCacheLine) __builtin_prefetch(&row[offset]);
    if (end > first) __builtin_prefetch(&row[end - 1]);
}

// The value that stands for a colour on a bitmap.
uint32_t ValueOf(Color color, const Bitmap& target);

// Reads an image as values of a target bitmap.
class ValueReader {
public:
    // The two colours are those of a mask's 0 and 1 bits.
    ValueReader(const ImageView& image, const Bitmap& target, Color text, Color background);

    // Gives the image's own memory where that needs no conversion, else `scratch` filled.
    ConstValues Read(int32_t x, int32_t y, Values scratch) const {
        const ByteSpan row = image_.Row(y);
        if (conversion_ == Conversion::None && image_.Depth() == 32 &&
            reinterpret_cast<uintptr_t>(row.data()) % alignof(uint32_t) == 0) {
            return {reinterpret_cast<const uint32_t*>(row.data()) + x, scratch.size()};
        }
        return Convert(row, x, scratch);
    }
    // Whether ReadBits serves: an image of one bit a pixel, which stands for one of two values.
    bool GivesBits() const { return conversion_ == Conversion::FromMask; }
    BitRun ReadBits(int32_t x, int32_t y) const {
        return {image_.Row(y).data(), static_cast<size_t>(x), table_[0], table_[1]};
    }
    // Of the pixels that Read will give.
    void Prefetch(int32_t x, int32_t y, size_t count) const {
        PrefetchPixels(image_.Row(y), image_.Depth(), x, count);
    }

private:
    enum class Conversion { None, FromMask, ByTable, ToMask, ToNearest };

    ConstValues Convert(ByteSpan row, int32_t x, Values scratch) const;
    void ConvertInPlace(Values values) const;

    ImageView image_;
    const Bitmap& target_;
    Conversion conversion_ = Conversion::None;
    std::array<uint32_t, 256> table_;  // by source value; only as many entries as its depth has
};

}  // namespace platform
