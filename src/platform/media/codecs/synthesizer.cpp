// General MIDI through FluidSynth.
#include <fluidsynth.h>
#include <unistd.h>

#include "platform/media/codecs/module.h"

namespace platform::codecs {
namespace {

// The first that exists is used.
constexpr const char* kBanks[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

// FluidSynth's own 0.2 leaves music far quieter than the wave sounds beside it.
constexpr double kGain = 0.5;

enum MessageKind : uint8_t {
    kNoteOff = 0x80,
    kNoteOn = 0x90,
    kKeyPressure = 0xA0,
    kController = 0xB0,
    kProgram = 0xC0,
    kChannelPressure = 0xD0,
    kPitchBend = 0xE0,
};

// Load must succeed before any other call, since the rest pass synth_ on without a check.
class FluidSynthesizer final : public Synthesizer {
public:
    bool Load(const char* bank) {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(settings_.get(), "synth.gain", kGain);
        // Keeps FluidSynth from pinning the samples in physical memory, which the system may
        // limit.
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        // The 1 makes the channels pick their presets anew from the bank just loaded.
        return synth_ && fluid_synth_sfload(synth_.get(), bank, 1) != FLUID_FAILED;
    }

    void Reset() override { fluid_synth_system_reset(synth_.get()); }

    void Send(MidiMessage message) override {
        fluid_synth_t* synth = synth_.get();
        const auto [status, first, second] = message;
        const int channel = status & 0x0F;
        // The low four bits are the channel and the high four the kind: 0x93 is a note-on for
        // channel 3. System messages, 0xF0 and up, match no case and are dropped.
        switch (status & 0xF0) {
            case kNoteOff: fluid_synth_noteoff(synth, channel, first); break;
            case kNoteOn: fluid_synth_noteon(synth, channel, first, second); break;
            case kKeyPressure: fluid_synth_key_pressure(synth, channel, first, second); break;
            case kController: fluid_synth_cc(synth, channel, first, second); break;
            case kProgram: fluid_synth_program_change(synth, channel, first); break;
            case kChannelPressure: fluid_synth_channel_pressure(synth, channel, first); break;
            // Two 7-bit halves, the low one first: 0 and 64 give 8192, the centre, where the pitch
            // is not bent.
            case kPitchBend: fluid_synth_pitch_bend(synth, channel, first | second << 7); break;
        }
    }

    void Render(std::span<StereoSample> samples) override {
        // Both sides go to the same buffer, the left from offset 0 and the right from offset 1,
        // each in steps of 2, which interleaves them as StereoSample has them.
        fluid_synth_write_s16(synth_.get(), static_cast<int>(samples.size()), samples.data(), 0, 2,
                              samples.data(), 1, 2);
    }

private:
    // Declared before synth_ and so destroyed after it, because the synthesizer uses its settings
    // until it is deleted.
    Owned<fluid_settings_t, delete_fluid_settings> settings_{new_fluid_settings()};
    Owned<fluid_synth_t, delete_fluid_synth> synth_;
};

}  // namespace

std::unique_ptr<Synthesizer> OpenSynthesizer() {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    // Left alone, the first settings object probes every sound system of the host.
    const char* noDrivers[] = {nullptr};
    // Has to precede the first FluidSynthesizer, whose settings_ member is made along with it.
    fluid_audio_driver_register(noDrivers);

    // A bank that cannot be read or loaded gives way to the next one.
    for (const char* bank : kBanks) {
        if (access(bank, R_OK) != 0) continue;
        auto synthesizer = std::make_unique<FluidSynthesizer>();
        if (synthesizer->Load(bank)) return synthesizer;
    }
    return nullptr;
}

}  // namespace platform::codecs
