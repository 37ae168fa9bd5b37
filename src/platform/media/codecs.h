// The door to FFmpeg, FluidSynth, libcdio and SDL. Together they pull in well over a hundred shared
// objects, so they live in a module (codecs/) that is loaded when the first medium is opened, or when
// the player asks at its start whether sound and video can be played.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/sources.h"

namespace platform {

// A MIDI channel message.
struct MidiMessage {
    uint8_t status = 0;
    uint8_t first = 0;
    uint8_t second = 0;
};

// A General MIDI instrument.
class Synthesizer {
public:
    virtual ~Synthesizer() = default;

    // Silence, and every channel as it is at power-on.
    virtual void Reset() = 0;
    virtual void Send(MidiMessage message) = 0;
    virtual void Render(std::span<StereoSample> samples) = 0;
};

// An audio CD as one long sound. Data tracks are silent.
class DiscSource : public SoundSource {
public:
    // The first sample of each track.
    virtual const std::vector<int64_t>& TrackStarts() const = 0;
};

// The host's sound device. For as long as it exists it asks for sound, from a thread of its own.
class Speaker {
public:
    using Feed = std::function<void(std::span<StereoSample>)>;

    virtual ~Speaker() = default;
};

// Each call gives none when there is no such stream, disc or device.
class Codecs {
public:
    virtual std::unique_ptr<SoundSource> OpenSound(const std::string& hostPath) const = 0;
    virtual std::unique_ptr<VideoSource> OpenVideo(const std::string& hostPath) const = 0;
    virtual std::unique_ptr<Synthesizer> OpenSynthesizer() const = 0;

    // A drive or a cue sheet; the host's first drive when the name is empty.
    virtual std::unique_ptr<DiscSource> OpenDisc(const std::string& hostPath) const = 0;
    virtual std::unique_ptr<Speaker> OpenSpeaker(Speaker::Feed feed) const = 0;

protected:
    ~Codecs() = default;
};

// None when the module or one of its libraries is missing.
const Codecs* LoadCodecs();

}  // namespace platform

// The module's only export.
extern "C" [[gnu::visibility("default")]] const platform::Codecs* PlatformCodecs();
