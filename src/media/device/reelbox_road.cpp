// Videos through reelbox.
#include "media/device/anim_road.h"
#include "media/device/commands.h"
#include "reelbox/reelbox.h"

using platform::MciFlag;
using platform::MciFlags;
using platform::PlaceFlag;
using platform::WindowHandle;

namespace {

// The answer's type is deduced from the function passed in: AMGetAnimCurPos gives a number,
// AMGetAnimRect a Rect. A negative result throws, so the zeroed answer is never returned after an
// error.
template <class Answer>
Answer Ask(int32_t (*question)(int32_t, Answer*), MediaHandle anim) {
    Answer answer{};
    CheckReelboxResult(question(anim, &answer));
    return answer;
}

// Handles go to the library unchanged, with no slot arithmetic as in OwnPlayerRoad. Negative
// results become exceptions, except in Close and DestWindow.
class ReelboxVideos final : public AnimRoad {
public:
    MediaHandle Open(const std::string& file, AnimKind, const AnimOptions& options) const override {
        MediaHandle anim = kNoMedia;
        // A null rectangle stands for none given. The own-window option is passed inverted,
        // because this parameter has the opposite sense.
        CheckReelboxResult(AMOpenAnim(file.c_str(), options.noAudio, options.noVideo, options.parent,
                                      options.rect ? &*options.rect : nullptr, options.style.Bits(),
                                      !options.ownWindow, &anim));
        return anim;
    }
    // Failure is reported as false and not thrown, as on the other roads.
    bool Close(MediaHandle anim) const override { return AMCloseAnim(anim) >= 0; }

    void Play(MediaHandle anim, const PlayRequest& request, int32_t speed) const override {
        // The speed travels with the play call, so there is no separate step that could fail
        // before it. Missing bounds become 0, and the flag bits go along beside them.
        CheckReelboxResult(ReelboxAnim(anim, request.from.value_or(0), request.to.value_or(0), speed,
                                       request.FlagBits(), request.notify, WM_GRAPHEVENT));
    }
    void Pause(MediaHandle anim) const override { CheckReelboxResult(AMPauseAnim(anim)); }
    void Resume(MediaHandle anim) const override { CheckReelboxResult(AMResumeAnim(anim)); }
    void Seek(MediaHandle anim, int32_t frame, MciFlags where) const override {
        CheckReelboxResult(AMSeekAnim(anim, frame, where.Bits()));
    }
    int32_t Length(MediaHandle anim) const override { return Ask(AMGetAnimLength, anim); }
    int32_t Position(MediaHandle anim) const override { return Ask(AMGetAnimCurPos, anim); }

    // Width and height come back through two pointers, so Ask, which handles a single answer,
    // doesn't fit.
    Size PictureSize(MediaHandle anim) const override {
        Size size;
        CheckReelboxResult(AMGetAnimWH(anim, &size.width, &size.height));
        return size;
    }
    Rect PictureRect(MediaHandle anim) const override { return Ask(AMGetAnimRect, anim); }
    void SetPictureRect(MediaHandle anim, const Rect& rect) const override {
        CheckReelboxResult(AMSetAnimRect(anim, &rect));
    }
    void Update(MediaHandle anim, platform::Canvas& canvas, const Rect& rect) const override {
        CheckReelboxResult(AMAnimUpdate(anim, &canvas, &rect));
    }
    void Capture(MediaHandle anim, int32_t frame, platform::Canvas& canvas) const override {
        // Frame and canvas go in one call, whereas the other roads cue or seek first and draw
        // afterwards.
        CheckReelboxResult(AMCaptureAnimFrame(anim, frame, &canvas));
    }
    void SetWriteBackPtr(MediaHandle anim, int32_t* word) const override {
        CheckReelboxResult(AMSetAnimWriteBackPtr(anim, word));
    }
    AnimDIBs DIBs(MediaHandle anim) const override {
        AnimDIBs dibs;
        CheckReelboxResult(AMGetAnimDIBs(anim, &dibs.frame, &dibs.mask));
        return dibs;
    }

    // Only the renderer library answers this; a video in its own window is no failure for that.
    WindowHandle DestWindow(MediaHandle anim) const override {
        // Stays None if the call below leaves it unset, so callers must be ready for None.
        WindowHandle window = WindowHandle::None;
        AMGetAnimDestWindow(anim, &window);
        return window;
    }
    void SetDestWindow(MediaHandle anim, WindowHandle window, bool show,
                       const std::string& caption) const override {
        // Both flags are always set, so each call passes on the visibility as well as the caption,
        // even an empty one.
        constexpr MciFlags kBoth{MciFlag::WindowState, MciFlag::WindowText};
        CheckReelboxResult(AMSetAnimDestWindow(anim, window, show, caption.c_str(), kBoth.Bits()));
    }
    void SetWindowOwner(MediaHandle anim, WindowHandle owner) const override {
        CheckReelboxResult(AMSetAnimWindowOwner(anim, owner));
    }
    Rect WindowRect(MediaHandle anim) const override { return Ask(AMGetAnimWindowRect, anim); }
    void SetWindowPos(MediaHandle anim, const Rect& rect, Flags<PlaceFlag> flags) const override {
        // Position comes first and visibility second. If this call fails, the exception leaves
        // before the window is shown or hidden.
        CheckReelboxResult(AMSetAnimWindowPos(anim, WindowHandle::None, &rect, flags.Bits()));
        // With neither flag the visibility stays as it was. With both, Show wins, because only
        // Show is looked at for the value.
        if (flags.HasAny({PlaceFlag::Show, PlaceFlag::Hide}))
            SetWindowVisible(anim, flags.Has(PlaceFlag::Show));
    }
    void SetMouseEnable(MediaHandle anim, bool enable) const override {
        CheckReelboxResult(AMSetAnimMouseEnable(anim, enable));
    }
    void SetWindowVisible(MediaHandle anim, bool visible) const override {
        CheckReelboxResult(AMSetAnimWindowVisible(anim, visible));
    }
    // Goes through SetWindowVisible, so hiding has the same error handling.
    void HideWindow(MediaHandle anim) const override { SetWindowVisible(anim, false); }
};

}  // namespace

// One stateless object, made on first use, serves all reelbox videos.
const AnimRoad& ReelboxRoad() {
    static const ReelboxVideos road;
    return road;
}
