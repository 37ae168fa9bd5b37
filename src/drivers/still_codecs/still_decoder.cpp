/*
 * Sends a file to the decoder for its type; a TGA that is not grey goes on to FFmpeg with the
 * types not listed.
 */
#include "drivers/still_codecs/still_decoder.h"

#include "drivers/still_codecs/ffmpeg_decoder.h"

namespace {

constexpr size_t kLargestFile = size_t{1} << 30;

std::optional<platform::Bitmap> Decode(ByteSpan file, PictureType type) {
    // A file of exactly 1 GiB still passes; an empty or larger one gives no picture.
    if (file.empty() || file.size() > kLargestFile) return std::nullopt;
    switch (type) {
        case PictureType::Tiff: return still::DecodeTiff(file);
        case PictureType::Jpeg: return still::DecodeJpeg(file);
        case PictureType::Png: return still::DecodePng(file);
        case PictureType::Tga:
            if (still::IsGrayTga(file)) return still::DecodeGrayTga(file);
            [[fallthrough]];
        default: return still::DecodeWithFfmpeg(file, type);
    }
}

}  // namespace

void DecodeStill(ByteSpan file, PictureType type, std::optional<platform::Bitmap>& picture) {
    picture = Decode(file, type);
}
