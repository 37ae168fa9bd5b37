/*
 * Opens a media file, picks one stream of it and hands out that stream's decoded frames. Decode
 * pulls a frame from the codec, and when the codec runs dry FeedPacket reads the next packet,
 * which HasLanded may hold back after a seek. SeekNear and Rewind move the position and set the
 * landing and draining state that the following Decode calls work from. Times are counted from an
 * origin that OpenFile takes from the leading stream, so separate decoders of the sound and the
 * pictures agree.
 */
#include "platform/media/codecs/stream_decoder.h"

namespace platform::codecs {
namespace {

constexpr AVRational kMediaTimeBase{1, kMediaSecond};

// Only formats that hold their own data: a playlist under a video's name could open any other file.
constexpr const char* kFormats = "wav,aiff,au,voc,mp3,ogg,flac,asf,avi,mov,mpeg,mpegvideo";

constexpr std::string_view kMpegProgram = "mpeg";
constexpr std::string_view kBareMpegVideo = "mpegvideo";  // has no time stamps to land on

// So many failures of the decoder in a row end the stream.
constexpr int kMostFailures = 1000;

Owned<AVFormatContext, avformat_close_input> OpenContainer(const std::string& hostPath) {
    av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    AVFormatContext* opened = nullptr;
    // The prefix keeps a path with a colon in it from being read as a protocol name. A failed open
    // leaves `opened` null, so the result is not needed.
    avformat_open_input(&opened, ("file:" + hostPath).c_str(), nullptr, &options);
    av_dict_free(&options);

    Owned<AVFormatContext, avformat_close_input> file(opened);
    if (file && avformat_find_stream_info(file.get(), nullptr) < 0) file.reset();
    return file;
}

// The stream whose start is time zero.
const AVStream& LeadingStream(AVFormatContext& file, const AVStream& own) {
    // Cover art counts as a video stream to FFmpeg, but a still picture has no say in where time
    // begins.
    const int video = av_find_best_stream(&file, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const bool moving = video >= 0 && !(file.streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC);
    return moving ? *file.streams[video] : own;
}

}  // namespace

std::optional<StreamDecoder> StreamDecoder::Open(const std::string& hostPath, AVMediaType type) {
    StreamDecoder decoder(hostPath, type);
    if (!decoder.OpenFile()) return std::nullopt;
    return decoder;
}

bool StreamDecoder::OpenFile() {
    // Held in a local until a stream is found, so that a failed reopening leaves the old file in
    // place and Stream() valid.
    auto file = OpenContainer(hostPath_);
    if (!file) return false;
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(file.get(), type_, -1, -1, &codec, 0);
    if (index < 0 || file->streams[index]->disposition & AV_DISPOSITION_ATTACHED_PIC) return false;

    file_ = std::move(file);
    streamIndex_ = index;
    const AVStream& leader = LeadingStream(*file_, Stream());
    // The leader may count in other units than this stream: a start of 9000 at 1/90000 s becomes
    // 4410 at 1/44100 s.
    origin_ = leader.start_time == AV_NOPTS_VALUE
                  ? 0
                  : av_rescale_q(leader.start_time, leader.time_base, Stream().time_base);
    // The demuxer drops the packets of the other streams itself, which saves reading them for
    // nothing.
    for (AVStream* stream : std::span(file_->streams, file_->nb_streams)) {
        if (stream->index != index) stream->discard = AVDISCARD_ALL;
    }
    atStart_ = true;
    landing_ = Landing::Done;
    draining_ = false;
    return OpenCodec(*codec);
}

bool StreamDecoder::OpenCodec(const AVCodec& codec) {
    codec_.reset(avcodec_alloc_context3(&codec));
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), Stream().codecpar) < 0) return false;
    codec_->pkt_timebase = Stream().time_base;
    codec_->max_pixels = kMostVideoPixels;
    if (avcodec_open2(codec_.get(), &codec, nullptr) >= 0) return true;
    codec_.reset();
    return false;
}

MediaTime StreamDecoder::StatedLength() const {
    const AVStream& stream = Stream();
    // The container's duration comes in units of AV_TIME_BASE and is used as it is, so
    // kMediaSecond has to equal that constant.
    const MediaTime length = stream.duration > 0
                                 ? av_rescale_q(stream.duration, stream.time_base, kMediaTimeBase)
                                 : file_->duration;
    // An unknown duration is AV_NOPTS_VALUE, the lowest int64_t, which ends up as 0 here.
    return std::clamp<MediaTime>(length, 0, kLongestMedium);
}

std::optional<MediaTime> StreamDecoder::TimeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return std::nullopt;
    // Saturates, since a damaged stamp near the limits of int64_t would overflow a plain
    // subtraction.
    const int64_t stamp = av_sat_sub64(frame.best_effort_timestamp, origin_);
    return std::clamp(av_rescale_q(stamp, Stream().time_base, kMediaTimeBase), -kLongestMedium,
                      kLongestMedium);
}

bool StreamDecoder::Decode(AVFrame& frame) {
    atStart_ = false;
    // Without a codec, as after a failed Rewind, this ends at once. A request for more input is
    // not a failure, and the count starts anew with each call.
    for (int failures = 0; codec_ && failures < kMostFailures;) {
        const int result = avcodec_receive_frame(codec_.get(), &frame);
        if (result >= 0) return true;
        if (result == AVERROR_EOF || (result == AVERROR(EAGAIN) && draining_)) break;
        if (result == AVERROR(EAGAIN)) {
            FeedPacket();
        } else {
            ++failures;
        }
    }
    return false;
}

void StreamDecoder::FeedPacket() {
    // A read error is treated like the end of the file. The null packet makes the decoder give up
    // the frames it still holds back, after which it reports AVERROR_EOF.
    if (av_read_frame(file_.get(), packet_.get()) < 0) {
        draining_ = true;
        avcodec_send_packet(codec_.get(), nullptr);
        return;
    }
    // An empty packet must not reach the decoder, which could take it for the end of the stream.
    // HasLanded comes last because it advances the landing state, which only this stream's packets
    // may do.
    if (packet_->stream_index == streamIndex_ && packet_->size > 0 && HasLanded(*packet_)) {
        avcodec_send_packet(codec_.get(), packet_.get());
    }
    av_packet_unref(packet_.get());
}

// In an MPEG program a seek lands amid a frame, whose torn end then takes the time stamp of the frame after
// it. Stamps are right again from the next that stands in the file, as a packet's position shows.
bool StreamDecoder::HasLanded(const AVPacket& packet) {
    // The first packet after such a seek is always dropped. Later ones are dropped until one has a
    // position, and that same packet may already be the key frame that ends the wait.
    if (landing_ == Landing::Torn) {
        landing_ = Landing::AwaitingStamp;
    } else if (landing_ == Landing::AwaitingStamp && packet.pos >= 0) {
        landing_ = Landing::AwaitingKeyFrame;
    }
    if (landing_ == Landing::AwaitingKeyFrame && packet.flags & AV_PKT_FLAG_KEY) landing_ = Landing::Done;
    return landing_ == Landing::Done;
}

bool StreamDecoder::SeekNear(MediaTime time) {
    const std::string_view format = file_->iformat->name;
    if (format == kBareMpegVideo) return false;
    const int64_t stamp = av_sat_add64(origin_, av_rescale_q(time, kMediaTimeBase, Stream().time_base));
    // Cleared even if the seek then fails, since the position may have moved and Rewind must not
    // skip its work.
    atStart_ = false;
    if (!codec_ || av_seek_frame(file_.get(), streamIndex_, stamp, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Drops frames from before the jump and ends a drain; a decoder that has reached its end would
    // otherwise give nothing more.
    avcodec_flush_buffers(codec_.get());
    landing_ = format == kMpegProgram ? Landing::Torn : Landing::AwaitingKeyFrame;
    draining_ = false;
    return true;
}

void StreamDecoder::Rewind() {
    // Opens the file anew instead of seeking, and does nothing while no frame has been asked for.
    // If that fails, dropping the codec makes Decode and SeekNear return false from then on.
    if (!atStart_ && !OpenFile()) codec_.reset();
}

}  // namespace platform::codecs
