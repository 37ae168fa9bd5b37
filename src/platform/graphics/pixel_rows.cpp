/*
 * Moves runs of pixels between packed rows and 32-bit values, and turns an image's values into
 * those of a target. ValueReader chooses its conversion once, in the constructor, and fills the
 * table there if one is needed; Convert then takes the matching path for each run. The reader
 * holds a reference to the target bitmap, which must outlive it.
 */
#include "platform/graphics/pixel_rows.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/raster_op.h"
#include "platform/graphics/rop_kernels.h"

namespace platform {
namespace {

// Where pixel x lies within its byte, at depths 1, 4 and 8.
template <int kDepth>
constexpr int ShiftOf(size_t x) {
    // The leftmost pixel has the highest bits: at depth 4, x = 0 gives 4 and x = 1 gives 0; at
    // depth 1, x = 9 gives 6.
    return 8 - kDepth - static_cast<int>(x * kDepth % 8);
}

template <int kDepth>
void UnpackIndexes(const uint8_t* row, size_t x, Values values) {
    for (uint32_t& value : values) {
        value = row[x * kDepth / 8] >> ShiftOf<kDepth>(x) & ((1 << kDepth) - 1);
        ++x;
    }
}

template <int kDepth>
void PackIndexes(ConstValues values, uint8_t* row, size_t x) {
    constexpr uint32_t kBits = (1 << kDepth) - 1;
    for (const uint32_t value : values) {
        uint8_t& byte = row[x * kDepth / 8];
        // Clears and sets only this pixel's bits, so neighbours that share a byte with the ends of
        // the run survive. At depth 4, writing 0xA to x = 1 turns 0x35 into 0x3A.
        byte = (byte & ~(kBits << ShiftOf<kDepth>(x))) | (value & kBits) << ShiftOf<kDepth>(x);
        ++x;
    }
}

}  // namespace

void UnpackValues(ByteSpan row, int depth, int32_t x, Values values) {
    switch (depth) {
        case 1: return UnpackIndexes<1>(row.data(), x, values);
        case 4: return UnpackIndexes<4>(row.data(), x, values);
        case 8: return UnpackIndexes<8>(row.data(), x, values);
        case 24:
            for (const uint8_t* pixel = &row[x * 3]; uint32_t & value : values) {
                value = pixel[2] << 16 | pixel[1] << 8 | pixel[0];
                pixel += 3;
            }
            return;
        default: std::memcpy(values.data(), &row[x * 4], values.size_bytes());
    }
}

void PackValues(ConstValues values, std::span<uint8_t> row, int depth, int32_t x) {
    switch (depth) {
        case 1: return PackIndexes<1>(values, row.data(), x);
        case 4: return PackIndexes<4>(values, row.data(), x);
        case 8: return PackIndexes<8>(values, row.data(), x);
        case 24:
            for (uint8_t* pixel = &row[x * 3]; const uint32_t value : values) {
                // The low three bytes of a little-endian value are blue, green, red, the order
                // that UnpackValues reads.
                std::memcpy(pixel, &value, 3);
                pixel += 3;
            }
            return;
        default: std::memcpy(&row[x * 4], values.data(), values.size_bytes());
    }
}

uint32_t ValueOf(Color color, const Bitmap& target) {
    static constexpr Color kMaskColors[] = {kBlack, kWhite};
    if (target.Depth() > 8) return color.Rgb();
    // On a mask the nearer of black and white decides: grey 128 is 127 a channel from white and
    // 128 from black, so it becomes 1.
    return NearestIndex(target.IsMask() ? kMaskColors : target.Colors(), color);
}

ValueReader::ValueReader(const ImageView& image, const Bitmap& target, Color text, Color background)
    : image_(image), target_(target) {
    if (image.Depth() > 8) {
        // Between two depths above 8 no conversion is set, as both sides already mean 0x00RRGGBB.
        if (target.Depth() <= 8) conversion_ = target.IsMask() ? Conversion::ToMask : Conversion::ToNearest;
        return;
    }
    // The indexes already are the target's values here, so table_ stays unfilled and must not be
    // read.
    if (image.Depth() == target.Depth() && std::ranges::equal(image.Colors(), target.Colors())) return;

    const Color maskColors[] = {text, background};
    const std::span<const Color> colors = image.IsMask() ? maskColors : image.Colors();
    for (size_t i = 0; i < size_t{1} << image.Depth(); ++i) {
        // A colour table may be shorter than the depth allows. With 10 colours at depth 4, indexes
        // 10 to 15 count as black, so every index a pixel can hold has an entry.
        const Color color = i < colors.size() ? colors[i] : kBlack;
        // A mask target gets 1 only for an exact match with the image's background, not for the
        // nearer of black and white.
        table_[i] = target.IsMask() ? color == image.background : ValueOf(color, target);
    }
    conversion_ = image.Depth() == 1 ? Conversion::FromMask : Conversion::ByTable;
}

ConstValues ValueReader::Convert(ByteSpan row, int32_t x, Values scratch) const {
    if (conversion_ == Conversion::FromMask) {
        static const BitsKernel copy = BitsKernelOf(TruthTable(RasterOp::SrcCopy));
        copy(scratch.data(), {row.data(), static_cast<size_t>(x), table_[0], table_[1]}, nullptr,
             scratch.size());
    } else if (conversion_ == Conversion::ByTable && image_.Depth() == 8) {
        // At depth 8 the bytes themselves are the indexes, which saves unpacking them first. Depth
        // 4 takes the branch below.
        std::ranges::transform(row.subspan(x, scratch.size()), scratch.begin(),
                               [this](uint8_t i) { return table_[i]; });
    } else {
        // Also serves Conversion::None, when Read could not lend the memory: at 24 bits, say, or
        // with a misaligned row. ConvertInPlace then changes nothing.
        UnpackValues(row, image_.Depth(), x, scratch);
        ConvertInPlace(scratch);
    }
    return scratch;
}

void ValueReader::ConvertInPlace(Values values) const {
    if (conversion_ == Conversion::ByTable) {
        for (uint32_t& value : values) value = table_[value];
    } else if (conversion_ == Conversion::ToMask) {
        // UnpackValues copies 32-bit pixels whole, so the top byte may hold anything and has to be
        // masked before comparing.
        for (uint32_t& value : values) value = (value & kRgbBits) == image_.background.Rgb();
    } else if (conversion_ == Conversion::ToNearest) {
        // Neighbours are mostly alike, which spares most searches of the palette.
        std::optional<Color> last;
        uint32_t index = 0;
        for (uint32_t& value : values) {
            // An empty `last` differs from every colour, so the first pixel is always searched
            // for, even a black one.
            if (const Color color = Color::FromRgb(value); color != last) {
                last = color;
                index = ValueOf(color, target_);
            }
            value = index;
        }
    }
}

}  // namespace platform
