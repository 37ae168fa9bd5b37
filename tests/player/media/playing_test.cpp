/*
 * Plays titles built in the test against copies of the sample media, and judges sound by the
 * recorded samples, pictures by the screen, and the order of events by notes and message boxes. A
 * test lays out its pages, starts them, moves the clock on and then looks. Hear and Moves let play
 * time pass themselves, so their lengths belong to the timing just as the waits do. Most instants
 * are picked from the lengths of the files: the chime lasts half a second, the ball 24 frames of
 * 50 ms.
 */
#include <set>

#include "platform/base/bytes.h"
#include "platform/media/mci/mci_codes.h"
#include "platform/media/sound/mixer.h"
#include "player/rig/play_test.h"
#include "support/files.h"

namespace {

class Media : public PlayTest {
protected:
    // The files are copied so that a test can put further ones beside them without touching the
    // samples.
    Media() { std::filesystem::copy(SAMPLE_MEDIA_DIR, folder.Path()); }

    // Whether anything sounds in the next while.
    bool Hear(uint32_t milliseconds) {
        // Kept as a count, not as an iterator, because samples recorded during the wait may make
        // the container move its contents. Only what is added from here on is searched.
        const size_t before = recording.Samples().size();
        Wait(milliseconds);
        return std::any_of(recording.Samples().begin() + before, recording.Samples().end(),
                           [](const platform::StereoSample& sample) { return sample.left != 0; });
    }

    // Whether the box changes in the next while.
    bool Moves(uint32_t milliseconds) {
        // Picture draws the window into a bitmap of its own, so this one stays as it was while the
        // title plays on. The whole window is compared: a change outside the medium counts too.
        const platform::Bitmap before = Picture();
        Wait(milliseconds);
        return Picture() != before;
    }

    platform::SoundRecording recording;
};

// Two runs of half a second end at 1000 ms. The first check covers 600 to 700 ms, inside the
// second run and before the note, and the next comes at about 1100 ms, when the note is there and
// the sound is over. The object names its file in capitals, so it must be found whatever the case.
TEST_F(Media, SoundPlaysItsTimesThenRunsItsEndActionAndCanStartAgain) {
    title.Page("A").OnKey('S', Appear("chime")).Sound("chime", "CHIME.WAV").OnPress(Note("end"))->times = 2;
    Start();
    Wait(600);
    EXPECT_TRUE(Hear(100));
    EXPECT_EQ(TakeNotes(), "");
    Wait(400);
    EXPECT_EQ(TakeNotes(), "end");
    EXPECT_FALSE(Hear(200));
    Key('S');
    EXPECT_TRUE(Hear(100));
}

TEST_F(Media, SoundEndsWithItsPageUnlessItIsToGoOn) {
    // The pages lie in the order 0, Quiet, 2, Quiet. The first N leaves a sound with state 0,
    // which falls silent; the next two pass through page 2, whose sound must still be heard on the
    // second Quiet, two seconds later.
    for (const int32_t states : {0, 2}) {
        auto sound = title.Page(std::to_string(states))
                         .OnKey('N', Link(LinkType::NextPage))
                         .Sound("loop", "chime.wav");
        sound->controlType = 1;
        sound->soundStates = states;
        title.Page("Quiet").OnKey('N', Link(LinkType::NextPage));
    }
    Start();
    Wait(2000);
    EXPECT_TRUE(Hear(200));
    Key('N');
    EXPECT_FALSE(Hear(200));
    Key('N');
    Key('N');
    Wait(2000);
    EXPECT_TRUE(Hear(200));
}

TEST_F(Media, SoundFollowsItsConditionAndBreaksOnActionsIfItShould) {
    title.GlobalScript("PUBLIC loud AS INTEGER\n");
    auto page = title.Page("A")
                    .OnKey('L', Program("loud = 1 - loud"))
                    .OnKey('B', Program(R"(SetProp("loop", "BreakOnAct", 1, 0))"));
    auto sound = page.Sound("loop", "chime.wav");
    sound->times = 0;
    sound->hasCondition = 1;
    sound->expCondition = "loud";
    Start();
    // The variable starts at 0 and each L flips it after the check, so it is 0 again after four
    // rounds. The 50 ms give the sound time to follow the condition before it is listened to.
    for (const bool loud : {false, true, false, true}) {
        Wait(50);
        EXPECT_EQ(Hear(200), loud);
        Key('L');
    }
    // This makes the condition true again. The first B only sets the property and the sound goes
    // on; the second B is an action carried out while the property is set, and that one silences
    // it.
    Key('L');
    Key('B');
    EXPECT_TRUE(Hear(200));
    Key('B');
    EXPECT_FALSE(Hear(200));
}

// Its condition fails from the start: one message, and the sound plays as it did before it was asked.
TEST_F(Media, SoundWhoseConditionFailsIsReportedOnceAndPlays) {
    auto sound = title.Page("A").Sound("loop", "chime.wav");
    sound->times = 0;
    sound->hasCondition = 1;
    sound->expCondition = "GetLastKey() / 0 > 1";
    Start();
    Wait(500);
    EXPECT_TRUE(Hear(200));
    // Count before TakeMessages, which empties the list. By now the sound has played for 700 ms,
    // longer than one run, with a single report.
    EXPECT_EQ(display.messageBoxes.size(), 1u);
    EXPECT_THAT(TakeMessages(), HasSubstr("Division by zero"));
}

TEST_F(Media, AnimationPlaysThroughItsKeyColourAndHoldsOrGoes) {
    auto page = title.Page("A");
    Box(page, "ground", kGreen, {0, 0, 400, 300});
    // Both balls run twice for 1.2 seconds, so they move at 1500 ms and have ended by 3200 ms. One
    // is see-through and goes at its end, the other is opaque and keeps its last frame, at 0 and
    // 200 pixels from the left.
    for (const int32_t hold : {0, 1}) {
        auto ball = page.Animation(hold ? "holds" : "goes", Rect::At({200 * hold, 0}, {96, 120}), "ball.flc");
        ball.On(&ObjectSCRIPT::rbUp, Note("end"));
        ball->times = 2;
        ball->holdEndFrame = hold;
        ball->transparent = !hold;
        ball->transColor = Color(255, 0, 255).Bgr();
    }
    Start();
    Wait(1500);
    EXPECT_TRUE(Moves(200));
    // The corner of the frame has the key colour, so the green ground shows through here, while
    // the opaque ball shows the colour itself at the same place of its frame, 200 pixels further
    // on.
    EXPECT_EQ(Pixel({1, 1}), kGreen);
    EXPECT_EQ(TakeNotes(), "");
    Wait(1500);
    EXPECT_EQ(TakeNotes(), "end end");
    EXPECT_FALSE(Moves(200));
    EXPECT_FALSE(Node("goes")->IsShown());
    EXPECT_EQ(Pixel({201, 1}), Color(255, 0, 255));
}

// The ball has 24 frames of 50 ms. An end counts only when it lies after the start as the title gives it.
TEST_F(Media, AnimationOnThePagePlaysToItsEndFrameWhenThatLiesAfterItsStart) {
    auto page = title.Page("A");
    // Pairs of start and end. 0-1 ends within the first 400 ms; 1-1 and 0-0 have no end after
    // their start, so they run on to the end of the file, about 1.2 seconds.
    const std::pair<int32_t, int32_t> kFrames[] = {{0, 1}, {1, 1}, {0, 0}};
    for (size_t index = 0; index < std::size(kFrames); ++index) {
        const std::string name =
            std::to_string(kFrames[index].first) + "-" + std::to_string(kFrames[index].second);
        auto ball =
            page.Animation(name, Rect::At({100 * static_cast<int32_t>(index), 0}, {96, 120}), "ball.flc");
        ball.On(&ObjectSCRIPT::rbUp, Note(name));
        ball->startFrame = kFrames[index].first;
        ball->endFrame = kFrames[index].second;
        ball->times = 1;
    }
    Start();
    Wait(400);
    EXPECT_EQ(TakeNotes(), "0-1");
    Wait(1500);
    // Both notes have to be there, but their order is left open.
    EXPECT_THAT(TakeNotes(), testing::AllOf(HasSubstr("1-1"), HasSubstr("0-0")));
}

TEST_F(Media, VideosPlayOnThePageOrInAWindowThatLetsClicksThrough) {
    auto page = title.Page("A").OnKey('E', Erase("overlay"));
    // The video with canOverlay 0 plays in a window in front of the page, the other as part of the
    // page. That is why the cover, added after both, hides only the second.
    for (const int32_t overlay : {0, 1}) {
        auto video = page.Video(overlay ? "overlay" : "windowed", Rect::At({300 * overlay, 0}, {160, 120}),
                                "clip.avi");
        video.OnPress(Note("click")).On(&ObjectSCRIPT::rbUp, Note("end"));
        video->canOverlay = overlay;
        video->times = 1;
    }
    Box(page, "cover", kBlue, {0, 0, 500, 20});
    Start();
    Wait(300);
    EXPECT_TRUE(Moves(300));
    EXPECT_NE(Pixel({30, 10}), kBlue);
    EXPECT_EQ(Pixel({330, 10}), kBlue);
    // Both points lie 30 pixels into their video, so equal colours mean that the two show the same
    // picture.
    EXPECT_EQ(Pixel({330, 40}), Pixel({30, 40}));
    Click({30, 40});
    Key('E');
    EXPECT_EQ(Pixel({330, 40}), kWhite);
    Wait(2000);
    // The click came through the window to the object below it. There is one end, not two, since
    // the erased video does not run its end action.
    EXPECT_EQ(TakeNotes(), "click end");
    EXPECT_EQ(Pixel({30, 10}), kBlue);
}

TEST_F(Media, MissingFilesLeaveTheTitlePlaying) {
    WriteHostFile(folder / "junk.gif", "no animation");
    auto page = title.Page("A");
    page.Sound("sound", "missing.wav");
    page.Animation("animation", kBox, "missing.flc");
    page.Animation("junk", kBox, "junk.gif");
    page.Video("video", kBox, "missing.avi");
    page.Video("other", kBox, "unknown.xyz")->canOverlay = 1;
    EXPECT_EQ(
        Said(page, R"(SayNumber(StartPlayMedia("sound") + StartPlayMedia("video") + GetMediaLength("video"))
                            ChangeMediaFile("sound", "chime.wav")
                            SayNumber(StartPlayMedia("sound")))"),
        "0 1");
    // The video is reported each time that it is started, the animations as the page shows them.
    std::multiset<std::string> reported;
    for (const platform::MessageBox& box : std::exchange(display.messageBoxes, {})) {
        EXPECT_EQ(box.icon, platform::MessageBox::Icon::Exclamation);
        reported.insert(box.text);
    }
    // One for the missing animation and two for the missing video, once from the page and once
    // from the script. With the junk file that makes four, so the missing sound and the file of
    // unknown type bring no message.
    EXPECT_EQ(reported.count(platform::MciErrorText(platform::MCIERR_FILE_NOT_FOUND)), 3u);
    EXPECT_EQ(reported.count(platform::MciErrorText(platform::MCIERR_INVALID_FILE)), 1u);
    EXPECT_EQ(reported.size(), 4u);
    EXPECT_EQ(Pixel(kInBox), kWhite);
}

TEST_F(Media, ScriptsMeasureSeekAndPause) {
    auto page = title.Page("A");
    // Without a state to be shown in, neither starts with the page, so the script alone decides
    // what plays.
    page.Sound("chime", "chime.wav").ShownIn({});
    page.Video("clip", kBox, "clip.avi").ShownIn({});
    // StartPlayMedia takes the number of an object as an INTEGER only.
    EXPECT_EQ(Said(page, R"(DIM start AS DOUBLE, two AS SHORT
                            two = 2
                            SayNumber(GetMediaLength("chime") + GetMediaLength("clip"))
                            SayNumber(PauseMedia("clip") + StartPlayMedia(2.5) + StartPlayMedia(two))
                            StartPlayMedia("clip")
                            SayNumber(PauseMedia("clip") + SeekMedia("clip", 12.7))
                            Delay(1)
                            SayNumber(GetMediaPos("clip"))
                            EndPlayMedia("clip")
                            SayNumber(ContinueMedia("clip"))
                            start = GetPlaySecond()
                            SayNumber(PlaySimpleSound("chime.wav") + PlaySimpleSound("missing.wav"))
                            SayNumber(Int((GetPlaySecond() - start) * 10 + 0.1)))"),
              "30.5 0 2 12 0 1 5");
}

TEST_F(Media, SoundsAreMeasuredInTenthsTimesATenth) {
    // Three tenths of a second of silence: 8-bit samples of one channel, 8000 a second.
    constexpr uint32_t kRate = 8000, kBytes = kRate * 3 / 10, kFormatSize = 16, kHeaderSize = 36;
    constexpr uint16_t kPcm = 1, kChannels = 1, kBits = 8;
    ByteWriter wave;
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // head of the data chunk, which makes 36, and then the samples.
    wave.Text("RIFF").U32(kHeaderSize + kBytes).Text("WAVE").Text("fmt ").U32(kFormatSize);
    // A sample frame is one byte here, so the bytes per second equal the rate and the frame size
    // equals the number of channels.
    wave.U16(kPcm).U16(kChannels).U32(kRate).U32(kRate).U16(kChannels).U16(kBits);
    wave.Text("data").U32(kBytes).Zeros(kBytes);
    WriteHostFile(folder / "short.wav", wave.View());
    auto page = title.Page("A");
    page.Sound("short", "short.wav").ShownIn({});
    // 3 x 0.1 is a little more than 0.3, and 3 / 10 is 0.3.
    EXPECT_EQ(Said(page, R"(SayNumber(GetMediaLength("short") > 0.3))"), "1");
}

TEST_F(Media, AnUnopenedMediumIsMeasuredWhereItsNameFindsItElseInItsFolder) {
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // The copy has a name that does not occur beside the title, so a length of 30 can only come
    // from following the full path.
    std::filesystem::copy(elsewhere.parent_path() / "clip.avi", elsewhere / "far.avi");
    auto page = title.Page("A");
    page.Sound("near", "chime.wav").ShownIn({});
    page.Video("far", kBox, (elsewhere / "far.avi").string()).ShownIn({});
    EXPECT_EQ(Said(page, R"(SayNumber(GetMediaLength("near"))
                            SayNumber(GetMediaLength("far")))"),
              "0.5 30");
}

}  // namespace
