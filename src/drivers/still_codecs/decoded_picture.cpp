#include "drivers/still_codecs/decoded_picture.h"

namespace still {

bool IsPossibleSize(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide &&
           width * height <= Bitmap::kMaxPixels;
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
