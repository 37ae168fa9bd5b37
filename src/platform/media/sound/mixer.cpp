#include "platform/media/sound/mixer.h"

#include <cstdlib>
#include <mutex>

#include "platform/media/codecs.h"
#include "platform/media/sound/playback.h"
#include "platform/time/clock.h"

namespace platform {
namespace {

// The device is kept this long after the last sound, since the next often follows at once.
constexpr auto kSpeakerLinger = std::chrono::seconds(2);

int16_t Clipped(int32_t level) {
    return static_cast<int16_t>(std::clamp<int32_t>(level, INT16_MIN, INT16_MAX));
}

class Mixer {
public:
    // Never destroyed: voices may outlive main.
    static Mixer& Instance() {
        static Mixer& mixer = *new Mixer;
        return mixer;
    }

    void SetRecording(SoundRecording* recording) {
        speaker_.reset();
        recording_ = recording;
    }

    // Opens the sound device if that is the output. False when nothing would be heard.
    bool PrepareOutput() {
        if (recording_) return true;
        if (ClockIsVirtual() || speakerMissing_) return false;
        if (!speaker_) OpenSpeaker();
        return speaker_ != nullptr;
    }

    void Add(Playback& playback) {
        CatchUp();
        linger_.Cancel();
        const std::lock_guard lock(mutex_);
        playing_.push_back(&playback);
    }

    void Remove(Playback& playback) {
        CatchUp();
        const std::lock_guard lock(mutex_);
        std::erase(playing_, &playback);
        if (playing_.empty() && speaker_) linger_.Set(Now() + kSpeakerLinger);
    }

    std::optional<MediaTime> Heard(const Playback& playback) {
        const std::lock_guard lock(mutex_);
        return speaker_ ? playback.Heard() : std::nullopt;
    }

    // Called from the device's thread, or by the recording.
    void Mix(std::span<StereoSample> output) {
        const std::lock_guard lock(mutex_);
        sum_.assign(output.size(), {});
        for (Playback* playback : playing_) playback->AddTo(sum_);
        std::ranges::transform(sum_, output.begin(), [](MixedSample sum) {
            return StereoSample{Clipped(sum.left), Clipped(sum.right)};
        });
    }

private:
    // A recording is mixed lazily, so it must be brought up to the clock before the mix changes.
    void CatchUp() {
        if (recording_) recording_->Samples();
    }

    void OpenSpeaker() {
        const Codecs* codecs = LoadCodecs();
        if (codecs) speaker_ = codecs->OpenSpeaker([this](std::span<StereoSample> output) { Mix(output); });
        speakerMissing_ = !speaker_;
        // The device's thread must end before the libraries that it runs in are taken down.
        [[maybe_unused]] static const int once = std::atexit([] { Instance().speaker_.reset(); });
    }

    std::mutex mutex_;  // guards the next two, and the playbacks themselves
    std::vector<Playback*> playing_;
    std::vector<MixedSample> sum_;

    SoundRecording* recording_ = nullptr;
    std::unique_ptr<Speaker> speaker_;
    bool speakerMissing_ = false;
    Alarm linger_{[this] { speaker_.reset(); }};
};

}  // namespace

Voice::Voice(std::shared_ptr<SoundSource> source) : source_(std::move(source)) {}

Voice::~Voice() {
    Stop();
}

void Voice::Play(MediaTime from, MediaTime to, double rate) {
    Stop();
    if (!Mixer::Instance().PrepareOutput()) return;
    playback_ = std::make_unique<Playback>(*source_, from, to, rate);
    Mixer::Instance().Add(*playback_);
}

void Voice::Stop() {
    if (playback_) Mixer::Instance().Remove(*playback_);
    playback_.reset();
}

std::optional<MediaTime> Voice::Heard() const {
    return playback_ ? Mixer::Instance().Heard(*playback_) : std::nullopt;
}

SoundRecording::SoundRecording() : start_(Now().count()) {
    Mixer::Instance().SetRecording(this);
}

SoundRecording::~SoundRecording() {
    Mixer::Instance().SetRecording(nullptr);
}

const std::vector<StereoSample>& SoundRecording::Samples() {
    const size_t mixed = samples_.size();
    samples_.resize(std::max<int64_t>(kSampleCadence.IndexAt(Now().count() - start_), std::ssize(samples_)));
    Mixer::Instance().Mix(std::span(samples_).subspan(mixed));
    return samples_;
}

}  // namespace platform
