// The sound of a file, decoded and resampled by FFmpeg.
extern "C" {
#include <libswresample/swresample.h>
}

#include "platform/media/codecs/stream_decoder.h"

namespace platform::codecs {
namespace {

// A seek lands at least this much early, which lets the decoder and the resampler settle.
constexpr MediaTime kRunUp = kMediaSecond / 2;

// Rates outside this range are damage, and would blow a packet up beyond reason.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

class SoundDecoder final : public SoundSource {
public:
    explicit SoundDecoder(StreamDecoder stream)
        : stream_(std::move(stream)), length_(stream_.StatedLength()) {}

    MediaTime Length() const override { return length_; }

    void Seek(int64_t sample) override {
        wanted_ = sample;
        const MediaTime time = kSampleCadence.TimeOf(sample);
        for (MediaTime runUp = kRunUp; runUp < time && SeeksExactly(); runUp *= 4) {
            if (stream_.SeekNear(time - runUp) && StartBlocks() && blockStart_ <= sample) return;
        }
        stream_.Rewind();
        if (!StartBlocks()) blockStart_ = 0;
    }

    size_t Read(std::span<StereoSample> samples) override {
        size_t done = 0;
        while (done < samples.size()) {
            const std::span<StereoSample> rest = samples.subspan(done);
            const int64_t offset = wanted_ - blockStart_;
            size_t count = 0;
            if (offset < 0) {  // the sound of a video may begin after its pictures
                count = std::min<size_t>(rest.size(), -offset);
                std::fill_n(rest.begin(), count, StereoSample{});
            } else if (offset < std::ssize(block_)) {
                count = std::min(rest.size(), block_.size() - offset);
                std::copy_n(block_.begin() + offset, count, rest.begin());
            } else if (!NextBlock()) {
                break;
            }
            done += count;
            wanted_ += static_cast<int64_t>(count);
        }
        return done;
    }

private:
    // A file of nothing but compressed sound has no time stamps, and a place in it is guessed from the bit
    // rate.
    bool SeeksExactly() const {
        return stream_.File().nb_streams > 1 ||
               av_get_exact_bits_per_sample(stream_.Stream().codecpar->codec_id) > 0;
    }

    // Decodes the first block after a jump. False when its place in the sound is not known.
    bool StartBlocks() {
        resampler_.reset();
        block_.clear();
        const std::optional<MediaTime> time = NextBlock() ? stream_.TimeOf(*frame_) : std::nullopt;
        if (time) blockStart_ = av_rescale(*time, kSampleRate, kMediaSecond);
        return time.has_value();
    }

    bool NextBlock() {
        blockStart_ += std::ssize(block_);
        block_.clear();
        if (stream_.Decode(*frame_)) {
            if (PrepareResampler()) Resample(frame_->extended_data, frame_->nb_samples);
            return true;
        }
        if (resampler_) Resample(nullptr, 0);
        resampler_.reset();
        return !block_.empty();
    }

    bool PrepareResampler() {
        const Form form{frame_->format, frame_->sample_rate, frame_->ch_layout.nb_channels};
        if (resampler_ && form == form_) return true;
        resampler_.reset();
        form_ = form;
        if (form.rate < kLowestRate || form.rate > kHighestRate) return false;

        AVChannelLayout from, to;
        av_channel_layout_default(&from, form.channels);
        av_channel_layout_default(&to, 2);
        SwrContext* made = nullptr;
        swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, kSampleRate, &from,
                            static_cast<AVSampleFormat>(form.format), form.rate, 0, nullptr);
        resampler_.reset(made);
        if (made && form.channels == 1) {
            // Mono goes to both sides at its own level, where the default would lower it by 3 dB.
            constexpr double kBothSides[] = {1, 1};
            swr_set_matrix(made, kBothSides, 1);
        }
        if (made && swr_init(made) < 0) resampler_.reset();
        return resampler_ != nullptr;
    }

    void Resample(uint8_t** planes, int count) {
        block_.resize(std::max(swr_get_out_samples(resampler_.get(), count), 1));
        auto* out = reinterpret_cast<uint8_t*>(block_.data());
        const int made = swr_convert(resampler_.get(), &out, static_cast<int>(block_.size()),
                                     const_cast<const uint8_t**>(planes), count);
        block_.resize(std::max(made, 0));
    }

    struct Form {
        int format = 0;
        int rate = 0;
        int channels = 0;

        bool operator==(const Form&) const = default;
    };

    StreamDecoder stream_;
    MediaTime length_;
    OwnedFrame frame_{av_frame_alloc()};
    Owned<SwrContext, swr_free> resampler_;
    Form form_;

    std::vector<StereoSample> block_;  // the last frame, resampled
    int64_t blockStart_ = 0;
    int64_t wanted_ = 0;  // the sample that Read gives next
};

}  // namespace

std::unique_ptr<SoundSource> OpenSound(const std::string& hostPath) {
    std::optional<StreamDecoder> stream = StreamDecoder::Open(hostPath, AVMEDIA_TYPE_AUDIO);
    return stream ? std::make_unique<SoundDecoder>(std::move(*stream)) : nullptr;
}

}  // namespace platform::codecs
