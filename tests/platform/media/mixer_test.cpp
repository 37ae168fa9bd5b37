/*
 * Plays a computed ramp through the mixer and checks what comes out sample by sample. Slope gives
 * each sample a value that tells its index, so a lost, repeated or shifted sample shows. The first
 * test reads a recording, the second the file that SDL's driver writes, and the last runs with no
 * device at all.
 */
#include "platform/media/sound/mixer.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/media/graph/media_graph.h"
#include "platform/ui/headless/headless_display.h"
#include "support/files.h"

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// Sample n is (level + n, -level), for a fifth of a second.
class Slope final : public SoundSource {
public:
    static constexpr int64_t kSamples = kSampleRate / 5;

    explicit Slope(int16_t level) : level_(level) {}

    MediaTime Length() const override { return kSampleCadence.TimeOf(kSamples); }
    void Seek(int64_t sample) override { next_ = sample; }
    size_t Read(std::span<StereoSample> samples) override {
        // Near the end fewer samples than asked for are given, and at the end none. The position
        // must not pass kSamples, or the count would turn negative.
        samples = samples.first(std::min(std::ssize(samples), kSamples - next_));
        for (StereoSample& sample : samples)
            sample = {static_cast<int16_t>(level_ + next_++), static_cast<int16_t>(-level_)};
        return samples.size();
    }

private:
    int16_t level_;
    int64_t next_ = 0;
};

TEST(Mixer, VoicesAddUpAtTheirRatesAndClip) {
    HeadlessDisplay display;
    SoundRecording recording;
    Voice normal(std::make_shared<Slope>(20000)), fast(std::make_shared<Slope>(100)),
        loud(std::make_shared<Slope>(20000));
    normal.Play(0, kMediaSecond, 1);
    fast.Play(0, kMediaSecond, 2);
    Sleep(10);
    loud.Play(0, kMediaSecond, 1);
    Sleep(10);
    // 10 ms are 441 samples, so the third voice enters at index 441. At 439 the left side is 20000
    // + 439 from the first voice and 100 + 2 * 439 from the one at double rate, 21417 in all. At
    // 441 the sums are 41423 and -40100, which are held at the ends of the 16-bit range.
    EXPECT_THAT(
        std::span(recording.Samples()).subspan(439, 3),
        ElementsAre(StereoSample{21417, -20100}, StereoSample{21420, -20100}, StereoSample{32767, -32768}));
}

// On the host's clock, through SDL's driver that writes what it plays into a file.
TEST(Mixer, TheDevicePlaysOnWhileTheProgramIsBusy) {
    const TempFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "played").c_str(), 1);
    MediaGraph graph;
    graph.RenderSound(std::make_shared<Slope>(1000));
    graph.Run();
    std::this_thread::sleep_for(150ms);
    EXPECT_GT(graph.Position(), 0);
    graph.WaitForCompletion();
    const SoundRecording closesTheDevice;

    const std::vector<uint8_t> bytes = ReadHostFile(folder / "played");
    // The copy of the reader looks ahead without moving the original, so silent samples before the
    // sound are skipped and the first sounding one is still unread.
    ByteReader played(bytes);
    while (ByteReader(played).U32() == 0) played.U32();
    for (int n = 0; n < Slope::kSamples; ++n) {
        // Braces evaluate from left to right, so the left side is read before the right.
        ASSERT_EQ((StereoSample{played.I16(), played.I16()}),
                  (StereoSample{static_cast<int16_t>(1000 + n), -1000}));
    }
}

TEST(MixerDeathTest, WithoutADeviceASoundTakesItsTimeAndEnds) {
    // In a process of its own, since the mixer remembers that there is no device.
    const auto play = [] {
        setenv("SDL_AUDIODRIVER", "none-such", 1);
        MediaGraph graph;
        graph.RenderSound(std::make_shared<Slope>(1000));
        const Duration start = Now();
        graph.Run();
        graph.WaitForCompletion();
        // The ramp lasts a fifth of a second, so an end before 200 ms would mean that it was
        // dropped, not timed.
        return Now() - start >= 200ms && graph.TakeCompletion();
    };
    EXPECT_EXIT(_exit(play() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
