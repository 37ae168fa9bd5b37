/*
 * Runs InitInstance inside the test process and checks which title it opens, what the splash shows
 * and plays meanwhile, and whether it ends as playing, cancelled or failed. The fixture turns the
 * rig's temporary folder into the program folder, and each test puts its title, table and media
 * there before the call. Screenshots during the splash come from callbacks that are set
 * beforehand, because InitInstance returns only once the splash is over.
 */
#include "core/util/paths.h"
#include "platform/files/path.h"
#include "platform/media/sound/mixer.h"
#include "player/rig/play_test.h"
#include "player/rig/running_program.h"

namespace fs = std::filesystem;

namespace {

using Start = VelmoraApp::Start;

// The rig's folder becomes the program folder.
class StartUp : public PlayTest {
protected:
    StartUp() {
        // Links stand in for the program's own files, so a test can remove one without touching
        // the real file.
        for (const fs::path& file : fs::directory_iterator(fs::path(StagerunPath()).parent_path())) {
            fs::create_symlink(file, folder.Path() / file.filename());
        }
        utilSetProgramFolder(platform::SystemPath(folder.Path().string()));
        title.Page("First");
    }
    // The program folder outlives the fixture, so it is set back before the temporary folder goes.
    ~StartUp() override { utilSetProgramFolder(utilFolderOf(platform::ProgramFile())); }

    // Only the keys under [Common] may count: the same key before any section and under [Other]
    // names a wrong title. The right one differs in case, has spaces around its equals sign and
    // lacks the extension, yet must lead to Show.kxr. This also creates the media folder, so tests
    // add their own media after calling it.
    void WriteTable(const std::string& splashPicture) {
        Write(title, "Show.kxr");
        fs::copy(SAMPLE_MEDIA_DIR, folder / "media");
        WriteHostFile(folder / "kxinit.tbl",
                      "SetupTitleFile=wrong\n[Common]\nsetuptitlefile = show\nNeedSetupImage=true\n"
                      "SetupImageFile=" +
                          splashPicture +
                          "\nSetupSoundFile=media\\chime.wav\n"
                          "SetupPauseTime=30\nSourceInstallPath=D:\\\n[Other]\nSetupTitleFile=wrong\n");
    }
};

TEST_F(StartUp, TableNamesTheTitleAndASplashThatLoops) {
    WriteTable("media\\ball.flc");
    platform::SoundRecording recording;
    std::vector<platform::Bitmap> seen;
    for (const uint32_t time : {2500, 2800})
        display.After(time, [&] { seen.push_back(display.Screenshot()); });
    const PlayTime before = GetPlayTime();
    ASSERT_EQ(app.InitInstance(""), Start::Playing);

    // A SetupPauseTime of 30 lasts 3000 on the play clock, so it counts in hundreds.
    EXPECT_NEAR(GetPlayTime() - before, 3000, 50);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Pixel({512 - 47, 384 - 59}), Color(255, 0, 255));
    // Two different pictures this late in the pause show that the animation is still running.
    EXPECT_FALSE(seen[0] == seen[1]);
    const auto& samples = recording.Samples();
    // Sound in the last quarter of the recording shows that the chime is still being played near
    // the end.
    EXPECT_TRUE(std::any_of(samples.end() - samples.size() / 4, samples.end(),
                            [](auto sample) { return sample.left != 0; }));

    EXPECT_EQ(display.ShownWindows().size(), 1u);
    EXPECT_EQ(Pages(), "First");
    EXPECT_EQ(Window().Title().fallbackMediaFolder, "D:\\");
}

TEST_F(StartUp, ASplashSoundPlaysBesideAnAnimationThatCannot) {
    WriteTable("media\\cut.flc");
    fs::copy_file(folder / "media/ball.flc", folder / "media/cut.flc");
    // Cut to 400 bytes, the animation can't be played through, but the sound must not depend on
    // it.
    fs::resize_file(folder / "media/cut.flc", 400);
    platform::SoundRecording recording;
    ASSERT_EQ(app.InitInstance(""), Start::Playing);
    const auto& samples = recording.Samples();
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](auto sample) { return sample.left != 0; }));
    EXPECT_THAT(TakeMessages(), HasSubstr("CurFrame = 0"));  // the damage, reported once
}

TEST_F(StartUp, ASplashPictureFillsItsWindow) {
    WriteTable("media\\rgb.bmp");
    fs::copy(FixturePath("pictures/rgb.bmp"), folder / "media");
    std::vector<Rect> shown;
    display.After(100, [&] {
        for (const platform::WindowHandle window : display.ShownWindows())
            shown.push_back(platform::Window::FromHandle(window)->WindowRect());
    });
    ASSERT_EQ(app.InitInstance(""), Start::Playing);
    // The window takes the picture's size, 30 x 20, around the screen's middle at 512, 384.
    EXPECT_THAT(shown, testing::ElementsAre(Rect::At({512 - 15, 384 - 10}, {30, 20})));
}

TEST_F(StartUp, UnreadableSplashIsLeftOut) {
    WriteTable("missing.bmp");
    const PlayTime before = GetPlayTime();
    ASSERT_EQ(app.InitInstance(""), Start::Playing);
    // Without a picture the table's pause of 3000 is not waited out.
    EXPECT_EQ(GetPlayTime() - before, 500);
}

TEST_F(StartUp, WithoutATableTheUserIsAsked) {
    // No file dialog handler is set yet, which counts as the user cancelling.
    EXPECT_EQ(app.InitInstance(""), Start::Cancelled);
    EXPECT_TRUE(display.ShownWindows().empty());

    const std::string path = platform::SystemPath(Write(title, "chosen.kxl"));
    display.onFileDialog = [&](const platform::FileDialog&) { return std::vector{path}; };
    EXPECT_EQ(app.InitInstance(""), Start::Playing);
    EXPECT_EQ(Pages(), "First");
}

TEST_F(StartUp, WhatIsMissingIsReported) {
    EXPECT_EQ(app.InitInstance((folder / "missing.kxr").string()), Start::Failed);
    EXPECT_NE(TakeMessages(), "");

    fs::remove(folder / "gbk.drv");
    EXPECT_EQ(app.InitInstance(Write(title, "show.kxr")), Start::Failed);
    EXPECT_EQ(TakeMessages(), "Can not load gbk.drv!\n");
}

TEST_F(StartUp, SixteenWindowsHearOfIdleness) {
    for (int32_t window = 1; window <= 17; ++window)
        EXPECT_EQ(app.AddIdleWindow(platform::WindowHandle{window}), window <= 16);
    // The seventeenth was refused, so there is nothing to remove; taking out the first frees the
    // place that it then gets.
    EXPECT_FALSE(app.RemoveIdleWindow(platform::WindowHandle{17}));
    EXPECT_TRUE(app.RemoveIdleWindow(platform::WindowHandle{1}));
    EXPECT_TRUE(app.AddIdleWindow(platform::WindowHandle{17}));
}

}  // namespace
