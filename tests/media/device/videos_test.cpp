/*
 * Opens sample clips over both roads and checks which frame shows, when sound begins and when the
 * end is reported. The clips carry their frame number in the picture, which is read back from a
 * page in memory or from a screenshot, while sound is timed in the recording. One video is held at
 * a time, and opening another closes it first. At normal speed a frame lasts 40 ms, so the waits
 * between calls decide which frame is due; several fall in the middle of a frame to keep clear of
 * its edges.
 */
#include "media/support/media_stage.h"

using platform::PlaceFlag;
using testing::ElementsAre, testing::FieldsAre;

namespace {

constexpr Size kClipSize{64, 48};
constexpr int kClipFrames = 100;  // of 40 ms

class Videos : public MediaOnRoad {
protected:
    // Also runs when nothing is open, with video still in its default state.
    void TearDown() override { mediaCloseAnim(video); }

    void OpenFile(const std::string& file, AnimOptions options = {}) {
        // Emptying video before the open means that a failed open leaves no closed handle behind
        // for TearDown to close again.
        mediaCloseAnim(std::exchange(video, {}));
        options.parent = window.Handle();
        options.style = platform::WindowStyle::Child;
        // The kind comes from the extension with its dot, such as .avi, so file must have one.
        const AnimKind kind = mediaGetAnimType(file.substr(file.rfind('.')));
        video = {mediaOpenAnim(file, kind, options), kind};
    }
    void Open(std::string_view clip, const AnimOptions& options = {}) {
        OpenFile(SampleMedia(clip), options);
    }

    // Captures a given frame at the clip's own size in the top left corner of the page, so the
    // number is looked for there.
    int Captured(int32_t frame) {
        mediaCaptureAnimFrame(video, frame, canvas);
        return FrameNumberOf(page, Rect::Of(kClipSize));
    }
    // Draws the current frame over the whole page, stretched from 64 by 48 to 160 by 100.
    int Drawn() {
        mediaUpdateAnim(video, canvas, page.Bounds());
        return FrameNumberOf(page, page.Bounds());
    }

    OpenAnim video;
    // Must stay declared before canvas, which draws on it.
    platform::Bitmap page = *platform::Bitmap::Create({160, 100});
    platform::Canvas canvas{page};
};
INSTANTIATE_TEST_SUITE_P(Both, Videos, testing::Values(Road::Reelbox, Road::Mci),
                         testing::PrintToStringParamName());

TEST_P(Videos, EverySeekIsExactInEveryFormat) {
    for (const char* clip :
         {"cinepak.avi", "video1.avi", "rle.mov", "mpeg1.mpg", "disc.dat", "bare.mpg", "gaps.avi"}) {
        SCOPED_TRACE(clip);
        Open(clip);
        EXPECT_EQ(video.handle >= 0xA000, GetParam() == Road::Reelbox);
        EXPECT_EQ(mediaGetAnimSize(video), kClipSize);
        EXPECT_EQ(mediaGetAnimLength(video), kClipFrames);
        for (int i = 0; i < kClipFrames; ++i) {
            // 59 and 100 share no factor, so the loop meets each frame once, in jumps both ways:
            // 99, 58, 17, 76 and so on.
            const int frame = (99 + i * 59) % kClipFrames;
            // In gaps.avi a picture stands for three frames: frame 58 shows 57, while the position
            // still reads 58.
            ASSERT_EQ(Captured(frame), clip == std::string_view("gaps.avi") ? frame / 3 * 3 : frame);
            ASSERT_EQ(mediaGetAnimCurPos(video), frame);
        }
    }
}

TEST_P(Videos, PicturesAndSoundStayTogether) {
    for (const char* clip : {"cinepak.avi", "video1.avi", "rle.mov", "mpeg1.mpg"}) {
        for (const int first : {1, 20}) {
            SCOPED_TRACE(clip + std::to_string(first));
            Open(clip);
            const size_t start = recording.Samples().size();
            mediaPlayAnim(video, {.from = first});
            // Half a frame, so that each later look falls in the middle of a frame's 40 ms.
            platform::Sleep(20);
            for (int frame = first; frame < 30; ++frame, platform::Sleep(40)) ASSERT_EQ(Drawn(), frame);
            // The sound turns loud 1000 ms into the clip: 960 ms after a start at frame 1, 200 ms
            // after a start at frame 20.
            EXPECT_NEAR(FirstLoudMillisecond(std::span(recording.Samples()).subspan(start)),
                        1000 - 40 * first, 5);
        }
    }
}

// A page's words hold nothing above their colour, whatever a converter leaves there.
TEST_P(Videos, AFrameReachesThePageInTheColoursOfTheFileAndInThePagesForm) {
    constexpr Size kSize{160, 120};
    constexpr int kFrame = 17;
    constexpr size_t kFrameBytes = size_t{kSize.width} * kSize.height * 3;
    const std::string clip = SampleMedia("clip.avi");  // 15-bit colour, which either decoder widens alike
    OpenFile(clip);
    mediaSeekAnim(video, kFrame);
    platform::Bitmap drawn = *platform::Bitmap::Create(kSize);
    platform::Canvas onDrawn(drawn);
    mediaUpdateAnim(video, onDrawn, drawn.Bounds());

    Bytes ours;
    AppendRgb(drawn, ours);
    const Bytes all = DecodedByFfmpeg(clip);
    ASSERT_GE(all.size(), (kFrame + 1) * kFrameBytes);
    // Frame 17 follows 17 decoded frames of 160 * 120 * 3 = 57600 bytes, so it starts at byte
    // 979200.
    EXPECT_TRUE(ours == Bytes(all.begin() + kFrame * kFrameBytes, all.begin() + (kFrame + 1) * kFrameBytes));
    int topBytesSet = 0;
    // The comparison above has three bytes a pixel and can't show the fourth, so the words
    // themselves are looked at.
    for (int32_t y = 0; y < kSize.height; ++y) {
        topBytesSet +=
            static_cast<int>(std::ranges::count_if(drawn.Words(y), [](uint32_t word) { return word >> 24; }));
    }
    EXPECT_EQ(topBytesSet, 0);
}

// At speed 50 a frame lasts 80 ms: the flag is still clear at 70 ms and set at 90, and frames 20
// to 30 take 800 ms. The sound, 200 ms after frame 20 at full speed, comes at 400.
TEST_P(Videos, OnThePageItFlagsNewFramesKeepsItsRateAndHoldsTheLast) {
    Open("video1.avi");
    int32_t flag = 0;
    mediaSetAnimWriteBackPtr(video, &flag);
    mediaPlayAnim(video, {.from = 20, .to = 30, .notify = window.Handle()}, 50);
    // Cleared after the start, so that what is seen later comes from a new frame and not from
    // starting.
    flag = 0;
    RunFor(70);
    EXPECT_EQ(flag, 0);
    RunFor(20);
    EXPECT_EQ(flag, 1);
    mediaSetAnimWriteBackPtr(video, nullptr);
    flag = 0;
    RunFor(2000);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Drawn(), 30);
    EXPECT_THAT(window.ends, ElementsAre(FieldsAre(video.handle, 1, 800)));
    EXPECT_NEAR(FirstLoudMillisecond(recording.Samples()), 400, 5);
    EXPECT_EQ(display.Screenshot(), *platform::Bitmap::Create({320, 240})) << "no window of its own shows";
    EXPECT_FALSE(platform::Alarm::NextDue()) << "an ended video costs nothing";
}

// The window is twice the clip's size and starts hidden. After 900 ms, 22 whole frames have passed
// since frame 1, which gives 23. The pause adds 1000 ms to the 98 * 40 = 3920 of the range, hence
// the end at 4920.
TEST_P(Videos, InItsOwnWindowItPlaysUnpumpedAndPassesClicksOn) {
    const Rect place{40, 30, 168, 126};
    const Rect onScreen = place.Moved(window.ClientToScreen({}));
    Open("mpeg1.mpg", {.rect = place, .ownWindow = true});
    mediaHideAnimWindow(video);
    mediaSetAnimMouseEnable(video, false);
    mediaSetAnimRect(video, Rect::Of(place.Extent()));
    mediaPlayAnim(video, {.from = 1, .to = 99, .notify = window.Handle()});
    platform::Sleep(100);
    EXPECT_EQ(display.Screenshot(), *platform::Bitmap::Create({320, 240}));

    mediaSetAnimWindowPos(video, place, PlaceFlag::KeepOrder);
    EXPECT_EQ(mediaGetAnimWindowRect(video), place);
    platform::Sleep(800);
    EXPECT_EQ(FrameNumberOf(display.Screenshot(), onScreen), 23);

    mediaPauseAnim(video);
    display.Click(onScreen.TopLeft() + Point{5, 6});
    RunFor(1000);
    // The click at 5, 6 in the video's window reaches the parent in the parent's own coordinates:
    // 40 + 5, 30 + 6.
    EXPECT_THAT(window.clicks, ElementsAre(Point{45, 36}));
    EXPECT_EQ(FrameNumberOf(display.Screenshot(), onScreen), 23);

    mediaResumeAnim(video);
    RunFor(4000);
    EXPECT_EQ(FrameNumberOf(display.Screenshot(), onScreen), 99);
    EXPECT_THAT(window.ends, ElementsAre(FieldsAre(video.handle, 1, 4920)));
    mediaCloseAnim(video);
    EXPECT_EQ(FrameNumberOf(display.Screenshot(), onScreen), 0);
}

TEST_P(Videos, EitherStreamCanBeLeftOut) {
    Open("cinepak.avi", {.noAudio = true});
    mediaPlayAnim(video, {.from = 30});
    RunFor(100);
    EXPECT_EQ(Drawn(), 32);
    EXPECT_EQ(FirstLoudMillisecond(recording.Samples()), -1);

    Open("cinepak.avi", {.noVideo = true, .ownWindow = true});
    mediaPlayAnim(video, {.from = 30, .to = 35, .notify = window.Handle()});
    RunFor(300);
    // Frame 30 lies beyond the point where the clip turns loud, so sound is heard as soon as play
    // starts, 100 ms into the test. Five frames later, at 300, comes the end.
    EXPECT_NEAR(FirstLoudMillisecond(recording.Samples()), 100, 2);
    EXPECT_THAT(window.ends, ElementsAre(FieldsAre(video.handle, 1, 300)));
    EXPECT_EQ(display.Screenshot(), *platform::Bitmap::Create({320, 240}));
}

TEST_P(Videos, OnlyRealVideosOpen) {
    const int32_t invalid = GetParam() == Road::Mci ? 296 : 275;
    const std::string playlist = "ffconcat version 1.0\nfile real.avi\n";
    // The file named in the playlist is real and playable, so the refusal must come from the
    // playlist itself.
    Write("real.avi", ReadHostFile(SampleMedia("video1.avi")));
    EXPECT_EQ(ErrorOf([&] { Open("missing.avi"); }), 275);
    EXPECT_EQ(ErrorOf([&] { OpenFile(Write("junk.avi", Bytes(999, 7))); }), invalid);
    EXPECT_EQ(ErrorOf([&] { OpenFile(Write("list.avi", platform::AsBytes(playlist))); }), invalid);
}

TEST_P(Videos, ADamagedVideoFailsToOpenOrPlaysToAnEnd) {
    for (const std::string clip : {"video1.avi", "rle.mov", "mpeg1.mpg"}) {
        const Bytes whole = ReadHostFile(SampleMedia(clip));
        for (uint32_t seed = 0; seed < 8; ++seed) {
            if (ErrorOf([&] { OpenFile(Write(clip, Damaged(whole, seed))); }) != 0) continue;
            // Messages from earlier seeds would otherwise be counted. The last five frames need 4
            // * 40 = 160 ms, well within the 400 allowed, and the max keeps a video of fewer than
            // five frames from starting below 0.
            window.ends.clear();
            mediaPlayAnim(video, {.from = std::max(mediaGetAnimLength(video) - 5, 0),
                                  .to = mediaGetAnimLength(video) - 1,
                                  .notify = window.Handle()});
            RunFor(400);
            EXPECT_EQ(window.ends.size(), 1u) << clip << seed;
        }
    }
}

}  // namespace
