// Targa files of greys, read here since FFmpeg takes those with alpha for colours.
//
//   header of 18 bytes, identification, colour map, then pixels: one grey byte, and a second (alpha,
//   when the descriptor counts its bits) when a pixel has 16 bits; type 11 packs them in runs
#include "drivers/still_codecs/decoded_picture.h"

namespace still {
namespace {

constexpr uint8_t kGray = 3, kPackedGray = 11;
constexpr uint8_t kFromTheTop = 0x20, kFromTheRight = 0x10, kAlphaBits = 0x0F;
constexpr uint8_t kRepeats = 0x80, kCountBits = 0x7F;

struct TgaHeader {
    uint8_t type = 0;
    Size size;
    int bytesPerPixel = 0;
    uint8_t layout = 0;
    size_t pixelsOffset = 0;
};

// header = id length:1 colour map type:1 type:1 (first entry:2 entries:2 entry bits:1) x:2 y:2
//          width:2 height:2 pixel bits:1 descriptor:1
TgaHeader ReadHeader(ByteReader file) {
    constexpr size_t kHeaderBytes = 18, kOrigin = 4;
    TgaHeader header;
    const uint8_t idLength = file.U8();
    file.Skip(1);
    header.type = file.U8();
    file.Skip(2);
    const uint16_t entries = file.U16();
    const uint8_t entryBits = file.U8();
    file.Skip(kOrigin);
    header.size = {file.U16(), file.U16()};
    // A grey, or a grey and its alpha: other depths mean nothing for greys.
    constexpr uint8_t kGrayBits = 8, kGrayAlphaBits = 16;
    const uint8_t pixelBits = file.U8();
    header.bytesPerPixel = pixelBits == kGrayBits ? 1 : pixelBits == kGrayAlphaBits ? 2 : 0;
    header.layout = file.U8();
    // Each entry of the colour map takes whole bytes: two for 15 bits.
    header.pixelsOffset = kHeaderBytes + idLength + size_t{entries} * ((entryBits + 7) / 8);
    return header;
}

// The pixels in file order, unpacked, a shown grey each.
std::vector<uint8_t> ReadPixels(ByteReader file, const TgaHeader& header) {
    const size_t count = size_t(header.size.width) * header.size.height;
    std::vector<uint8_t> grays;
    grays.reserve(count);
    // A second byte is alpha only when the descriptor counts its bits.
    const bool hasAlpha = header.layout & kAlphaBits;
    const auto pixel = [&](ByteReader& from) {
        const uint8_t gray = from.U8();
        if (header.bytesPerPixel == 1) return gray;
        const uint8_t alpha = from.U8();
        return hasAlpha ? OnWhite(gray, alpha) : gray;
    };
    while (grays.size() < count) {
        const uint8_t packet = header.type == kPackedGray ? file.U8() : kCountBits;
        const size_t length = std::min<size_t>((packet & kCountBits) + 1, count - grays.size());
        if (header.type == kPackedGray && packet & kRepeats) {
            grays.insert(grays.end(), length, pixel(file));
        } else {
            for (size_t i = 0; i < length; ++i) grays.push_back(pixel(file));
        }
    }
    return grays;
}

}  // namespace

bool IsGrayTga(ByteSpan file) {
    constexpr size_t kTypeOffset = 2;
    return file.size() > kTypeOffset && (file[kTypeOffset] == kGray || file[kTypeOffset] == kPackedGray);
}

std::optional<Bitmap> DecodeGrayTga(ByteSpan bytes) try {
    const ByteReader file(bytes);
    const TgaHeader header = ReadHeader(file);
    if (header.bytesPerPixel != 1 && header.bytesPerPixel != 2) return std::nullopt;
    std::optional<Bitmap> picture = GrayBitmap(header.size);
    if (!picture) return std::nullopt;
    const std::vector<uint8_t> grays = ReadPixels(file.At(header.pixelsOffset), header);
    const int32_t width = header.size.width, height = header.size.height;
    for (int32_t row = 0; row < height; ++row) {
        const int32_t y = header.layout & kFromTheTop ? row : height - 1 - row;
        const uint8_t* from = grays.data() + size_t(row) * width;
        std::span<uint8_t> to = picture->Row(y);
        for (int32_t x = 0; x < width; ++x) to[header.layout & kFromTheRight ? width - 1 - x : x] = from[x];
    }
    return picture;
} catch (const DamagedData&) {
    return std::nullopt;
}

}  // namespace still
