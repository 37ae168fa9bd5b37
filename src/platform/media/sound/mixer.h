// The one mixer. It has three outputs, of which at most one is in use:
//   - the host's sound device, fed from that device's thread, so that sound goes on whatever the program
//   does;
//   - a SoundRecording, which follows the clock, also a virtual one;
//   - none: then nothing is decoded, and whoever plays keeps time by the clock alone.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/live_count.h"
#include "platform/media/sources.h"

namespace platform {

class Playback;

// One sound in the mix.
class Voice {
public:
    explicit Voice(std::shared_ptr<SoundSource> source);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // A rate other than 1 changes the pitch too.
    void Play(MediaTime from, MediaTime to, double rate);
    void Stop();

    // What the sound device is playing now; it counts on past the end. Nothing without a working device.
    std::optional<MediaTime> Heard() const;

private:
    std::shared_ptr<SoundSource> source_;
    std::unique_ptr<Playback> playback_;
    LiveCount<Voice> counted_;
};

// For as long as it lives, voices that start are mixed into it in place of the sound device.
class SoundRecording {
public:
    SoundRecording();
    ~SoundRecording();
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

    // Everything from its start until now, silence included.
    const std::vector<StereoSample>& Samples();

private:
    MediaTime start_;
    std::vector<StereoSample> samples_;
};

}  // namespace platform
