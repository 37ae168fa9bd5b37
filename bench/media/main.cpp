// Our FLC and GIF decoders, and the playing of videos, against FFmpeg's libraries on the same files.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "media/flc/flc_file.h"
#include "media/gif/gif_file.h"
#include "media/media.h"
#include "platform/ui/headless/headless_display.h"
#include "reelbox/reelbox.h"
#include "sample_media/flc_writer.h"
#include "support/ratios.h"

namespace {

// Compares three things with FFmpeg: decoding an FLC, decoding a GIF, and playing two video clips.
// The FLC is first written from the GIF's frames, so both decoders work on the same pictures. The
// decoding runs stop at decoded frames, while the playing runs draw to a canvas and are set
// against decoding plus conversion to RGB. The size here must be that of the sample files, because
// the FLC writer, the converter and the pixel buffer all take it from here.
constexpr Size kSize{640, 480};
const std::string kFolder = SAMPLE_MEDIA_DIR "/";

// Opens the file and decodes every frame; with `convert`, to the screen's form too.
void DecodeWithFfmpeg(const std::string& path, bool convert) {
    AVFormatContext* file = nullptr;
    avformat_open_input(&file, path.c_str(), nullptr, nullptr);
    // Reads ahead to learn what the file's header does not tell. Some containers show their
    // streams only as packets are read, and the next line needs the first one.
    if (convert) avformat_find_stream_info(file, nullptr);
    const AVCodecParameters* stream = file->streams[0]->codecpar;
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_decoder(stream->codec_id));
    avcodec_parameters_to_context(codec, stream);
    avcodec_open2(codec, nullptr, nullptr);

    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* converter = nullptr;
    std::vector<uint32_t> pixels(kSize.width * kSize.height);
    // RGB32 is packed into a single plane, so the other three pointers stay null, as the other
    // strides stay 0.
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(pixels.data())};
    const int strides[4] = {kSize.width * 4};
    // Runs once more after the last packet: the null packet then sent tells the decoder to give up
    // the frames it still holds. A file of 100 packets makes 101 passes. The packet is released
    // after each pass, before it is filled again.
    for (bool more = true; more; av_packet_unref(packet)) {
        more = av_read_frame(file, packet) >= 0;
        avcodec_send_packet(codec, more ? packet : nullptr);
        while (avcodec_receive_frame(codec, frame) >= 0) {
            if (!convert) continue;
            // Made at the first frame, when the decoder knows its pixel format, and reused as long
            // as the format stays the same.
            converter =
                sws_getCachedContext(converter, kSize.width, kSize.height, codec->pix_fmt, kSize.width,
                                     kSize.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
            sws_scale(converter, frame->data, frame->linesize, 0, kSize.height, planes, strides);
        }
    }
    // Still null when nothing was converted, which this call accepts.
    sws_freeContext(converter);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&file);
}

// Shows every frame to `take`.
template <class Take>
void DecodeGif(const std::string& path, Take take) {
    // Lives only as long as this call, so `take` must copy whatever it wants to keep. The loop
    // ends at the first result other than kGifOk.
    GifFILE gif;
    gif.Open(path, {});
    Rect changed;
    for (GifResult result = gif.FirstFrame(changed); result == kGifOk; result = gif.NextFrame(0, changed))
        take(gif);
}

void DecodeFlc(const std::string& path) {
    const auto flc = flcFILE::Open(path, 300000, {});
    for (Rect changed; flc->NextFrame(0, changed) == kFlcOk;) benchmark::DoNotOptimize(changed);
}

void WriteFlcOfGif(const std::string& gifPath, const std::string& flcPath) {
    std::vector<sample_media::Bytes> pictures;
    platform::Palette colors;
    DecodeGif(gifPath, [&](const GifFILE& gif) {
        pictures.emplace_back(gif.Frame().pixels.Bytes().begin(), gif.Frame().pixels.Bytes().end());
        // Replaced at every frame, so the FLC gets the palette of the last one for all its
        // pictures.
        colors.assign(gif.GetPalette().begin(), gif.GetPalette().end());
    });
    platform::WriteWholeFile(flcPath, sample_media::FlcOfPictures(kSize, colors, pictures).Encode());
}

// As the player does on a page: every new frame is drawn, on the virtual clock.
void PlayVideo(const std::string& path, platform::Canvas& page) {
    const OpenAnim video{mediaOpenAnim(path, AnimKind::Avi), AnimKind::Avi};
    int32_t newFrame = 0;
    mediaSetAnimWriteBackPtr(video, &newFrame);
    mediaPlayAnim(video, {.from = 0});
    while (mediaGetAnimCurPos(video) < mediaGetAnimLength(video)) {
        // Clears the flag as it tests it, so a frame is drawn once. Several frames announced
        // during one sleep lead to one drawing.
        if (std::exchange(newFrame, 0)) mediaUpdateAnim(video, page, page.Bounds());
        platform::Sleep(20);
    }
    mediaCloseAnim(video);
}

}  // namespace

int main() {
    av_log_set_level(AV_LOG_QUIET);
    const std::string gif = kFolder + "large.gif", flc = kFolder + "large.flc";
    WriteFlcOfGif(gif, flc);
    ReportRatio(
        "FLC decoding / libavcodec", [&] { DecodeFlc(flc); }, [&] { DecodeWithFfmpeg(flc, false); }, 1);
    ReportRatio(
        "GIF decoding / libavcodec", [&] { DecodeGif(gif, [](const GifFILE&) {}); },
        [&] { DecodeWithFfmpeg(gif, false); }, 1);

    platform::HeadlessDisplay display;
    mediaSetSupport({mediaAnswered(IsAMovieInstalled() != 0), AMRegMyFilter(nullptr) >= 0});
    platform::Bitmap pixels = *platform::Bitmap::Create(kSize);
    platform::Canvas page(pixels);
    // Taken as std::string, not as the list's character pointers, so that the names below can be
    // joined with +.
    for (const std::string clip : {"large.mpg", "large.avi"}) {
        ReportRatio(
            "playing " + clip + " / decoding and converting it", [&] { PlayVideo(kFolder + clip, page); },
            [&] { DecodeWithFfmpeg(kFolder + clip, true); }, 2);
    }
}
