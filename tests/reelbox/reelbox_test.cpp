/*
 * Drives the reelbox calls as a client would, by numeric handles and result codes, with 0 for
 * success. An open call stores its handle in the fixture, and the later calls of a test pass it
 * back. The tests cover the limits on open media, frames with and without the registered renderer,
 * completion events, a window that cannot be shown, and a program folder without the codec module.
 */
#include "reelbox/reelbox.h"

#include <cstdlib>

#include "media/support/media_stage.h"
#include "platform/files/path.h"
#include "platform/media/mci/mci_codes.h"

namespace {

class Reelbox : public MediaStage {
protected:
    int32_t OpenVideo(bool useRenderer) {
        return AMOpenAnim(SampleMedia("video1.avi").c_str(), 0, 0, window.Handle(), nullptr, 0, useRenderer,
                          &handle);
    }

    // Overwritten by every open that is given its address, and set to 0xFFFF when AMOpenAnim finds
    // no free slot. A test that needs an earlier handle has to keep its own copy.
    int32_t handle = 0;
};

TEST_F(Reelbox, HasEightSlotsOfEachKind) {
    const std::string chime = SampleMedia("chime.wav");
    for (int slot = 0; slot < 8; ++slot) {
        ASSERT_EQ(OpenVideo(false), 0);
        EXPECT_EQ(handle, 0xA000 + slot);
        ASSERT_EQ(AMOpenSound(chime.c_str(), &handle), 0);
        EXPECT_EQ(handle, 0xB000 + slot);
    }
    EXPECT_EQ(OpenVideo(false), -1);
    EXPECT_EQ(handle, 0xFFFF);
    EXPECT_EQ(AMOpenSound(chime.c_str(), &handle), -1);
    // With all eight sound slots taken, this call answers -276 where AMOpenSound answers -1.
    EXPECT_EQ(ReelboxSound({}, chime.c_str(), 0, 0, 0, 0, &handle), -276);

    EXPECT_EQ(AMCloseAnim(0xA003), 0);
    // In turn: a slot just closed, a number past the eighth slot, an open sound, and no handle at
    // all. The two kinds do not accept each other's handles.
    for (const int32_t none : {0xA003, 0xA008, 0xB000, -1}) EXPECT_EQ(AMPauseAnim(none), -1);
    EXPECT_EQ(AMPauseSound(0xA000), -1);
    // Slot 3 is the only free one, so the new video must get its number again.
    OpenVideo(false);
    EXPECT_EQ(handle, 0xA003);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(AMCloseAnim(0xA000 + slot) | AMCloseSound(0xB000 + slot), 0);
}

TEST_F(Reelbox, TheRendererServesOnlyWhileItIsRegistered) {
    EXPECT_EQ(IsAMovieInstalled(), 2);
    EXPECT_EQ(AMRegMyFilter(SampleMedia("chime.wav").c_str()), -1);
    EXPECT_EQ(AMRegMyFilter("reelbox.dll"), -1) << "a library without the entry";
    EXPECT_EQ(OpenVideo(true), -275);

    const std::string program = platform::ProgramFile();
    // The path is made from the program's own folder, cut at the last backslash, so the current
    // folder does not matter.
    ASSERT_EQ(AMRegMyFilter((program.substr(0, program.rfind('\\')) + "\\vidsieve.dll").c_str()), 0);
    ASSERT_EQ(OpenVideo(true), 0);
    const int32_t video = handle;
    // Unregistering refuses new videos but leaves the open one working, as the frames taken from
    // it below show.
    EXPECT_EQ(AMUnregMyFilter(nullptr), 0);
    EXPECT_EQ(OpenVideo(true), -275);

    platform::ImageView frame, mask;
    ASSERT_EQ(AMGetAnimDIBs(video, &frame, &mask), 0);
    // The call succeeds before a frame exists and hands out an empty view. After the seek the view
    // shows frame 77.
    EXPECT_TRUE(frame.Empty());
    AMSeekAnim(video, 77, 0);
    ASSERT_EQ(AMGetAnimDIBs(video, &frame, &mask), 0);
    EXPECT_EQ(FrameNumberOf(frame, frame.Bounds()), 77);
    AMCloseAnim(video);
}

TEST_F(Reelbox, WithoutTheRendererFramesAreCapturedButNotHandedOut) {
    ASSERT_EQ(OpenVideo(false), 0);
    platform::Bitmap page = *platform::Bitmap::Create({64, 48});
    platform::Canvas canvas(page);
    AMSeekAnim(handle, 41, 0);
    // The frame argument -1 captures the frame the video stands at, here 41 from the seek.
    EXPECT_EQ(AMCaptureAnimFrame(handle, -1, &canvas), 0);
    EXPECT_EQ(FrameNumberOf(page, page.Bounds()), 41);
    EXPECT_EQ(AMAnimUpdate(handle, &canvas, nullptr), -276);

    Rect rect{1, 2, 30, 40};
    EXPECT_EQ(AMSetAnimWindowPos(handle, {}, &rect, 3), 0);
    AMGetAnimRect(handle, &rect);
    // The move reports success, yet the rectangle read back is still at -10000 with the video's
    // full size of 64 by 48, not the one passed in.
    EXPECT_EQ(rect, Rect::At({-10000, -10000}, {64, 48}));
    AMCloseAnim(handle);
}

TEST_F(Reelbox, ACompletionWaitsUntilItIsTaken) {
    ASSERT_EQ(AMTestSound({}, SampleMedia("chime.wav").c_str(), 0, 0, 0, 0, &handle), 0);
    int32_t event = 0, first = 0, second = 0;
    // The two waits, 499 and then 2 milliseconds, pin the completion to about half a second.
    platform::Sleep(499);
    EXPECT_LT(AMGetEventByLParam(handle, &event, &first, &second), 0);
    platform::Sleep(2);
    EXPECT_EQ(AMGetEventByLParam(handle, &event, &first, &second), 0);
    EXPECT_EQ(event, 1);
    // The event is freed by handing back the same three values that were read. After that there is
    // nothing to get until the handle itself is gone, which gives -1.
    EXPECT_EQ(AMFreeEventByLParam(handle, event, first, second), 0);
    EXPECT_LT(AMGetEventByLParam(handle, &event, &first, &second), 0);
    AMCloseSound(handle);
    EXPECT_EQ(AMGetEventByLParam(handle, &event, &first, &second), -1);
}

// For want of its owner, here, the video window cannot be shown: the video is not played, and says so.
TEST_F(Reelbox, RunningFailsWhenTheWindowCannotBeShown) {
    // The video gets an owner of its own, so that this window can be destroyed while the fixture's
    // window lives on.
    auto owner = std::make_unique<MediaListener>();
    ASSERT_EQ(AMOpenAnim(SampleMedia("video1.avi").c_str(), 0, 0, owner->Handle(), nullptr, 0, 0, &handle),
              0);
    owner.reset();
    EXPECT_EQ(ReelboxAnim(handle, 0, 0, 0, 0, window.Handle(), 0), -276);
    EXPECT_EQ(AMResumeAnim(handle), -276);
    EXPECT_EQ(AMSetAnimWindowVisible(handle, 1), -276);
    EXPECT_EQ(AMSetAnimWindowVisible(handle, 0), 0);
    // Starting from -1 proves that the 0 below was written by the call. After 200 milliseconds it
    // means the video never moved.
    int32_t position = -1;
    platform::Sleep(200);
    EXPECT_EQ(AMGetAnimCurPos(handle, &position), 0);
    EXPECT_EQ(position, 0);
    AMCloseAnim(handle);
}

// Run again from a copy of the program folder that lacks the codec module, this finds no graphs, and
// the other road of the media layer says what is missing.
TEST_F(Reelbox, WithoutTheCodecModuleThereAreNoGraphs) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path folder = program.parent_path();
    // This branch runs in the copied program, and its return keeps that copy from starting another
    // one.
    if (!exists(folder / "libplatform_codecs.so")) {
        EXPECT_EQ(IsAMovieInstalled(), 0);
        mediaSetSupport({.movieLibrary = mediaAnswered(false)});
        EXPECT_EQ(ErrorOf([] { mediaOpenSound(SampleMedia("chime.wav")); }),
                  platform::MCIERR_CANNOT_LOAD_DRIVER);
        EXPECT_EQ(ErrorOf([] { mediaOpenSound(SampleMedia("none.wav")); }), platform::MCIERR_FILE_NOT_FOUND);
        return;
    }
    EXPECT_EQ(IsAMovieInstalled(), 2);
    const TempFolder bare;
    // Only these two libraries go along with the program, so the copy's folder has no codec
    // module.
    for (const char* file : {"libplatform.so", "libreelbox.so"}) copy_file(folder / file, bare / file);
    copy_file(program, bare / program.filename().string());
    const std::string command = (bare / program.filename().string()).string() +
                                " --gtest_filter=Reelbox.WithoutTheCodecModule* >/dev/null 2>&1";
    // The copy's output is thrown away. Its exit status alone tells whether the checks in the
    // branch above passed.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
