// Video, animation and sound. Each medium's end action reports beside its button.
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// Places films and sounds on a page, each with a play button and a plate that tells its state. A
// press runs Play, which writes the state and then starts the medium; when the medium ends, its
// end action runs Ended. Both find the plate as the medium's name plus " state", so AddControls
// must build its names in that way. Media that start with the page go through PlayAndHold, while
// the others wait for their button.
constexpr std::string_view kScript = R"(
PUBLIC FUNCTION Play(medium$)
  Write(medium + " state", "Playing 播放中")
  StartPlayMedia(medium)
END FUNCTION
PUBLIC FUNCTION Ended(medium$)
  Write(medium + " state", "Ended 已结束")
END FUNCTION
)";

constexpr Phrase kPlaying{"Playing", "播放中"}, kReady{"Ready", "就绪"};
// End actions are kept in script fields that are named after mouse buttons, and films and sounds
// use different ones. An end action stored in the other kind's field would not be taken for the
// end.
constexpr auto kFilmEnd = &ObjectSCRIPT::rbUp, kSoundEnd = &ObjectSCRIPT::lbDown;

void AddControls(PageBuilder page, const Rect& line, const std::string& medium, const Phrase& state) {
    const Rect button = Rect::At(line.TopLeft(), {68, line.Height()});
    FlatButton(page, "play " + medium, button, {"Play", "播放"}, Call("Play", {medium}));
    Plate(page, medium + " state", {button.right + 2, line.top, line.right, line.bottom}, Both(state),
          {.size = 12, .ink = kMuted, .alignment = LineAlignment::Right}, kWhite);
}

// It starts with its page, and stays on its last frame.
void PlayAndHold(PageBuilder page, const Rect& room, const ObjectBuilder<ObjectANIMATE>& film,
                 int32_t times) {
    const std::string& name = film.Node().name;
    // The medium's own name goes into the call, so it must equal the name that AddControls
    // receives below.
    film.On(kFilmEnd, Call("Ended", {name}))->times = times;
    film->holdEndFrame = 1;
    // The plate says "Playing" from the start because no press of the button, and so no call of
    // Play, comes before the first run.
    AddControls(page, Bottom(room, kControlHeight), name, kPlaying);
}

void AddVideos(PageBuilder page) {
    constexpr int32_t kHeight = 140;
    const Rect left = Card(page, Cell(0, 0, 3, 3), {"Video on the page", "页面视频"});
    const auto sunrise = page.Video("sunrise", Top(left, kHeight), "sunrise.mpg");
    sunrise->canOverlay = 1;
    PlayAndHold(page, left, sunrise, 1);
    // Added after the film, so that it lies over the picture; canOverlay on the film goes with
    // this.
    Balloon(page, {}, Rect::At(left.TopLeft() + Point{36, 18}, {42, 56}));

    const Rect right = Card(page, Cell(3, 0, 3, 3), {"Video in its own window", "窗口视频"});
    page.Image({}, Top(right, kHeight), "poster.png");
    page.Video("sunset", Top(right, kHeight), "sunset.avi")
        .ShownIn({})
        .On(kFilmEnd, Call("Ended", {"sunset"}))
        .With([](ObjectANIMATE& video) { video.times = video.needSound = 1; });
    // This film waits for its button, so its plate starts with "Ready", and the poster fills the
    // place on the page meanwhile.
    AddControls(page, Bottom(right, kControlHeight), "sunset", kReady);
}

void AddAnimations(PageBuilder page) {
    const Rect left = Card(page, Cell(0, 3, 2, 3), {"FLC", "动画"});
    const Rect stage = Top(left, 140);
    page.Rectangle({}, stage).NoPen().Fill(FillKind::Linear, kTeal, kNavy)->GetFill()->angle =
        90 * kOneDegree;
    const auto ball = page.Animation("ball", Around(stage.Center(), {96, 120}), "ball.flc");
    ball->transparent = 1;
    // Must be the very colour that the frames of ball.flc have behind the ball, or a box would
    // show on the gradient. The field takes its bytes in blue, green, red order.
    ball->transColor = kKeyColor.Bgr();
    PlayAndHold(page, left, ball, 3);

    const Rect right = Card(page, Cell(2, 3, 2, 3), {"GIF", "动画"});
    PlayAndHold(page, right,
                page.Animation("orbit", Around(Top(right, 140).Center(), {120, 120}), "orbit.gif"), 2);
}

void AddSounds(PageBuilder page) {
    struct Sound {
        std::string name, file;
        Phrase kind;
    };
    const Sound kSounds[] = {{"chime", "chime.wav", {"A recorded wave", "波形声音"}},
                             {"tune", "tune.mid", {"A MIDI tune", "电子乐曲"}}};
    const Rect room = Card(page, Cell(4, 3, 2, 3), {"Sound", "声音"});
    for (int index = 0; const auto& [name, file, kind] : kSounds) {
        // The index moves on here, so it must not be used again further down in the loop: the wave
        // gets the upper half and the tune the lower.
        const Rect half = Row(room, index++, 2, 14);
        page.Sound(name, file).ShownIn({}).On(kSoundEnd, Call("Ended", {name}));
        Label(page, Top(half, 44).Moved({0, 6}), Text(kind.english) + "\n" + Colored(kMuted, kind.chinese));
        AddControls(page, Bottom(half, kControlHeight), name, kReady);
    }
}

void FillIn(PageBuilder page) {
    AddVideos(page);
    AddAnimations(page);
    AddSounds(page);
}

}  // namespace

Chapter MediaChapter() {
    return {{"Media", "媒体"}, {"Video, animation and sound", "视频、动画与声音"}, FillIn, kScript};
}

}  // namespace sample_title
