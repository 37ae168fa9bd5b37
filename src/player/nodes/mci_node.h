// The play node of a sound, an animation or a video: it holds the medium's device while that is open.
// A medium that fails counts as not playing, and the title goes on without it.
#pragma once

#include "media/media.h"
#include "model/shapes/sound_object.h"
#include "player/nodes/play_node.h"

// One sound plays on each at a time.
enum class SoundChannel { Wave, Midi, Cd };
constexpr size_t kSoundChannelCount = 3;

// What became of a medium that has played to its end.
enum class MediaEnd { Ended, HoldsEndFrame, Replayed };

class MciNODE final : public PlayNODE {
public:
    // Ends are reported to `window`, which is also the parent of a video's own window.
    MciNODE(platform::WindowHandle window, SharedPage page, const ObjectNODE& source);
    MciNODE(platform::WindowHandle window, SharedPage page, const SoundSCRIPT& sound);
    ~MciNODE() override { playStopNodeMedia(); }

    SharedMedia Media() override { return std::static_pointer_cast<MciNODE>(shared_from_this()); }
    void Offset(Point by) override;

    // Exactly one of the two is not null.
    ObjectSOUND* Sound() const { return object->ItemAs<ObjectSOUND>(); }
    ObjectANIMATE* Animation() const { return object->ItemAs<ObjectANIMATE>(); }

    // In the title's folder for such media.
    std::string FilePath() const;

    bool IsOpen() const { return device != kNoMedia; }
    OpenAnim Anim() const { return {device, animKind}; }
    // A video in a window of its own.
    bool IsWindowed() const { return windowed_; }
    // Such nodes are never among those on the page.
    bool PlaysOffPage() const { return Sound() || IsWindowed(); }

    // These do nothing, and answer false, while no device is open.
    void playStopNodeMedia();
    bool Pause();
    bool Resume();

    // ---- Sounds

    // Closes the device, and makes the sound wait for its start again.
    void ResetPlayState();
    // Nothing for a file of no known kind.
    std::optional<SoundChannel> Channel() const;
    bool OpenSound();
    // Plays a sound that waits on its channel, if its time has come and it is allowed to. True when it did.
    bool playStartDueMedia(PlayTime now);
    // After the end of a play.
    MediaEnd playRepeatMedia();
    // Takes what its condition gives: a sound pauses while that does not hold.
    void SetAllowed(bool allowed);
    bool Allowed() const { return allowed_; }

    // ---- Animations and videos

    // Opens and starts it. False when it has nothing to play. This alone throws MciEXPECTION.
    bool OpenAnimation();
    // From its first frame. False when it cannot be played.
    bool playStartAnimNode();
    // After the end of a play.
    MediaEnd playOnMediaEnd();
    // Closes an animation, and leaves it showing the frame that it had reached.
    void FreezeAtCurrentFrame();
    void DrawFrame(platform::Canvas& canvas, const Rect& area);
    // What has to be repainted for the frames that have come since the last call.
    Rect TakeChangedArea();

    MediaHandle device = kNoMedia;
    AnimKind animKind = AnimKind::None;
    Rect frameRect;  // what an animation has reported as changed

    std::shared_ptr<CodeBUFFER> soundCondition;  // null always holds

private:
    bool playPlaySound();
    platform::PlayRequest FramesToPlay() const;
    void PlayOnPage();
    void PlayInOwnWindow();
    AnimOptions OptionsForOpening() const;

    const platform::WindowHandle window_;
    const bool windowed_ = false;
    int64_t playsDone_ = 0;
    bool allowed_ = true;
    int32_t newFrame_ = 0;  // a video that is drawn on the page sets it when it has one
};
