// The formats for which no library of their own is at hand, through FFmpeg's still decoders.
#include "drivers/still_codecs/ffmpeg_decoder.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace still {
namespace {

using platform::Color;

// Whether the file says that the pixels' fourth byte is their alpha. Elsewhere it is only padding, and
// often 0.
bool Never(ByteSpan, AVPixelFormat) {
    return false;
}
// The decoder gives alpha only for a bitmap whose header has a mask for it.
bool WhenTheFormatHasIt(ByteSpan, AVPixelFormat format) {
    // The descriptor is null for a format that FFmpeg does not know; that counts as no alpha.
    const AVPixFmtDescriptor* layout = av_pix_fmt_desc_get(format);
    return layout && layout->flags & AV_PIX_FMT_FLAG_ALPHA;
}
// The decoder gives 32 bits as alpha even when the descriptor's count of alpha bits is 0.
bool WhenTheTargaCountsIt(ByteSpan file, AVPixelFormat format) {
    // The descriptor is the last byte of the 18 byte header, and its low four bits count the alpha
    // bits. The size is tested first, so a shorter file is not read past its end.
    constexpr size_t kDescriptor = 17;
    constexpr uint8_t kAlphaBits = 0x0F;
    return file.size() > kDescriptor && file[kDescriptor] & kAlphaBits && WhenTheFormatHasIt(file, format);
}

// Ties a picture type to FFmpeg's decoder and to the test for its alpha. An entry that names no
// test gets Never, so its fourth byte is ignored.
struct Codec {
    PictureType type;
    AVCodecID id;
    bool (*alphaIsMeant)(ByteSpan file, AVPixelFormat format) = Never;
};

constexpr Codec kCodecs[] = {
    {PictureType::Bmp, AV_CODEC_ID_BMP, WhenTheFormatHasIt},
    {PictureType::Pcx, AV_CODEC_ID_PCX},
    {PictureType::Tga, AV_CODEC_ID_TARGA, WhenTheTargaCountsIt},
    {PictureType::Gem, AV_CODEC_ID_GEM},
};

// One deleter for the four kinds of FFmpeg object. Three of the free functions want the address of
// the pointer, which they set to null; here that is only the parameter.
struct Free {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
template <class Object>
using Owned = std::unique_ptr<Object, Free>;

// Sends the whole file as one packet and takes one frame. Each failure gives null, and the owners
// free whatever was made until then.
Owned<AVFrame> DecodeFrame(ByteSpan file, AVCodecID id) {
    // av_new_packet takes the size as an int, so the limit also keeps the conversion from
    // overflowing.
    constexpr size_t kLargestFile = 1 << 30;
    if (file.empty() || file.size() > kLargestFile) return nullptr;
    // This level holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);

    const AVCodec* codec = avcodec_find_decoder(id);
    const Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    const Owned<AVPacket> packet(av_packet_alloc());
    Owned<AVFrame> frame(av_frame_alloc());
    // The codec and the allocations are tested together, before the first of them is used.
    if (!codec || !context || !packet || !frame || av_new_packet(packet.get(), file.size()) < 0)
        return nullptr;
    // The file is copied because FFmpeg's decoders may read a little past the end of their input;
    // av_new_packet adds the padding for that, which the caller's bytes need not have.
    std::ranges::copy(file, packet->data);
    // Must be set before decoding, so that an oversized picture is refused before memory is taken
    // for its pixels.
    context->max_pixels = Bitmap::kMaxPixels;

    if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
    if (avcodec_send_packet(context.get(), packet.get()) < 0) return nullptr;
    if (avcodec_receive_frame(context.get(), frame.get()) < 0) return nullptr;
    return frame;
}

// The step between rows is linesize, which may be longer than the pixels and, in FFmpeg, also
// negative. The offset is therefore signed, and the span covers just the row's own bytes.
ByteSpan RowOf(const AVFrame& frame, int y, int depth) {
    return {frame.data[0] + ptrdiff_t{y} * frame.linesize[0],
            platform::ImageView::RowBytes(frame.width, depth)};
}

// `pixel` is 0xAARRGGBB.
Color Shown(uint32_t pixel, bool hasAlpha) {
    const Color color = Color::FromRgb(pixel);
    const int alpha = pixel >> 24;
    if (!hasAlpha || alpha == kOpaque) return color;
    return {OnWhite(color.Red(), alpha), OnWhite(color.Green(), alpha), OnWhite(color.Blue(), alpha)};
}

// Fits only frames whose bytes already lie as the bitmap wants them, since nothing is converted.
// When no bitmap can be made, the loop does not start and the empty result is returned.
std::optional<Bitmap> CopyRows(const AVFrame& frame, int depth, platform::Palette palette = {}) {
    auto bitmap = Bitmap::Create({frame.width, frame.height}, depth, std::move(palette));
    for (int y = 0; bitmap && y < frame.height; ++y)
        std::ranges::copy(RowOf(frame, y, depth), bitmap->Row(y).begin());
    return bitmap;
}

// In MONOWHITE a 0 bit is white, the reverse of MONOBLACK, whose rows are copied as they are.
// Turning each bit brings both to the same meaning.
std::optional<Bitmap> Inverted(std::optional<Bitmap> mask) {
    if (!mask) return mask;
    for (uint8_t& byte : mask->Bytes()) byte = ~byte;
    return mask;
}

// A PAL8 frame keeps its palette in data[1], with 256 entries of 4 bytes even when the file had
// fewer colours. Alpha is blended into the entries, so the indices of the pixels can be copied
// unchanged.
platform::Palette PaletteOf(const AVFrame& frame, bool hasAlpha) {
    platform::Palette palette;
    ByteReader entries({frame.data[1], AVPALETTE_SIZE});
    while (!entries.AtEnd()) palette.push_back(Shown(entries.U32(), hasAlpha));
    return palette;
}

// Width, height and format must be set before av_frame_get_buffer, which works out the size of the
// buffer from them. The pixels are left unset for the caller to fill.
Owned<AVFrame> FrameLike(const AVFrame& frame, AVPixelFormat format) {
    Owned<AVFrame> fresh(av_frame_alloc());
    if (!fresh) return nullptr;
    fresh->width = frame.width;
    fresh->height = frame.height;
    fresh->format = format;
    return av_frame_get_buffer(fresh.get(), 0) < 0 ? nullptr : std::move(fresh);
}

// Source and target have the same size, so only the layout of the pixels changes. Null when the
// converter or the new frame cannot be made.
Owned<AVFrame> Converted(const AVFrame& frame, AVPixelFormat format) {
    const Owned<SwsContext> converter(sws_getContext(
        frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
        format, SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    Owned<AVFrame> converted = converter ? FrameLike(frame, format) : nullptr;
    if (!converted) return nullptr;
    sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, converted->data,
              converted->linesize);
    return converted;
}

bool HasDeepChannels(const AVFrame& frame) {
    constexpr int kByteDepth = 8;
    const AVPixFmtDescriptor* layout = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    // Only the first channel is looked at. A layout with 16 bits a channel is deep, while one that
    // packs a pixel into 16 bits, 5 or 6 to a channel, is not.
    return layout && layout->comp[0].depth > kByteDepth;
}

// The converter makes 8 bits of 16 by rounding a 256th, which lifts 0xC8C8 to 0xC9; a channel's level
// is its 257th.
Owned<AVFrame> FromDeepChannels(const AVFrame& frame) {
    constexpr uint32_t kDeepFull = 0xFFFF, kFull = 0xFF;
    const Owned<AVFrame> deep = Converted(frame, AV_PIX_FMT_RGBA64LE);
    Owned<AVFrame> words = deep ? FrameLike(frame, AV_PIX_FMT_RGB32) : nullptr;
    if (!words) return nullptr;
    for (int y = 0; y < frame.height; ++y) {
        ByteReader channels(RowOf(*deep, y, 64));
        const std::span row(reinterpret_cast<uint32_t*>(words->data[0] + ptrdiff_t{y} * words->linesize[0]),
                            static_cast<size_t>(frame.width));
        for (uint32_t& pixel : row) {
            pixel = 0;
            // The channels arrive as red, green, blue, alpha, and the shifts put them into
            // 0xAARRGGBB in that order.
            for (const int shift : {16, 8, 0, 24})
                pixel |= (channels.U16() * kFull + kDeepFull / 2) / kDeepFull << shift;
        }
    }
    return words;
}

// Pixels of any layout as words 0xAARRGGBB.
Owned<AVFrame> ToWords(const AVFrame& frame) {
    return HasDeepChannels(frame) ? FromDeepChannels(frame) : Converted(frame, AV_PIX_FMT_RGB32);
}

// The slow way, for layouts that cannot be copied row by row: each pixel becomes a word, is
// blended with white if its alpha counts, and is written as three bytes.
std::optional<Bitmap> ToTrueColor(const AVFrame& frame, bool hasAlpha) {
    auto bitmap = Bitmap::Create({frame.width, frame.height}, 24);
    // The conversion is tried only once the bitmap exists, so the one test below covers both
    // failures.
    const Owned<AVFrame> words = bitmap ? ToWords(frame) : nullptr;
    if (!words) return std::nullopt;
    for (int y = 0; y < frame.height; ++y) {
        auto target = bitmap->Row(y).begin();
        for (ByteReader row(RowOf(*words, y, 32)); !row.AtEnd();) {
            const Color color = Shown(row.U32(), hasAlpha);
            // The bitmap stores blue first, so the order of this list matters.
            for (const uint8_t channel : {color.Blue(), color.Green(), color.Red()}) *target++ = channel;
        }
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeWithFfmpeg(ByteSpan file, PictureType type) {
    // The table decides what is decoded here; a type without an entry gives nothing.
    const Codec* codec = std::ranges::find(kCodecs, type, &Codec::type);
    if (codec == std::end(kCodecs)) return std::nullopt;
    const Owned<AVFrame> frame = DecodeFrame(file, codec->id);
    // The frame must be as large as it says, and of a layout that the converter knows.
    if (!frame || !IsPossibleSize(frame->width, frame->height) || !frame->data[0] ||
        !av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format)))
        return std::nullopt;
    // PaletteOf reads from data[1] without a test of its own.
    if (frame->format == AV_PIX_FMT_PAL8 && !frame->data[1]) return std::nullopt;

    const bool hasAlpha = codec->alphaIsMeant(file, static_cast<AVPixelFormat>(frame->format));
    // The first five layouts match a bitmap's own, apart from the turned bits of MONOWHITE, so
    // their rows are copied. Whatever else a decoder gives, such as 16 or 32 bits a pixel, becomes
    // 24 bits. Alpha matters only for palettes and for the default case.
    switch (frame->format) {
        case AV_PIX_FMT_MONOBLACK: return CopyRows(*frame, 1);
        case AV_PIX_FMT_MONOWHITE: return Inverted(CopyRows(*frame, 1));
        case AV_PIX_FMT_GRAY8: return CopyRows(*frame, 8, Grays());
        case AV_PIX_FMT_PAL8: return CopyRows(*frame, 8, PaletteOf(*frame, hasAlpha));
        case AV_PIX_FMT_BGR24: return CopyRows(*frame, 24);
        default: return ToTrueColor(*frame, hasAlpha);
    }
}

}  // namespace still
