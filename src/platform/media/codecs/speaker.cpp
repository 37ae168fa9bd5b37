// The host's sound device through SDL, of which nothing else is started.
#include <SDL.h>
#include <dlfcn.h>

#include "platform/media/codecs/module.h"

namespace platform::codecs {
namespace {

// 23 ms: less than a frame of video, yet enough to ride out a busy machine.
constexpr Uint16 kBufferSamples = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// A machine without a sound card is no fault, but ALSA would write a screenful about it.
void SilenceAlsa() {
    using SetHandler = int(decltype(&IgnoreAlsaError));
    auto* setHandler = reinterpret_cast<SetHandler*>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

class SdlSpeaker final : public Speaker {
public:
    explicit SdlSpeaker(Feed feed) : feed_(std::move(feed)) {}
    ~SdlSpeaker() override {
        if (device_) SDL_CloseAudioDevice(device_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        SilenceAlsa();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started_) return false;
        const SDL_AudioSpec form{.freq = kSampleRate,
                                 .format = AUDIO_S16SYS,
                                 .channels = 2,
                                 .samples = kBufferSamples,
                                 .callback = &Fill,
                                 .userdata = this};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &form, nullptr, 0);
        if (device_) SDL_PauseAudioDevice(device_, 0);
        return device_ != 0;
    }

private:
    static void Fill(void* self, Uint8* bytes, int size) {
        static_cast<SdlSpeaker*>(self)->feed_(
            {reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
    }

    Feed feed_;
    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker(Speaker::Feed feed) {
    auto speaker = std::make_unique<SdlSpeaker>(std::move(feed));
    return speaker->Open() ? std::move(speaker) : nullptr;
}

}  // namespace platform::codecs
