// One stream of a media file, demultiplexed and decoded by FFmpeg. The sound and the pictures of a video
// each have their own, so that neither waits for the other and each may be pulled from its own thread.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <optional>

#include "platform/media/codecs/module.h"

namespace platform::codecs {

using OwnedFrame = Owned<AVFrame, av_frame_free>;

// Frames beyond this area are taken for damage.
constexpr int64_t kMostVideoPixels = 4096 * 4096;

class StreamDecoder {
public:
    // None when the file has no stream of that type that can be decoded.
    static std::optional<StreamDecoder> Open(const std::string& hostPath, AVMediaType type);

    AVFormatContext& File() const { return *file_; }
    AVStream& Stream() const { return *file_->streams[streamIndex_]; }

    // What the file says, which for some formats is an estimate; 0 when it says nothing.
    MediaTime StatedLength() const;

    // Time zero is the file's first picture, or its first sample when it has no pictures.
    std::optional<MediaTime> TimeOf(const AVFrame& frame) const;

    // The next frame in order of presentation; false at the end. Damaged packets are passed over.
    bool Decode(AVFrame& frame);

    // Goes to a key frame near `time`. Formats without an index may land after it, or not seek at all.
    bool SeekNear(MediaTime time);

    // Goes to the very start, in any format.
    void Rewind();

private:
    // The steps by which packets become usable after a seek.
    enum class Landing { Torn, AwaitingStamp, AwaitingKeyFrame, Done };

    StreamDecoder(std::string hostPath, AVMediaType type) : hostPath_(std::move(hostPath)), type_(type) {}

    bool OpenFile();
    bool OpenCodec(const AVCodec& codec);
    void FeedPacket();
    bool HasLanded(const AVPacket& packet);

    std::string hostPath_;
    AVMediaType type_;
    Owned<AVFormatContext, avformat_close_input> file_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    int streamIndex_ = 0;
    int64_t origin_ = 0;  // time zero, in the stream's time base
    bool atStart_ = true;
    Landing landing_ = Landing::Done;
    bool draining_ = false;
};

}  // namespace platform::codecs
