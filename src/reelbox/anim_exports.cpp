// The video functions of reelbox.h.
#include "platform/media/mci/mci_codes.h"
#include "reelbox/anim_graph.h"

using platform::Canvas;
using platform::ImageView;
using platform::MciFlag;
using platform::VideoWindow;
using platform::WindowHandle;

namespace {

constexpr int32_t kNormalRate = 100;
constexpr int32_t kWindowStateBits = 0xFFFF;  // of which 0 is hidden

AnimTable& Anims() {
    return AnimTable::Instance();
}

// A video without pictures has no window, and then nothing happens.
template <class Operation>
int32_t WithWindow(int32_t handle, Operation operation) {
    // The operation gives no result, so an open video without a window still answers kReelboxOk;
    // only a handle that names nothing fails.
    return Anims().With(handle, [&](AnimGRAPH& anim) {
        if (anim.Video()) operation(anim.Video()->Window());
    });
}

// Needs the frame renderer and fails without it. Its negative results all become kReelboxFailed,
// since a -1 passed through would read as kReelboxNoMedia.
template <class Operation>
int32_t WithFrames(int32_t handle, Operation operation) {
    return Anims().With(handle, [&](AnimGRAPH& anim) -> int32_t {
        const int32_t result = anim.Frames() ? operation(*anim.Frames()) : kReelboxFailed;
        return result < 0 ? kReelboxFailed : result;
    });
}

}  // namespace

int32_t AMOpenAnim(const char* file, int32_t noAudio, int32_t noVideo, WindowHandle owner, const Rect* rect,
                   uint32_t style, int32_t useRenderer, int32_t* handle) {
    // Only the size of the rectangle counts; the window is placed off the screen whatever its
    // position.
    const AnimGRAPH::RenderOptions options{.owner = owner,
                                           .noAudio = noAudio != 0,
                                           .noVideo = noVideo != 0,
                                           .windowSize = rect ? std::optional(rect->Extent()) : std::nullopt,
                                           .useRenderer = useRenderer != 0};
    // The table looks for a free slot before it calls this, so with eight videos open the file is
    // not touched and the result is kReelboxNoMedia. A null from here discards the half-built
    // graph and becomes kReelboxCannotRender.
    return Anims().Open(handle, [&] {
        auto anim = AnimGRAPH::Create(file ? file : "", Flags<platform::WindowStyle>::FromBits(style));
        return anim->Render(options) ? std::move(anim) : nullptr;
    });
}

// Frees the slot at once. The next open takes the lowest free slot, so it may get the same handle
// again.
int32_t AMCloseAnim(int32_t handle) {
    return Anims().Close(handle);
}

int32_t ReelboxAnim(int32_t handle, int32_t start, int32_t stop, int32_t rate, uint32_t flags,
                    WindowHandle notify, uint32_t message) {
    const auto request = platform::PlayRequest::FromFlags(start, stop, flags, notify);
    return Anims().With(handle, [&](AnimGRAPH& anim) {
        anim.Pause();  // so that it starts once, with all that follows in place
        // The handle travels in the message so that the receiver can pass it to
        // AMGetEventByLParam.
        anim.SetNotifyWindow(notify, message, handle);
        anim.SetPositions(request.from, request.to);
        // Percent to factor: 50 gives 0.5, and 0 stands for the normal 1.0.
        anim.SetRate(static_cast<double>(rate != 0 ? rate : kNormalRate) / kNormalRate);
        return anim.Run() ? kReelboxOk : kReelboxFailed;
    });
}

int32_t AMPauseAnim(int32_t handle) {
    return Anims().With(handle, &AnimGRAPH::Pause);
}

// Running also shows the window, so resuming brings back one that was hidden in the meantime.
int32_t AMResumeAnim(int32_t handle) {
    return Anims().With(handle, [](AnimGRAPH& anim) { return anim.Run() ? kReelboxOk : kReelboxFailed; });
}

int32_t AMSeekAnim(int32_t handle, int32_t frame, uint32_t) {
    // Negative frames become 0, because SetPositions would take -1 as no change. The stop position
    // is kept.
    return Anims().With(handle, [&](AnimGRAPH& anim) { anim.SetPositions(std::max(frame, 0)); });
}

// As with the other queries that go through the table, the output is left untouched when the
// handle names nothing.
int32_t AMGetAnimLength(int32_t handle, int32_t* length) {
    return Anims().With(handle, [&](AnimGRAPH& anim) { *length = anim.Length(); });
}

int32_t AMGetAnimCurPos(int32_t handle, int32_t* position) {
    return Anims().With(handle, [&](AnimGRAPH& anim) { *position = anim.Position(); });
}

int32_t AMGetAnimWH(int32_t handle, int32_t* width, int32_t* height) {
    return Anims().With(handle, [&](AnimGRAPH& anim) {
        *width = anim.GetVideoSize().width;
        *height = anim.GetVideoSize().height;
    });
}

// The flags choose which of state and caption apply. The result does not tell whether the window
// could be shown.
int32_t AMSetAnimDestWindow(int32_t handle, WindowHandle, int32_t state, const char* caption,
                            uint32_t flags) {
    const auto given = platform::MciFlags::FromBits(flags);
    return WithWindow(handle, [&](VideoWindow& window) {
        // Only the low 16 bits count: 0x10000 hides the window just as 0 does.
        if (given.Has(MciFlag::WindowState)) window.Show(state & kWindowStateBits);
        if (given.Has(MciFlag::WindowText)) window.SetCaption(caption ? caption : "");
    });
}

int32_t AMGetAnimDestWindow(int32_t handle, WindowHandle* window) {
    return WithFrames(handle, [&](FrameInterface& frames) { return frames.GetWindow(window); });
}

int32_t AMSetAnimWindowOwner(int32_t handle, WindowHandle owner) {
    return WithWindow(handle, [&](VideoWindow& window) { window.SetOwner(owner); });
}

// The rectangle is read whenever the video has a window, so it must not be null then.
int32_t AMSetAnimWindowPos(int32_t handle, WindowHandle, const Rect* rect, uint32_t placeFlags) {
    return WithWindow(handle, [&](VideoWindow& window) {
        window.Place(*rect, Flags<platform::PlaceFlag>::FromBits(placeFlags));
    });
}

int32_t AMGetAnimWindowRect(int32_t handle, Rect* rect) {
    return Anims().With(handle, [&](AnimGRAPH& anim) { *rect = anim.GetWindowRect(); });
}

int32_t AMGetAnimRect(int32_t handle, Rect* rect) {
    return AMGetAnimWindowRect(handle, rect);
}

int32_t AMSetAnimMouseEnable(int32_t handle, int32_t enable) {
    return WithWindow(handle, [&](VideoWindow& window) { window.EnableMouse(enable != 0); });
}

int32_t AMSetAnimWindowVisible(int32_t handle, int32_t visible) {
    return Anims().With(handle, [&](AnimGRAPH& anim) {
        // Unlike WithWindow this reports a window that refuses to change; a video without pictures
        // counts as done.
        const bool done = !anim.Video() || anim.Video()->Window().Show(visible != 0);
        return done ? kReelboxOk : kReelboxFailed;
    });
}

int32_t AMCaptureAnimFrame(int32_t handle, int32_t frame, Canvas* canvas) {
    return Anims().With(handle, [&](AnimGRAPH& anim) -> int32_t {
        if (!anim.Video()) return kReelboxFailed;
        // The position must be set before the frame is cued, and the picture read after both, to
        // get the frame asked for. A negative number keeps the current position.
        if (frame >= 0) anim.SetPositions(frame);
        anim.CueFrame();
        ImageView picture = anim.Video()->Frame();
        // With the frame renderer its own picture replaces the one just read.
        if (anim.Frames() && anim.Frames()->GetFrame(&picture) < 0) return kReelboxFailed;
        if (picture.Empty()) return kReelboxFailed;
        platform::DrawPicture(*canvas, Rect::Of(anim.GetVideoSize()), picture);
        return kReelboxOk;
    });
}

int32_t AMAnimUpdate(int32_t handle, Canvas* canvas, const Rect* rect) {
    Rect area = rect ? *rect : Rect{};
    // A bad handle leaves the area empty here and is reported by AMGetAnimDIBs below, before
    // anything is drawn.
    if (!rect) AMGetAnimRect(handle, &area);
    ImageView frame;
    const int32_t result = AMGetAnimDIBs(handle, &frame, nullptr);
    if (result >= 0) platform::DrawPicture(*canvas, area, frame);
    return result;
}

int32_t AMGetAnimDIBs(int32_t handle, ImageView* frame, ImageView* mask) {
    // Cleared before the handle is looked at, so the mask is empty even when the call fails.
    if (mask) *mask = {};
    return WithFrames(handle, [&](FrameInterface& frames) { return frames.GetFrame(frame); });
}

int32_t AMSetAnimWriteBackPtr(int32_t handle, int32_t* word) {
    // Without the frame renderer this does nothing and still succeeds. With it, the word must stay
    // valid until it is replaced by null or the video is closed.
    return Anims().With(handle, [&](AnimGRAPH& anim) {
        if (anim.Frames()) anim.Frames()->SetWriteBackPtr(word);
    });
}

// The handle is not looked up, here or in the palette functions, so a closed one also gives
// kReelboxOk.
int32_t AMSetAnimRect(int32_t, const Rect*) {
    return kReelboxOk;
}

int32_t AMSetAnimPalHandle(int32_t, int32_t) {
    return kReelboxOk;
}

int32_t AMGetAnimPalHandle(int32_t, int32_t* palette) {
    *palette = 0;
    return kReelboxOk;
}

int32_t AMGetAnimPopulorColor(int32_t handle, int32_t* color) {
    return AMGetAnimPalHandle(handle, color);
}
