/*
 * Plays one sound, animation or video through the media layer, on a private copy of the title's
 * object. Opening sets the device and resets the count of plays; each reported end raises that
 * count and either plays again or tells the caller how the medium ended. Sounds are opened first
 * and started by a later call once they are due and allowed, while animations start as part of
 * opening. Most device calls go through a wrapper that turns a media exception into false, but
 * opening an animation lets it through to the caller.
 */
#include "player/nodes/mci_node.h"

#include "core/util/paths.h"
#include "model/document/document.h"
#include "platform/text/gbk.h"
#include "platform/ui/input.h"
#include "player/nodes/object_traits.h"
#include "player/pages/play_page.h"

using namespace platform;

namespace {

constexpr int32_t kSoundFromFile = 0;  // any other type is CD audio
constexpr int32_t kLoopsUntilStopped = 1;

// Milliseconds that a device is given to get going.
constexpr uint32_t kSoundStartUp = 50;
constexpr uint32_t kVideoStartUp = 100;

constexpr std::pair<std::string_view, SoundChannel> kSoundExtensions[] = {
    {".wav", SoundChannel::Wave},
    {".mid", SoundChannel::Midi},
    {".rmi", SoundChannel::Midi},
};

// False when the media layer failed.
template <class Work>
bool Attempt(Work work) {
    try {
        work();
        return true;
    } catch (const MciEXPECTION&) {
        return false;
    }
}

// Playing changes the object, as with canOverlay here and the bounds in OpenAnimation, so it works
// on a clone and leaves the title's own object as it was.
std::unique_ptr<ObjectNODE> CopyForPlaying(const ObjectNODE& source) {
    std::unique_ptr<ObjectNODE> object = source.CloneObject();
    if (auto* animation = object->ItemAs<ObjectANIMATE>()) {
        animation->ReleaseImage();
        // Only the movie library can draw a video on the page.
        if (!mediaSoundUsesActiveMovie()) animation->canOverlay = 0;
    }
    return object;
}

std::unique_ptr<ObjectNODE> ObjectOfSound(const SoundSCRIPT& script) {
    auto sound = std::make_unique<ObjectSOUND>();
    // Copies only the settings that both types share; breakOnAct is the script's noBreak turned
    // round and is set apart.
    static_cast<SoundSettings&>(*sound) = script;
    sound->breakOnAct = !script.noBreak;
    auto object = std::make_unique<ObjectNODE>();
    object->name.clear();
    object->SetItem(ClassCode::Sound, std::move(sound));
    return object;
}

// An end that does not lie after the start means the end of the medium.
PlayRequest Stretch(int32_t from, int32_t to, WindowHandle notify) {
    // From 500 to 2000 gives an end of 2000; from 500 to 0 gives none.
    return {from, from < to ? std::optional(to) : std::nullopt, notify};
}

}  // namespace

// The base is built first, so windowed_ is judged by the copy, in which CopyForPlaying may have
// cleared canOverlay.
MciNODE::MciNODE(WindowHandle window, SharedPage page, const ObjectNODE& source)
    : PlayNODE(std::move(page), &source, CopyForPlaying(source)),
      window_(window),
      windowed_(playCannotOverlay(*object)) {}

MciNODE::MciNODE(WindowHandle window, SharedPage page, const SoundSCRIPT& sound)
    : PlayNODE(std::move(page), nullptr, ObjectOfSound(sound)), window_(window) {}

std::string MciNODE::FilePath() const {
    if (Sound()) return page->title->ResolveMediaPath(MediaFolder::Sound, Sound()->soundFile);
    const MediaFolder folder = Kind() == ClassCode::Video ? MediaFolder::Video : MediaFolder::Animation;
    return page->title->ResolveMediaPath(folder, Animation()->fileName);
}

void MciNODE::Offset(Point by) {
    PlayNODE::Offset(by);
    if (!IsOpen() || Sound()) return;
    Attempt([&] {
        if (IsWindowed()) mediaSetAnimWindowPos(Anim(), Bounds(), PlaceFlag::KeepOrder);
        if (Kind() == ClassCode::Animation) mediaSetAnimRect(Anim(), Bounds());
    });
}

void MciNODE::playStopNodeMedia() {
    if (!IsOpen()) return;
    if (Sound()) {
        mediaCloseSound(device);
    } else {
        // A video's window may take the keyboard with it.
        const WindowHandle focus = GetFocus();
        mediaCloseAnim(Anim());
        if (GetFocus() != focus) SetFocus(focus);
    }
    // Forgetting the handle keeps a second stop from closing the same device again.
    device = kNoMedia;
}

bool MciNODE::Pause() {
    return IsOpen() && Attempt([&] { Sound() ? mediaPauseSound(device) : mediaPauseAnim(Anim()); });
}

bool MciNODE::Resume() {
    return IsOpen() && Attempt([&] { Sound() ? mediaResumeSound(device) : mediaResumeAnim(Anim()); });
}

// Back to Appearing with a start time of 0, the state that playStartDueMedia waits for.
void MciNODE::ResetPlayState() {
    playStopNodeMedia();
    EnterState(NodeState::Appearing, 0, 0);
}

std::optional<SoundChannel> MciNODE::Channel() const {
    if (Sound()->soundType != kSoundFromFile) return SoundChannel::Cd;
    const std::string name = ToLower(Sound()->soundFile);
    for (const auto& [extension, channel] : kSoundExtensions) {
        // The search starts at 1, so a name that is nothing but ".wav" has no channel. The
        // extension may stand anywhere after that, and the table's order decides: "a.wav.mid" goes
        // to Wave.
        if (name.find(extension, 1) != std::string::npos) return channel;
    }
    return std::nullopt;
}

bool MciNODE::OpenSound() {
    playsDone_ = 0;
    return Attempt(
        [&] { device = Channel() == SoundChannel::Cd ? mediaOpenCD() : mediaOpenSound(FilePath()); });
}

bool MciNODE::playPlaySound() {
    const ObjectSOUND& sound = *Sound();
    return Attempt([&] {
        if (sound.soundType == kSoundFromFile) {
            mediaPlaySoundId(device, Stretch(sound.startTime, sound.endTime, window_));
        } else {
            mediaPlayCD(device, Stretch(sound.startTrack, sound.endTrack, window_));
        }
    });
}

// Called on each tick. A sound that is not allowed yet stays in Appearing and is tried again.
bool MciNODE::playStartDueMedia(PlayTime now) {
    if (state != NodeState::Appearing || now < stateStart || !allowed_) return false;
    // The state changes before playing is tried, so a sound that fails is not started anew on
    // every tick.
    EnterState(NodeState::Holding, now, kForever);
    if (!playPlaySound()) return false;
    Sleep(kSoundStartUp);
    return true;
}

// With times at 3, the ends counted 1 and 2 replay and the third is final; 0 repeats without
// limit. A replay that fails counts as the end, so the caller can still clean up.
MediaEnd MciNODE::playRepeatMedia() {
    const ObjectSOUND& sound = *Sound();
    const bool again =
        ++playsDone_ < sound.times || sound.times == 0 || sound.controlType == kLoopsUntilStopped;
    return again && playPlaySound() ? MediaEnd::Replayed : MediaEnd::Ended;
}

void MciNODE::SetAllowed(bool allowed) {
    // Before the sound has started only the flag is kept, for playStartDueMedia to read. Once it
    // is Holding, a change pauses or resumes it.
    if (std::exchange(allowed_, allowed) == allowed || state != NodeState::Holding) return;
    allowed ? Resume() : Pause();
}

AnimOptions MciNODE::OptionsForOpening() const {
    const ObjectANIMATE& animation = *Animation();
    AnimOptions options{.noAudio = !animation.needSound,
                        .noVideo = animation.hideImage != 0,
                        .parent = window_,
                        .style = WindowStyle::Child,
                        .ownWindow = IsWindowed()};
    // With useOldSize no rectangle is given; OpenAnimation takes the size from the medium
    // afterwards.
    if (!animation.useOldSize) options.rect = Bounds();
    if (animation.transparent) options.transparent = Color::FromBgr(animation.transColor);
    return options;
}

bool MciNODE::OpenAnimation() {
    ObjectANIMATE& animation = *Animation();
    animKind = mediaGetAnimType(utilFileExt(animation.fileName));
    // Without a picture and without sound there would be nothing to play.
    if (animKind == AnimKind::None || (animation.hideImage && !animation.needSound)) return false;

    playsDone_ = 0;
    flags.Clear(NodeFlag::HoldsEndFrame);
    device = mediaOpenAnim(FilePath(), animKind, OptionsForOpening());
    if (animation.useOldSize && !animation.hideImage) {
        // The top left corner stays where the title put it; only the size comes from the medium,
        // which must be open to tell it.
        animation.SetBounds({.origin = Bounds().TopLeft(), .size = mediaGetAnimSize(Anim())});
    }
    return playStartAnimNode();
}

// On the page the title's own numbers say whether there is an end, so a start of 0 with an end of 1 plays
// the first frame alone; in a window, an end that does not lie after the start plays to the last frame.
PlayRequest MciNODE::FramesToPlay() const {
    const ObjectANIMATE& animation = *Animation();
    const int32_t lastOfMedium = mediaGetAnimLength(Anim()) - 1;
    // The inner min keeps the start within the medium, and the outer max keeps it at 1 or more
    // even for a medium of one frame. With a length of 100, a start of 150 and an end of 200 both
    // become 99: on the page that frame plays alone, in a window no end is given.
    const int32_t first = std::max(std::min(animation.startFrame, lastOfMedium), 1);
    const int32_t last = std::min(animation.endFrame, lastOfMedium);
    const bool hasEnd =
        IsWindowed() ? first < last : first <= last && animation.startFrame < animation.endFrame;
    return {first, hasEnd ? std::optional(last) : std::nullopt, window_};
}

bool MciNODE::playStartAnimNode() {
    return IsOpen() && Attempt([&] { IsWindowed() ? PlayInOwnWindow() : PlayOnPage(); });
}

void MciNODE::PlayOnPage() {
    mediaSetAnimRect(Anim(), Bounds());
    // The media layer keeps a pointer to this member, so the node must outlive its open device.
    // TakeChangedArea reads and clears the value.
    if (!mediaHasOwnPlayer(animKind)) mediaSetAnimWriteBackPtr(Anim(), &newFrame_);
    mediaPlayAnim(Anim(), FramesToPlay(), Animation()->frameRate);
}

// The window is shown only when it has a picture, and leaves the mouse to the page.
void MciNODE::PlayInOwnWindow() {
    // OpenAnimation sets the count to 0 and playOnMediaEnd raises it before a replay, so repeats
    // leave the window as it is, without hiding it or waiting again.
    const bool firstPlay = playsDone_ == 0;
    if (firstPlay) {
        mediaHideAnimWindow(Anim());
        mediaSetAnimMouseEnable(Anim(), false);
        mediaSetAnimRect(Anim(), Rect::Of(Bounds().Extent()));
    }
    mediaPlayAnim(Anim(), FramesToPlay(), Animation()->frameRate);
    if (firstPlay && !Animation()->hideImage) {
        Sleep(kVideoStartUp);
        mediaSetAnimWindowPos(Anim(), Bounds());
        mediaSetAnimWindowVisible(Anim(), true);
    }
}

MediaEnd MciNODE::playOnMediaEnd() {
    const ObjectANIMATE& animation = *Animation();
    // Unlike for sounds, times alone decides: 1 plays once, 0 repeats without limit.
    const bool again = ++playsDone_ < animation.times || animation.times == 0;
    if (again && playStartAnimNode()) return MediaEnd::Replayed;
    if (!animation.holdEndFrame) return MediaEnd::Ended;
    // The flag makes OnMciNotify ignore further ends of this medium until OpenAnimation clears it.
    // The device is paused, not closed, so that it still has the frame to draw.
    flags.Set(NodeFlag::HoldsEndFrame);
    Pause();
    return MediaEnd::HoldsEndFrame;
}

void MciNODE::FreezeAtCurrentFrame() {
    if (!IsOpen()) return;
    int32_t frame = 0;
    // The position must be read before the device is closed. If that fails, the image is rebuilt
    // from frame 0.
    Attempt([&] { frame = mediaGetAnimCurPos(Anim()); });
    playStopNodeMedia();
    RebuildImage(frame);
}

void MciNODE::DrawFrame(Canvas& canvas, const Rect& area) {
    Attempt([&] { mediaUpdateAnim(Anim(), canvas, area); });
}

Rect MciNODE::TakeChangedArea() {
    const Rect area = std::exchange(frameRect, {});
    // A new frame calls for the whole drawing rectangle in place of the gathered area. Both marks
    // are reset either way, so a change is handed out once.
    return std::exchange(newFrame_, 0) ? GetDrawRect() : area;
}
