// JPEG through libjpeg-turbo, which writes the rows in the bitmap's own order of channels. The library
// reports errors by a jump, so the calls that may fail stand in functions that hold nothing to destroy.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

// The library's headers need the two above.
#include <jpeglib.h>
// After the one above, which it needs.
#include <jerror.h>

#include "drivers/still_codecs/decoded_picture.h"

namespace still {
namespace {

struct Decoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    // Where the data ends, the library supplies an end marker with a warning. When that marker comes
    // while the rows still want data, it warns again and makes up the rest of the picture in grey.
    bool endReached = false;
    bool cutShort = false;
};

[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Decoding*>(info->client_data)->failed, 1);
}

// Warnings come with a level below 0; the rest are traces.
void NoteWarning(j_common_ptr info, int level) {
    if (level >= 0) return;
    Decoding& decoding = *reinterpret_cast<Decoding*>(info->client_data);
    if (info->err->msg_code == JWRN_JPEG_EOF) decoding.endReached = true;
    if (info->err->msg_code == JWRN_HIT_MARKER && decoding.endReached) decoding.cutShort = true;
}

// Adobe's CMYK files keep the inks inverted, which is how they nearly all come.
J_COLOR_SPACE OutputFor(const jpeg_decompress_struct& info) {
    switch (info.jpeg_color_space) {
        case JCS_GRAYSCALE: return JCS_GRAYSCALE;
        case JCS_CMYK:
        case JCS_YCCK: return JCS_CMYK;
        default: return JCS_EXT_BGR;
    }
}

bool Begin(Decoding& decoding, ByteSpan file) {
    if (setjmp(decoding.failed)) return false;
    jpeg_create_decompress(&decoding.info);
    jpeg_mem_src(&decoding.info, file.data(), file.size());
    if (jpeg_read_header(&decoding.info, TRUE) != JPEG_HEADER_OK) return false;
    decoding.info.out_color_space = OutputFor(decoding.info);
    return IsPossibleSize(decoding.info.image_width, decoding.info.image_height) &&
           jpeg_start_decompress(&decoding.info);
}

// `rows` holds output_height rows of `stride` bytes.
bool ReadRows(Decoding& decoding, uint8_t* rows, size_t stride) {
    if (setjmp(decoding.failed)) return false;
    jpeg_decompress_struct& info = decoding.info;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows + info.output_scanline * stride;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    return jpeg_finish_decompress(&info);
}

// What the decoder delivers must be what was asked for.
bool DeliversAsAsked(const jpeg_decompress_struct& info, J_COLOR_SPACE space, int components) {
    return info.out_color_space == space && info.output_components == components &&
           info.output_width == info.image_width && info.output_height == info.image_height;
}

std::optional<Bitmap> Decoded(Decoding& decoding) {
    constexpr int kBgrComponents = 3, kCmykComponents = 4;
    const jpeg_decompress_struct& info = decoding.info;
    const Size size{static_cast<int32_t>(info.output_width), static_cast<int32_t>(info.output_height)};
    std::optional<Bitmap> picture;
    std::vector<uint8_t> inks;
    switch (info.out_color_space) {
        case JCS_GRAYSCALE:
            if (!DeliversAsAsked(info, JCS_GRAYSCALE, 1) || !(picture = GrayBitmap(size)))
                return std::nullopt;
            if (!ReadRows(decoding, picture->Bytes().data(), picture->Stride())) return std::nullopt;
            return picture;
        case JCS_EXT_BGR:
            if (!DeliversAsAsked(info, JCS_EXT_BGR, kBgrComponents) || !(picture = Bitmap::Create(size, 24)))
                return std::nullopt;
            if (!ReadRows(decoding, picture->Bytes().data(), picture->Stride())) return std::nullopt;
            return picture;
        default: break;
    }
    if (!DeliversAsAsked(info, JCS_CMYK, kCmykComponents) || !(picture = Bitmap::Create(size, 24)))
        return std::nullopt;
    const size_t inkStride = size_t{info.output_width} * kCmykComponents;
    inks.resize(inkStride * info.output_height);
    if (!ReadRows(decoding, inks.data(), inkStride)) return std::nullopt;
    // Each channel is the paper's light that its ink and the black let through. Inks come cyan,
    // magenta, yellow, black; channels blue, green, red.
    constexpr int kBlack = 3, kLastColorInk = 2;
    const bool inverted = info.saw_Adobe_marker;
    for (int32_t y = 0; y < size.height; ++y) {
        const uint8_t* ink = inks.data() + y * inkStride;
        uint8_t* to = picture->Row(y).data();
        for (int32_t x = 0; x < size.width; ++x, ink += kCmykComponents, to += kBgrComponents) {
            const auto light = [&](int i) { return inverted ? ink[i] : kOpaque - ink[i]; };
            const int black = light(kBlack);
            for (int channel = 0; channel < kBgrComponents; ++channel)
                to[channel] =
                    static_cast<uint8_t>((light(kLastColorInk - channel) * black + kOpaque / 2) / kOpaque);
        }
    }
    return picture;
}

}  // namespace

std::optional<Bitmap> DecodeJpeg(ByteSpan file) {
    Decoding decoding;
    decoding.info.err = jpeg_std_error(&decoding.errors);
    decoding.errors.error_exit = Fail;
    decoding.errors.emit_message = NoteWarning;
    decoding.info.client_data = &decoding;
    std::optional<Bitmap> picture;
    if (Begin(decoding, file)) picture = Decoded(decoding);
    jpeg_destroy_decompress(&decoding.info);
    // Rows made up for want of data are no picture; a file that lacks only its end marker is whole.
    if (decoding.cutShort) return std::nullopt;
    return picture;
}

}  // namespace still
