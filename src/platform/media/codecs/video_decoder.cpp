// The pictures of a file by frame number, decoded by FFmpeg and converted to the screen's form.
extern "C" {
#include <libswscale/swscale.h>
}

#include "platform/media/codecs/stream_decoder.h"

namespace platform::codecs {
namespace {

constexpr Cadence kUsualRate{15, 1};
constexpr double kLowestRate = 0.01;
constexpr double kHighestRate = 1000;

// Up to this many frames ahead, decoding on is taken to be cheaper than seeking.
constexpr int32_t kNearFrames = 32;

// When a seek lands too late, it is tried again this many frames earlier, then four times as many.
constexpr int64_t kFirstRetreat = 16;
constexpr int64_t kRetreatGrowth = 4;

// The converter works in whole vectors, past the end of a row.
constexpr int32_t kRowAlignment = 16;

// The converter sets the fourth byte of each pixel, which the screen's form keeps clear.
constexpr uint32_t kColorBits = 0xFFFFFF;

constexpr int32_t kNoFrame = -1;

// AVI and QuickTime list their frames; MPEG does not.
bool HasIndex(const StreamDecoder& stream) {
    return stream.Stream().nb_frames > 0;
}

Cadence RateOf(const StreamDecoder& stream) {
    const AVRational rate = HasIndex(stream) ? stream.Stream().avg_frame_rate
                                             : av_guess_frame_rate(&stream.File(), &stream.Stream(), nullptr);
    const bool sound =
        rate.num > 0 && rate.den > 0 && av_q2d(rate) >= kLowestRate && av_q2d(rate) <= kHighestRate;
    return sound ? Cadence{rate.num, rate.den} : kUsualRate;
}

class VideoDecoder final : public VideoSource {
public:
    explicit VideoDecoder(StreamDecoder stream)
        : stream_(std::move(stream)),
          size_{stream_.Stream().codecpar->width, stream_.Stream().codecpar->height},
          rate_(RateOf(stream_)) {}

    // False when the stream holds no picture at all.
    bool Start() {
        if (size_.Empty() || int64_t{size_.width} * size_.height > kMostVideoPixels) return false;
        stride_ = FFALIGN(size_.width, kRowAlignment);
        pixels_.reset(static_cast<uint32_t*>(av_calloc(stride_ * (size_.height + 1), sizeof(uint32_t))));
        Rewind();
        if (!pixels_ || shown_.number == kNoFrame) return false;
        if (!HasIndex(stream_)) firstStamp_ = stream_.TimeOf(*shown_.frame).value_or(0);
        count_ = CountFrames();
        return true;
    }

    Size FrameSize() const override { return size_; }
    Cadence FrameRate() const override { return rate_; }
    int32_t FrameCount() const override { return count_; }

    VideoPicture Frame(int32_t number) override {
        MoveTo(std::clamp(number, 0, count_ - 1));
        if (shown_.number != kNoFrame && shown_.number != converted_) Convert();
        return {size_, stride_, {pixels_.get(), stride_ * size_.height}};
    }

private:
    struct NumberedFrame {
        OwnedFrame frame{av_frame_alloc()};
        int32_t number = kNoFrame;
    };

    // MPEG states no count and only a rough length, so there the last frames are decoded.
    int32_t CountFrames() {
        const int32_t most = LastPossibleFrame() + 1;
        if (HasIndex(stream_))
            return static_cast<int32_t>(std::min<int64_t>(stream_.Stream().nb_frames, most));
        MoveTo(static_cast<int32_t>(rate_.IndexAt(stream_.StatedLength())));
        DecodeUpTo(most);
        return std::max(shown_.number + 1, 1);
    }

    int32_t LastPossibleFrame() const { return static_cast<int32_t>(rate_.IndexAt(kLongestMedium)); }

    void MoveTo(int32_t number) {
        if (number < shown_.number || number - shown_.number > kNearFrames) SeekBefore(number);
        DecodeUpTo(number);
    }

    void SeekBefore(int32_t number) {
        for (int64_t retreat = 0; retreat < number;
             retreat = std::max(kFirstRetreat, retreat * kRetreatGrowth)) {
            if (!stream_.SeekNear(rate_.TimeOf(number - retreat))) break;
            next_.number = kNoFrame;
            shown_.number = stream_.Decode(*shown_.frame) ? StampedNumber(*shown_.frame) : kNoFrame;
            if (shown_.number != kNoFrame && shown_.number <= number) return;
        }
        Rewind();
    }

    void Rewind() {
        stream_.Rewind();
        next_.number = kNoFrame;
        shown_.number = stream_.Decode(*shown_.frame) ? 0 : kNoFrame;
    }

    // In a file with an index the numbers may have gaps, where it leaves out frames that repeat the one
    // before.
    void DecodeUpTo(int32_t number) {
        while (shown_.number < number) {
            if (next_.number == kNoFrame) {
                if (!stream_.Decode(*next_.frame)) return;
                next_.number =
                    std::max(HasIndex(stream_) ? StampedNumber(*next_.frame) : kNoFrame, shown_.number + 1);
            }
            if (next_.number > number) return;
            std::swap(shown_, next_);
            next_.number = kNoFrame;
        }
    }

    int32_t StampedNumber(const AVFrame& frame) const {
        const std::optional<MediaTime> time = stream_.TimeOf(frame);
        if (!time) return kNoFrame;
        const int64_t nearest = rate_.IndexAt(*time - firstStamp_ + rate_.TimeOf(1) / 2);
        return static_cast<int32_t>(std::clamp<int64_t>(nearest, 0, LastPossibleFrame()));
    }

    void Convert() {
        const AVFrame& frame = *shown_.frame;
        converter_.reset(sws_getCachedContext(
            converter_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            size_.width, size_.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!converter_) return;
        uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(pixels_.get())};
        const int strides[4] = {static_cast<int>(stride_ * sizeof(uint32_t))};
        sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
        for (uint32_t& pixel : std::span(pixels_.get(), stride_ * size_.height)) pixel &= kColorBits;
        converted_ = shown_.number;
    }

    StreamDecoder stream_;
    Size size_;
    Cadence rate_;
    int32_t count_ = 0;
    MediaTime firstStamp_ = 0;  // not 0 when the first frames cannot be decoded

    NumberedFrame shown_;
    NumberedFrame next_;  // decoded, and found to lie ahead

    Owned<SwsContext, sws_freeContext> converter_;
    Owned<uint32_t, av_free> pixels_;
    size_t stride_ = 0;
    int32_t converted_ = kNoFrame;
};

}  // namespace

std::unique_ptr<VideoSource> OpenVideo(const std::string& hostPath) {
    std::optional<StreamDecoder> stream = StreamDecoder::Open(hostPath, AVMEDIA_TYPE_VIDEO);
    if (!stream) return nullptr;
    auto decoder = std::make_unique<VideoDecoder>(std::move(*stream));
    return decoder->Start() ? std::move(decoder) : nullptr;
}

}  // namespace platform::codecs
