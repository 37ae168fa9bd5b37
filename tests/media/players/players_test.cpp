/*
 * Plays FLC and GIF animations through the media calls and checks which frame shows, when it does,
 * and what the window hears. Tests open their animations through the fixture, which remembers them
 * and closes them at the end. Most let time pass with RunFor, which pumps messages and idles the
 * media layer. Results are read from the frame's own pixels and from the ends and changes that the
 * window has noted. Those ends are timed from the window's creation, so most tests start playing
 * at once.
 */
#include "media/players/players.h"

#include "media/support/media_stage.h"
#include "support/gif_reference.h"
#include "support/png.h"

using namespace sample_media;
using platform::Color;
using testing::AllOf, testing::ElementsAre, testing::FieldsAre, testing::Ge, testing::Le;

namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

// The 40 ms leave room for the steps of up to 20 ms in which RunFor idles: an end due at 600 may
// be noted from 600 to 640, but not earlier.
auto EndOf(OpenAnim anim, uint32_t time, int32_t code = platform::MCI_NOTIFY_SUCCESSFUL) {
    return FieldsAre(anim.handle, code, AllOf(Ge(time), Le(time + 40)));
}

// A blue dot on red that moves a pixel to the right in each of five frames.
FlcAnimation MovingDot() {
    std::vector<Bytes> pictures(5, Bytes(8 * 2));
    // A picture is one byte a pixel, row by row, so position `frame` is that column of the top
    // row; the second row stays red.
    for (size_t frame = 0; frame < pictures.size(); ++frame) pictures[frame][frame] = 1;
    return FlcOfPictures({8, 2}, platform::Palette{kRed, kBlue}, pictures);
}

class Players : public MediaStage {
protected:
    // Runs while the display and the window still exist. A test may have closed some of these
    // itself, so closing a handle a second time has to be harmless.
    void TearDown() override {
        for (OpenAnim anim : opened_) mediaCloseAnim(anim);
    }
    OpenAnim Open(const std::string& file, AnimKind kind, const AnimOptions& options = {}) {
        // The open is evaluated before the list grows, so one that throws leaves nothing behind to
        // close.
        return opened_.emplace_back(OpenAnim{mediaOpenAnim(file, kind, options), kind});
    }
    OpenAnim OpenFlc(const FlcAnimation& animation = MovingDot(), const AnimOptions& options = {}) {
        // The count of animations opened so far names the file, so an animation still open never
        // has its file overwritten by the next.
        return Open(Write(std::to_string(opened_.size()) + ".flc", animation.Encode()), AnimKind::Flc,
                    options);
    }
    // The dot's column, as it lies in the top row; 16, the number of pixels, if there is no dot.
    // Needs an 8-bit frame.
    static int DotOf(OpenAnim anim) {
        const Bytes pixels = IndicesOf(mediaGetAnimDIBs(anim).frame);
        return std::ranges::find(pixels, 1) - pixels.begin();
    }

private:
    std::vector<OpenAnim> opened_;
};

TEST_F(Players, AnFlcPlaysThroughItsRingFrameAndEndsOnce) {
    const OpenAnim anim = OpenFlc();
    EXPECT_EQ(anim.handle, 0x8000);
    // Five pictures and the ring frame, which leads back to the first.
    EXPECT_EQ(mediaGetAnimLength(anim), 6);
    mediaPlayAnim(anim, {.notify = window.Handle()});
    RunFor(50);
    // Samples fall in the middle of each frame's 100 ms, at 50, 150 and so on up to 550, so small
    // delays don't matter. The last 0 is the ring frame.
    for (const int dot : {0, 1, 2, 3, 4, 0}) {
        EXPECT_EQ(DotOf(anim), dot);
        RunFor(100);
    }
    RunFor(500);
    EXPECT_THAT(window.ends, ElementsAre(EndOf(anim, 600)));
}

TEST_F(Players, AnFlcKeepsToItsRangeAndSpeedAndAnnouncesStretchedChanges) {
    const OpenAnim anim = OpenFlc();
    mediaSetAnimRect(anim, {100, 50, 180, 70});
    // Half speed makes 200 ms of each 100, so frames 1, 2 and 3 end at 600.
    mediaPlayAnim(anim, {.from = 1, .to = 3, .notify = window.Handle()}, 50);
    EXPECT_EQ(DotOf(anim), 1);
    RunFor(1000);
    EXPECT_EQ(DotOf(anim), 3);
    EXPECT_THAT(window.ends, ElementsAre(EndOf(anim, 600)));
    EXPECT_EQ(window.changes.front(), (Rect{100, 50, 182, 72}));
    // The picture is stretched tenfold. From frame 2 to 3 the dot leaves column 2 for column 3,
    // which is 120 to 140 across and 50 to 60 down; the announced area reaches two pixels further
    // right and down.
    EXPECT_EQ(window.changes.back(), (Rect{120, 50, 142, 62}));
}

TEST_F(Players, APauseIsNoLatenessAndAStallIsCaughtUp) {
    const OpenAnim paused = OpenFlc(), stalled = OpenFlc();
    mediaPlayAnim(paused, {.notify = window.Handle()});
    mediaPlayAnim(stalled, {.notify = window.Handle()});
    mediaPauseAnim(paused);
    // Time passes here without RunFor's idling. With the 60 ms below, the stalled animation is 370
    // ms into its play, within frame 3, while the paused one has used up only 60 ms of its first
    // frame.
    platform::Sleep(310);
    mediaResumeAnim(paused);
    RunFor(60);
    EXPECT_EQ(DotOf(paused), 0);
    EXPECT_EQ(DotOf(stalled), 3);
}

TEST_F(Players, WaitingSleepsUntilTheLastFrame) {
    const uint32_t start = platform::TickCount();
    const OpenAnim flc = OpenFlc();
    mediaPlayAnim(flc, {.to = 4, .wait = true});
    EXPECT_EQ(DotOf(flc), 4);
    // Waiting ends as frame 4 appears, after four steps of 100 ms, and doesn't sit out that
    // frame's own time.
    EXPECT_NEAR(platform::TickCount() - start, 400, 5);
    mediaPlayAnim(Open(SampleMedia("life.gif"), AnimKind::Gif), {.wait = true});
    EXPECT_NEAR(platform::TickCount() - start, 2400, 5);
}

TEST_F(Players, NewColoursAloneChangeTheWholeFrame) {
    FlcAnimation animation = MovingDot();
    // This frame carries a palette and no pixels, so no changed area could be derived from its
    // picture.
    animation.frames[3] = {FlcColors(platform::Palette{kBlue})};
    mediaPlayAnim(OpenFlc(animation), {.notify = window.Handle()});
    RunFor(250);
    // Frame 3 is due at 300, so forgetting the changes at 250 leaves just its own to be seen by
    // 350.
    window.changes.clear();
    RunFor(100);
    EXPECT_THAT(window.changes, ElementsAre(Rect{0, 0, 10, 4}));
}

TEST_F(Players, DamageAndAZeroDelayEndThePlay) {
    FlcAnimation damaged = MovingDot(), hasty = MovingDot();
    damaged.frames[2] = {sample_media::FlcChunk(99, {})};
    hasty.speed = 0;
    const OpenAnim first = OpenFlc(hasty), second = OpenFlc(damaged);
    mediaPlayAnim(first, {.notify = window.Handle()});
    mediaPlayAnim(second, {.notify = window.Handle()});
    RunFor(1000);
    // The damaged frame 2 is due at 200, and the play fails there. The hasty one still needs at
    // least 84 ms for its six frames, so a zero delay doesn't run them all at once.
    EXPECT_THAT(window.ends, ElementsAre(EndOf(first, 84), EndOf(second, 200, platform::MCI_NOTIFY_FAILURE)));
}

TEST_F(Players, AnAnimationMayBeClosedByWhoeverHearsOfItsFrame) {
    const OpenAnim anim = OpenFlc();
    mediaPlayAnim(anim, {.notify = window.Handle()});
    // Closes the animation from inside its own change message. The player must not touch it
    // afterwards: the second that follows would be enough for the whole play, yet brings no end.
    window.onChange = [&] { EXPECT_TRUE(mediaCloseAnim(anim)); };
    RunFor(1000);
    EXPECT_EQ(window.changes.size(), 2u);
    EXPECT_TRUE(window.ends.empty());
}

TEST_F(Players, TheNamedColourLetsThePageThrough) {
    constexpr Color kPage{10, 200, 30};
    platform::Bitmap page = *platform::Bitmap::Create({400, 240});
    platform::Canvas canvas(page);
    canvas.FillRect(page.Bounds(), kPage);

    const OpenAnim dot = OpenFlc(MovingDot(), {.transparent = kRed});
    mediaSetAnimRect(dot, {4, 4, 12, 6});
    mediaUpdateAnim(dot, canvas, page.Bounds());
    EXPECT_EQ(page.Pixel({4, 4}), kPage) << "nothing shows before the first palette";
    mediaSeekAnim(dot, 2);
    // The dot of frame 2 lies at 4 + 2 = 6, and an area's right edge is exclusive, so this one
    // just misses it.
    mediaUpdateAnim(dot, canvas, {0, 0, 6, 6});
    EXPECT_EQ(page.Pixel({6, 4}), kPage) << "outside the part wanted";
    mediaUpdateAnim(dot, canvas, {5, 0, 20, 20});
    EXPECT_EQ(page.Pixel({6, 4}), kBlue);
    EXPECT_EQ(page.Pixel({7, 4}), kPage);

    const OpenAnim ball = Open(SampleMedia("ball.flc"), AnimKind::Flc, {.transparent = Color(255, 0, 255)});
    mediaSetAnimRect(ball, Rect::At({20, 0}, {192, 240}));
    mediaCaptureAnimFrame(ball, 5, canvas);

    const OpenAnim plain = Open(SampleMedia("life.gif"), AnimKind::Gif);
    mediaSeekAnim(plain, 1);
    const platform::ImageView cells = mediaGetAnimDIBs(plain).frame;
    // The most common colour serves as the key for a second copy of the file, so the unkeyed frame
    // tells which pixels must show the page.
    const Color background = mediaGetAnimCommonColor(plain);
    const OpenAnim keyed = Open(SampleMedia("life.gif"), AnimKind::Gif, {.transparent = background});
    mediaSetAnimRect(keyed, Rect::At({260, 60}, cells.Extent()));
    mediaCaptureAnimFrame(keyed, 1, canvas);
    for (int x = 0; x < cells.Extent().width; ++x) {
        const Color cell = cells.Pixel({x, 9});
        ASSERT_EQ(page.Pixel({260 + x, 69}), cell == background ? kPage : cell);
    }

    // Images with colour tables of their own, whose frame has turned to true colour.
    const GifReference tables = GifReference::Load("disposals");
    const Color key(0xE0, 0x30, 0x20);
    const OpenAnim colored = Open(Write("tables.gif", tables.gif), AnimKind::Gif, {.transparent = key});
    mediaSetAnimRect(colored, Rect::At({300, 200}, tables.size));
    // Waiting leaves the last frame in place, which is the one compared below.
    mediaPlayAnim(colored, {.wait = true});
    mediaUpdateAnim(colored, canvas, page.Bounds());
    for (int32_t y = 0; y < tables.size.height; ++y) {
        for (int32_t x = 0; x < tables.size.width; ++x) {
            const Color expected = tables.At(tables.frames.size() - 1, {x, y});
            ASSERT_EQ(page.Pixel({300 + x, 200 + y}), expected == key ? kPage : expected) << x << "," << y;
        }
    }
    SaveSheet("animations", page.Width(), page.Height(), {page.Words(0).data(), page.Bytes().size() / 4});
}

TEST_F(Players, AnOwnWindowShowsTheFramesInsteadOfAnnouncingThem) {
    const OpenAnim anim = OpenFlc(
        MovingDot(), {.parent = window.Handle(), .style = platform::WindowStyle::Child, .ownWindow = true});
    // The empty size is ignored because of KeepSize; the window keeps the picture's 8 by 2.
    mediaSetAnimWindowPos(anim, Rect::At({30, 40}, {}),
                          {platform::PlaceFlag::KeepSize, platform::PlaceFlag::Show});
    EXPECT_EQ(mediaGetAnimWindowRect(anim), (Rect{30, 40, 38, 42}));
    mediaPlayAnim(anim, {.notify = window.Handle()});
    RunFor(250);
    EXPECT_EQ(display.ScreenPixel(window.ClientToScreen({32, 40})), kBlue);
    EXPECT_EQ(display.ScreenPixel(window.ClientToScreen({31, 40})), kRed);
    // Three frames have been shown by now, but they were drawn into the own window.
    EXPECT_EQ(window.changes.size(), 1u);

    const platform::WindowHandle own = mediaGetAnimDestWindow(anim);
    mediaCloseAnim(anim);
    EXPECT_FALSE(platform::Window::FromHandle(own));
}

TEST_F(Players, AGifPlaysWholeWhateverIsAskedAndCatchesUpFourFramesAtATime) {
    const OpenAnim anim = Open(SampleMedia("life.gif"), AnimKind::Gif);
    EXPECT_EQ(anim.handle, 0x9000);
    mediaPlayAnim(anim, {.from = 5, .to = 6, .notify = window.Handle()});
    EXPECT_EQ(mediaGetAnimLength(anim), 1);
    RunFor(3000);
    EXPECT_THAT(window.ends, ElementsAre(EndOf(anim, 2000)));
    EXPECT_EQ(window.changes.size(), 20u);

    mediaPlayAnim(anim, {.notify = window.Handle()});
    // Nothing idles for five seconds, so the whole play is overdue. The loop then calls the GIF
    // player directly to count the calls it takes to catch up; the limit of 100 keeps a play that
    // never ends from hanging the test.
    platform::Sleep(5000);
    int steps = 0;
    for (int32_t mode = MCI_MODE_PLAY; mode == MCI_MODE_PLAY && steps < 100; ++steps) {
        OnGifIdle();
        mciGifStatus(0, MCI_STATUS_MODE, &mode);
    }
    EXPECT_EQ(steps, 6);
}

// Stopping is only exported; it rewinds, and the players' steps pass the animation by from then on.
TEST_F(Players, StoppingGoesBackToTheFirstFrameAndStays) {
    const OpenAnim flc = OpenFlc(), gif = Open(SampleMedia("life.gif"), AnimKind::Gif);
    mediaPlayAnim(flc, {.notify = window.Handle()});
    mediaPlayAnim(gif, {.notify = window.Handle()});
    // A copy of the bytes, still good for comparing once the play has moved on.
    const Bytes firstImage = IndicesOf(mediaGetAnimDIBs(gif).frame);
    RunFor(250);
    ASSERT_EQ(DotOf(flc), 2);
    ASSERT_NE(IndicesOf(mediaGetAnimDIBs(gif).frame), firstImage);
    // The mci functions count from 0 within their kind, so the first handle of the kind is taken
    // off.
    EXPECT_EQ(mciFlcStop(flc.handle - kFirstFlcHandle), 0);
    EXPECT_EQ(mciGifStop(gif.handle - kFirstGifHandle), 0);
    RunFor(1000);
    EXPECT_EQ(DotOf(flc), 0);
    EXPECT_EQ(mediaGetAnimCurPos(flc), 1);
    EXPECT_EQ(IndicesOf(mediaGetAnimDIBs(gif).frame), firstImage);
    int32_t mode = 0;
    for (const auto status : {mciFlcStatus, mciGifStatus}) {
        EXPECT_EQ(status(0, MCI_STATUS_MODE, &mode), 0);
        EXPECT_EQ(mode, MCI_MODE_STOP);
    }
    EXPECT_TRUE(window.ends.empty());
    EXPECT_EQ(mciFlcStop(19), 257);
}

TEST_F(Players, FailuresHaveTheirNumbers) {
    const OpenAnim anim = OpenFlc();
    EXPECT_EQ(ErrorOf([&] { Open("missing.flc", AnimKind::Flc); }), 275);
    EXPECT_EQ(ErrorOf([&] { Open("missing.gif", AnimKind::Gif); }), 275);
    EXPECT_EQ(ErrorOf([&] { Open(SampleMedia("ball.flc"), AnimKind::Gif); }), 296);
    EXPECT_EQ(ErrorOf([&] { Open(SampleMedia("ball.flc"), AnimKind::None); }), 281);
    EXPECT_EQ(ErrorOf([&] { mediaPlayAnim(anim, {.from = 7}); }), 282);
    // With six frames, a play may start from 6 but a seek may not go there.
    EXPECT_EQ(ErrorOf([&] { mediaPlayAnim(anim, {.from = 6}); }), 0);
    EXPECT_EQ(ErrorOf([&] { mediaSeekAnim(anim, 6); }), 282);
    EXPECT_EQ(ErrorOf([&] { mediaSeekAnim(anim, 1, platform::MciFlag::Wait); }), 261);
    EXPECT_EQ(ErrorOf([&] { mediaSetAnimDestWindow(anim, {}, true, ""); }), 346);
    EXPECT_EQ(ErrorOf([&] { mediaPauseAnim({kNoMedia, AnimKind::Flc}); }), 257);
    // With the one above this makes twenty open at once, the most allowed; the failed opens took
    // no place.
    for (int i = 1; i < 20; ++i) OpenFlc();
    EXPECT_EQ(ErrorOf([&] { OpenFlc(); }), 276);
}

}  // namespace
