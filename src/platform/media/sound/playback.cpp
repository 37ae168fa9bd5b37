/*
 * Resamples a stretch of a source to the mixer's rate and estimates which part of it is being
 * heard. AddTo steps through the input by a fixed-point phase and pulls samples from NextInput,
 * which refills `block_` from the source. The class takes no lock itself: the mixer holds its
 * mutex around AddTo and Heard, which share the delivery counters.
 */
#include "platform/media/sound/playback.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr uint32_t kWholeStep = 1 << 16;

// A device that has not asked for sound for this long no longer tells the time.
constexpr MediaTime kStalled = kMediaSecond / 2;

// Between 100 and 200 at phase 16384, a quarter of the way, this gives 125. The product needs 64
// bits, as the difference alone can reach 65535.
int32_t Between(int32_t before, int32_t after, uint32_t phase) {
    return before + static_cast<int32_t>(int64_t{after - before} * phase / kWholeStep);
}

}  // namespace

Playback::Playback(SoundSource& source, MediaTime from, MediaTime to, double rate)
    : source_(source),
      from_(from),
      rate_(rate),
      inputLeft_(std::max<int64_t>(kSampleCadence.IndexAt(to) - kSampleCadence.IndexAt(from), 0)),
      phase_(2 * kWholeStep),  // the first output reads both of its neighbours
      step_(static_cast<uint32_t>(std::lround(rate * kWholeStep))) {
    source_.Seek(kSampleCadence.IndexAt(from));
    lastDeliveryTime_ = HostClock::now();
}

void Playback::AddTo(std::span<MixedSample> mix) {
    lastDeliveryTime_ = HostClock::now();
    lastDelivery_ = std::ssize(mix);
    delivered_ += lastDelivery_;
    for (MixedSample& sample : mix) {
        // At rate 2 the step is 131072, so two inputs are consumed for each output; at rate 0.5 a
        // new input is taken on every second output.
        for (; phase_ >= kWholeStep; phase_ -= kWholeStep) before_ = std::exchange(after_, NextInput());
        sample.left += Between(before_.left, after_.left, phase_);
        sample.right += Between(before_.right, after_.right, phase_);
        phase_ += step_;
    }
}

StereoSample Playback::NextInput() {
    if (unread_.empty()) {
        if (inputLeft_ == 0) return {};
        const std::span<StereoSample> wanted =
            std::span(block_).first(std::min(std::ssize(block_), inputLeft_));
        unread_ = wanted.first(source_.Read(wanted));
        // A short read marks the end, so the source is not asked again and silence follows.
        inputLeft_ = unread_.size() < wanted.size() ? 0 : inputLeft_ - std::ssize(wanted);
        if (unread_.empty()) return {};
    }
    return std::exchange(unread_, unread_.subspan(1)).front();
}

std::optional<MediaTime> Playback::Heard() const {
    const MediaTime elapsed = (HostClock::now() - lastDeliveryTime_) / std::chrono::microseconds(1);
    if (elapsed > kStalled) return std::nullopt;
    // A device asks for a buffer as it begins to play the one before.
    const int64_t played = delivered_ - 2 * lastDelivery_ + kSampleCadence.IndexAt(elapsed);
    // With buffers of 1024, three deliveries and 10 ms elapsed, 3072 - 2048 + 441 = 1465 samples
    // have played. The clamp covers the first buffers, when the sum may be negative.
    const MediaTime duration = kSampleCadence.TimeOf(std::clamp<int64_t>(played, 0, delivered_));
    // Output time becomes source time: at rate 2, one second heard covers two seconds of the
    // source.
    return from_ + static_cast<MediaTime>(static_cast<double>(duration) * rate_);
}

}  // namespace platform
