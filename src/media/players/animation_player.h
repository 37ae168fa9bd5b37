// What an open FLC and an open GIF have in common: where the frames go, and who hears of them. Frames are
// painted into a display window if there is one, and else announced by WM_FRAMECHANGED.
//
// Results are 0 or a platform::MciError.
#pragma once

#include <optional>

#include "media/frames/indexed_frame.h"
#include "media/messages.h"
#include "platform/base/live_count.h"
#include "platform/media/media_window.h"

class AnimationPlayer {
public:
    struct Setup {
        MediaHandle handle = kNoMedia;
        bool ownWindow = false;
        Flags<platform::WindowStyle> style;
        platform::WindowHandle parent = platform::WindowHandle::None;
    };

    virtual ~AnimationPlayer() = default;

    void Open(const Setup& setup);
    // From now on it tells nobody anything, though a call that is under way may still hold it.
    void Close();

    int32_t Play(const platform::PlayRequest& request, bool notify);
    // Goes back to the first frame.
    int32_t Stop();
    int32_t Pause();
    int32_t Resume();
    bool IsPlaying() const { return playing_; }

    // Reads and shows the frames that are due.
    void Step();

    virtual int32_t Seek(int32_t frame, platform::MciFlags where) = 0;
    virtual int32_t Length() const = 0;
    virtual int32_t Position() const = 0;
    // In percent; 0 is the file's own speed.
    virtual void ScaleSpeed(int32_t percent) = 0;
    // The current frame begins now.
    virtual void RestartFrameTime() = 0;

    virtual const IndexedFrame& Frame() const = 0;
    virtual platform::Palette PaletteInUse() const;
    virtual void SetPalette(const platform::Palette&) {}

    // Paints the part of the frame that falls into `area`; a stretched frame is painted whole.
    void Update(platform::Canvas& canvas, std::optional<Rect> area) const;

    int32_t SetDisplayWindow(platform::WindowHandle window, bool show, std::string_view caption);
    platform::WindowHandle DisplayWindow() const { return display_; }

    Rect destination;

protected:
    // Each of these adds what it changes of the frame to `changed`.
    virtual bool Rewind(Rect& changed) = 0;
    // From the first frame to where a play begins. With a result, the play does not take place.
    virtual std::optional<int32_t> Cue(const platform::PlayRequest&, Rect& /*changed*/) {
        return std::nullopt;
    }
    // Gives how the play has ended, if it has.
    virtual std::optional<platform::MciNotifyCode> ReadDueFrames(Rect& changed) = 0;
    // Each frame in its time, sleeping between them.
    virtual bool ReadRemainingFrames(Rect& changed) = 0;

    virtual void Draw(platform::Canvas& canvas, const Rect& to, const Rect& from) const = 0;

    // Of the display window: a part of the frame, or all of the window.
    void Repaint(std::optional<Rect> changed = {}) const;

    // `overdue` is what a file's FrameTimeOut gives.
    static void SleepUntilDue(int32_t overdue);

private:
    bool MakeOwnWindow();
    Rect FrameToDest(const Rect& area) const;
    void AnnounceChange(const Rect& changed) const;

    Setup setup_;
    platform::MediaWindow ownWindow_{
        [this](platform::Canvas& canvas, const Rect& area) { Update(canvas, area); }};
    platform::WindowHandle display_ = platform::WindowHandle::None;
    platform::WindowHandle notify_ = platform::WindowHandle::None;
    bool playing_ = false;
    platform::LiveCount<AnimationPlayer> counted_;
};
