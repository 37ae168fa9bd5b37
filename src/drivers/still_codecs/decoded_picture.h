// What the decoders of still pictures share: the checks on what a library delivers, and the forms
// that the reader takes (see still_decoder.h).
#pragma once

#include <optional>

#include "platform/base/bytes.h"
#include "platform/graphics/bitmap.h"

namespace still {

using platform::Bitmap;

constexpr int kOpaque = 255;
constexpr int kLevels = 256;

// Whether a library's report of a picture's size may be trusted with memory: both sides at least 1 and
// within the bitmap limits.
bool IsPossibleSize(int64_t width, int64_t height);

// A channel whose `alpha` lets white show through: rounded colour * alpha / 255, plus the white.
constexpr uint8_t OnWhite(int channel, int alpha) {
    return static_cast<uint8_t>((channel * alpha + kOpaque / 2) / kOpaque + kOpaque - alpha);
}

// Pixels of red, green and blue into the bitmap's order, blue first, as many as both rows hold.
void RgbToBgr(std::span<uint8_t> to, ByteSpan from);

// 0 is black, 255 white.
platform::Palette Grays();

// 8 bits a pixel on the grey ramp. Nothing for an impossible size.
std::optional<Bitmap> GrayBitmap(Size size);
// Indices 0 black and 1 white, which the reader shows as one bit a pixel.
std::optional<Bitmap> BlackAndWhiteBitmap(Size size);

// Per library. Each gives nothing for a file that it cannot decode whole.
std::optional<Bitmap> DecodeTiff(ByteSpan file);
std::optional<Bitmap> DecodeJpeg(ByteSpan file);
std::optional<Bitmap> DecodePng(ByteSpan file);
// Targa files of greys (image types 3 and 11), which FFmpeg takes for colours when they have alpha.
bool IsGrayTga(ByteSpan file);
std::optional<Bitmap> DecodeGrayTga(ByteSpan file);

}  // namespace still
