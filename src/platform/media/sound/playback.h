// A stretch of a sound source on its way into the mix, at some rate.
#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "platform/media/sources.h"

namespace platform {

// Wide enough to add up any number of voices.
struct MixedSample {
    int32_t left = 0;
    int32_t right = 0;
};

class Playback {
public:
    Playback(SoundSource& source, MediaTime from, MediaTime to, double rate);

    // Adds the next samples to the mix; past the end, nothing.
    void AddTo(std::span<MixedSample> mix);

    // The place in the source that is being heard. Nothing when the output has stopped asking for more.
    std::optional<MediaTime> Heard() const;

private:
    using HostClock = std::chrono::steady_clock;

    StereoSample NextInput();

    SoundSource& source_;
    MediaTime from_;
    double rate_;

    std::array<StereoSample, 1024> block_;
    std::span<const StereoSample> unread_;
    int64_t inputLeft_;

    // The output lies between two input samples, `phase_` / 65536 of the way from one to the other.
    StereoSample before_;
    StereoSample after_;
    uint32_t phase_;
    uint32_t step_;

    int64_t delivered_ = 0;
    int64_t lastDelivery_ = 0;
    HostClock::time_point lastDeliveryTime_;
};

}  // namespace platform
