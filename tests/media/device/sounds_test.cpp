/*
 * Plays generated waves, songs and a disc image through the sound functions and compares the
 * result with what went in. A ramp of samples is written to a file, played over one of two roads,
 * and read back from a recording that runs from the start of the test and holds silence as zeros.
 * Sound positions and ranges are in tenths of a second, disc ranges in track numbers, and end
 * messages carry milliseconds since the test began. The order and length of the waits therefore
 * fix which tenths of the recording hold which sound.
 */
#include "media/support/media_stage.h"
#include "platform/resources/resource_library.h"

using namespace sample_media;
using platform::StereoSample;
using testing::ElementsAre, testing::FieldsAre;

namespace {

constexpr size_t kTenth = platform::kSampleRate / 10;

// No two samples near each other are alike, so that one too many or too few shows.
Samples Ramp(size_t count, int16_t right = 0) {
    Samples samples(count);
    // The modulus keeps the left channel within int16_t, and equal values lie 30011 samples apart.
    // The constant right channel tells one disc track from another.
    for (size_t i = 0; i < count; ++i) samples[i] = {static_cast<int16_t>(i % 30011), right};
    return samples;
}

// Copies the tenths from firstTenth up to but not including endTenth; samples must be at least
// endTenth tenths long.
Samples Part(const Samples& samples, size_t firstTenth, size_t endTenth) {
    return {samples.begin() + firstTenth * kTenth, samples.begin() + endTenth * kTenth};
}

class Sounds : public MediaOnRoad {
protected:
    Samples Heard(size_t firstTenth, size_t endTenth) {
        return Part(recording.Samples(), firstTenth, endTenth);
    }

    // Must stay declared before wave, whose initializer encodes it.
    const Samples ramp = Ramp(25 * kTenth);
    const std::string wave = Write("ramp.WAV", EncodeWave(ramp));
};
INSTANTIATE_TEST_SUITE_P(Both, Sounds, testing::Values(Road::Reelbox, Road::Mci),
                         testing::PrintToStringParamName());

// The first 700 ms pass in one sleep, yet the position reaches 13 + 7 = 20. The range ends at 1000
// ms, and RunFor returns at 1200, so tenths 10 and 11 must be silent and the second play starts at
// tenth 12.
TEST_P(Sounds, AWavePlaysItsRangeSampleForSampleWhileNobodyPumps) {
    EXPECT_EQ(mediaGetSoundLength(wave), 25);
    const MediaHandle sound = mediaOpenSound(wave);
    EXPECT_EQ(sound >= 0xB000, GetParam() == Road::Reelbox);
    mediaPlaySoundId(sound, {.from = 13, .to = 23, .notify = window.Handle()});
    platform::Sleep(700);
    EXPECT_EQ(mediaGetSoundPos(sound), 20);
    RunFor(500);
    EXPECT_THAT(window.ends, ElementsAre(FieldsAre(sound, 1, 1000)));
    EXPECT_TRUE(Heard(0, 10) == Part(ramp, 13, 23));
    EXPECT_TRUE(Heard(10, 12) == Samples(2 * kTenth));

    mediaPlaySoundId(sound, {.from = 0, .to = 2, .notify = window.Handle()});
    RunFor(300);
    EXPECT_TRUE(Heard(12, 14) == Part(ramp, 0, 2));
    EXPECT_EQ(window.ends.size(), 2u);
    mediaCloseSound(sound);
}

// The recording shows each step: ramp for tenths 0 and 1, silence for the 5 s of the pause, ramp
// tenth 2 after resuming, ramp tenth 22 after the seek, and silence once closed. The sound never
// reaches its end, so no end message may come.
TEST_P(Sounds, PauseSeekAndCloseTakeEffectAtOnce) {
    const MediaHandle sound = mediaPlaySoundFile(wave, {.notify = window.Handle()});
    RunFor(200);
    mediaPauseSound(sound);
    RunFor(5000);
    mediaResumeSound(sound);
    RunFor(100);
    mediaSeekSound(sound, 22);
    mediaResumeSound(sound);
    RunFor(100);
    mediaCloseSound(sound);
    RunFor(1000);
    EXPECT_TRUE(Heard(2, 52) == Samples(50 * kTenth));
    EXPECT_TRUE(Heard(52, 53) == Part(ramp, 2, 3));
    EXPECT_TRUE(Heard(53, 54) == Part(ramp, 22, 23));
    EXPECT_TRUE(Heard(54, 64) == Samples(10 * kTenth));
    EXPECT_TRUE(window.ends.empty());
}

TEST_P(Sounds, WaitingReturnsAtTheEnd) {
    mediaCloseSound(mediaPlaySound(wave, {.wait = true}));
    // Comparing the whole recording shows that the wait ends on the last sample, neither earlier
    // nor later.
    EXPECT_TRUE(recording.Samples() == ramp);
}

TEST_P(Sounds, CompressedWavesAndSongsPlayOnTime) {
    const Bytes song = EncodeMidi(std::vector<Note>{{0, 1000}, {60, 1000}});
    for (const std::string& file : {SampleMedia("ms.wav"), SampleMedia("ima.wav"), SampleMedia("u8.wav"),
                                    Write("a.mid", song), Write("a.rmi", WrapMidiInRiff(song))}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(mediaGetSoundLength(file), 20);
        const size_t start = recording.Samples().size();
        mediaCloseSound(mediaPlaySound(file, {.from = 7, .wait = true}));
        // Each file turns loud 1000 ms in, so starting at tenth 7 leaves 300 ms. The recording
        // keeps growing through the loop, hence the count from start.
        EXPECT_NEAR(FirstLoudMillisecond(std::span(recording.Samples()).subspan(start), 500), 300, 10);
    }
}

TEST_P(Sounds, ACdPlaysWholeTracksBesideOtherSounds) {
    const Samples tracks[] = {Ramp(2 * kTenth, 1), Ramp(4 * kTenth, 2), Ramp(2 * kTenth, 3)};
    const DiscImage image = EncodeDisc(tracks, "disc.bin");
    Write("disc.bin", image.sectors);
    setenv("STAGERUN_CD", (folder / "none.cue").c_str(), 1);
    EXPECT_EQ(ErrorOf(mediaOpenCD), platform::MCIERR_HARDWARE);
    setenv("STAGERUN_CD", Write("disc.cue", platform::AsBytes(image.cueSheet)).c_str(), 1);

    const MediaHandle cd = mediaOpenPlayCD({.from = 2, .to = 3, .notify = window.Handle()});
    RunFor(400);
    mediaPauseSound(cd);
    // The position counts from the start of the disc: 2 tenths of track 1 plus the 4 played of
    // track 2.
    EXPECT_EQ(mediaGetSoundPos(cd), 6);
    RunFor(100);
    mediaResumeSound(cd);
    RunFor(300);
    EXPECT_TRUE(Heard(0, 4) == tracks[1]);
    EXPECT_TRUE(Heard(5, 7) == tracks[2]);
    EXPECT_THAT(window.ends, ElementsAre(FieldsAre(cd, 1, 700)));

    mediaPlayCD(cd, {.from = 1, .to = 1});
    mediaCloseSound(mediaPlaySound(wave, {.to = 3, .wait = true}));
    // Sounds are added together: sample 1000 is (1000, 1) on the disc and (1000, 0) in the wave.
    // Track 1 lasts two tenths, so from tenth 10 the wave is alone.
    EXPECT_EQ(Heard(8, 9)[1000], (StereoSample{2000, 1}));
    EXPECT_TRUE(Heard(10, 11) == Part(ramp, 2, 3));
    EXPECT_EQ(ErrorOf([&] { mediaPlayCD(cd, {.from = 9}); }), platform::MCIERR_OUTOFRANGE);
}

TEST_P(Sounds, FailuresHaveTheirNumbersAndLeaveNothingOpen) {
    const bool mci = GetParam() == Road::Mci;
    const std::string junk = Write("junk.wav", Bytes(100, 7));
    // Repeated so that anything a failed open left behind would pile up; each round must still
    // give the same numbers.
    for (int i = 0; i < 70; ++i) {
        ASSERT_EQ(ErrorOf([&] { mediaOpenSound("missing.wav"); }), 275);
        ASSERT_EQ(ErrorOf([&] { mediaPlaySound(junk, {}); }), mci ? 296 : 276);
    }
    EXPECT_EQ(ErrorOf([&] { mediaOpenSound(".wav"); }), mci ? 281 : 275);
    EXPECT_EQ(ErrorOf([&] { mediaPlaySoundId(kNoMedia, {}); }), 257);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(mediaGetSoundLength(junk), 0); }), mci ? 296 : 0);

    const MediaHandle sound = mediaOpenSound(wave);
    if (mci) {
        EXPECT_EQ(ErrorOf([&] { mediaPlaySoundId(sound, {.from = 26}); }), 282);
        EXPECT_EQ(ErrorOf([&] { mediaPauseSound(sound); }), 257) << "the failure has closed it";
    }
    mediaCloseSound(sound);
}

TEST_F(MediaStage, AnErrorIsShownWithItsText) {
    // The text is checked for English words, so the locale and the resource library are set before
    // the error is reported.
    setenv("LC_ALL", "C", 1);
    ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
    MciEXPECTION(275).Report();
    ASSERT_EQ(display.messageBoxes.size(), 1u);
    EXPECT_EQ(display.messageBoxes[0].caption, "Media error");
    EXPECT_THAT(display.messageBoxes[0].text, testing::HasSubstr("cannot be found"));
}

}  // namespace
