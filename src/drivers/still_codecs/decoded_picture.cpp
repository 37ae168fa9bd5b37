/*
 * Holds the size check and the bitmap forms that the still decoders share. Both bitmap makers call
 * IsPossibleSize before they create anything, so an impossible size ends as an empty result.
 */
#include "drivers/still_codecs/decoded_picture.h"

#include <algorithm>

namespace still {

bool IsPossibleSize(int64_t width, int64_t height) {
    // The sides are compared with their limits before they are multiplied, so huge 64-bit values
    // never reach the product.
    return width >= 1 && height >= 1 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide &&
           width * height <= Bitmap::kMaxPixels;
}

// The loop is simple enough for the compiler to turn into byte shuffles, where the processor has them.
#if defined(__x86_64__)
[[gnu::target_clones("ssse3", "default")]]
#endif
void RgbToBgr(std::span<uint8_t> to, ByteSpan from) {
    constexpr int kChannels = 3;
    const size_t bytes = std::min(to.size(), from.size());
    uint8_t* __restrict target = to.data();
    const uint8_t* __restrict source = from.data();
    // Stops at the last whole pixel: with 8 bytes, two pixels are turned and the last 2 bytes of
    // the target stay as they were. The rows must not overlap, as __restrict promises.
    for (size_t at = 0; at + kChannels <= bytes; at += kChannels) {
        target[at] = source[at + 2];
        target[at + 1] = source[at + 1];
        target[at + 2] = source[at];
    }
}

platform::Palette Grays() {
    platform::Palette palette;
    for (int level = 0; level < kLevels; ++level) palette.emplace_back(level, level, level);
    return palette;
}

std::optional<Bitmap> GrayBitmap(Size size) {
    if (!IsPossibleSize(size.width, size.height)) return std::nullopt;
    return Bitmap::Create(size, 8, Grays());
}

std::optional<Bitmap> BlackAndWhiteBitmap(Size size) {
    if (!IsPossibleSize(size.width, size.height)) return std::nullopt;
    return Bitmap::Create(size, 8, {platform::kBlack, platform::kWhite});
}

}  // namespace still
