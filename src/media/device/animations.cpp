// The animation functions of media.h: each finds the road and takes it.
#include "media/device/anim_road.h"
#include "media/players/players.h"
#include "platform/text/gbk.h"

namespace {

// The dot is part of the key: ".avi" is found, "avi" is not.
constexpr std::pair<std::string_view, AnimKind> kExtensions[] = {
    {".flc", AnimKind::Flc},  {".fli", AnimKind::Flc},       {".gif", AnimKind::Gif},
    {".avi", AnimKind::Avi},  {".mov", AnimKind::QuickTime}, {".mpg", AnimKind::Mpeg},
    {".dat", AnimKind::Mpeg},
};

const AnimRoad& RoadOf(AnimKind kind) {
    // Lives until the program ends, so the reference returned stays valid.
    static const AnimRoad none;
    switch (kind) {
        case AnimKind::Flc: return FlcRoad();
        case AnimKind::Gif: return GifRoad();
        case AnimKind::Avi:
        case AnimKind::QuickTime:
        // Asked anew on each call, not remembered per animation. The answer must not change while
        // one of these is open, or its handle would go to the road that didn't open it.
        case AnimKind::Mpeg: return mediaAnimUsesActiveMovie() ? ReelboxRoad() : MciRoad();
        default: return none;
    }
}

}  // namespace

// Only these two kinds get idle time from here.
void mediaIdle() {
    OnFlcIdle();
    OnGifIdle();
}

// Case doesn't matter, so ".AVI" gives Avi. An unknown or empty extension gives None, for which
// opening then throws.
AnimKind mediaGetAnimType(std::string_view extension) {
    for (const auto& [known, kind] : kExtensions) {
        if (platform::EqualsNoCase(extension, known)) return kind;
    }
    return AnimKind::None;
}

// The kind goes along because one road serves three of them. The caller has to keep it with the
// handle: every later call picks the road from the kind in OpenAnim, and a handle means something
// only to its own road.
MediaHandle mediaOpenAnim(const std::string& file, AnimKind kind, const AnimOptions& options) {
    return RoadOf(kind).Open(file, kind, options);
}

// False for a kind without a road, as nothing was open.
bool mediaCloseAnim(OpenAnim anim) {
    return RoadOf(anim.kind).Close(anim.handle);
}

void mediaPlayAnim(OpenAnim anim, const PlayRequest& request, int32_t speed) {
    RoadOf(anim.kind).Play(anim.handle, request, speed);
}

void mediaPauseAnim(OpenAnim anim) {
    RoadOf(anim.kind).Pause(anim.handle);
}

void mediaResumeAnim(OpenAnim anim) {
    RoadOf(anim.kind).Resume(anim.handle);
}

void mediaSeekAnim(OpenAnim anim, int32_t frame, platform::MciFlag where) {
    RoadOf(anim.kind).Seek(anim.handle, frame, where);
}

int32_t mediaGetAnimLength(OpenAnim anim) {
    return RoadOf(anim.kind).Length(anim.handle);
}

// A kind without a road gives -1 here, which can't be mistaken for frame 0, whereas its length is
// 0.
int32_t mediaGetAnimCurPos(OpenAnim anim) {
    return RoadOf(anim.kind).Position(anim.handle);
}

// Unless the road overrides it, this is the extent of the rectangle that mediaGetAnimRect returns.
Size mediaGetAnimSize(OpenAnim anim) {
    return RoadOf(anim.kind).PictureSize(anim.handle);
}

Rect mediaGetAnimRect(OpenAnim anim) {
    return RoadOf(anim.kind).PictureRect(anim.handle);
}

void mediaSetAnimRect(OpenAnim anim, const Rect& rect) {
    RoadOf(anim.kind).SetPictureRect(anim.handle, rect);
}

void mediaUpdateAnim(OpenAnim anim, platform::Canvas& canvas, const Rect& rect) {
    RoadOf(anim.kind).Update(anim.handle, canvas, rect);
}

void mediaCaptureAnimFrame(OpenAnim anim, int32_t frame, platform::Canvas& canvas) {
    RoadOf(anim.kind).Capture(anim.handle, frame, canvas);
}

// The road gets the bare pointer, so the word belongs to the caller; a road that doesn't override
// this ignores it.
void mediaSetAnimWriteBackPtr(OpenAnim anim, int32_t* word) {
    RoadOf(anim.kind).SetWriteBackPtr(anim.handle, word);
}

AnimDIBs mediaGetAnimDIBs(OpenAnim anim) {
    return RoadOf(anim.kind).DIBs(anim.handle);
}

platform::Color mediaGetAnimCommonColor(OpenAnim anim) {
    return RoadOf(anim.kind).CommonColor(anim.handle);
}

platform::Palette mediaGetAnimPalette(OpenAnim anim) {
    return RoadOf(anim.kind).Colors(anim.handle);
}

void mediaSetAnimPalette(OpenAnim anim, const platform::Palette& palette) {
    RoadOf(anim.kind).SetColors(anim.handle, palette);
}

platform::WindowHandle mediaGetAnimDestWindow(OpenAnim anim) {
    return RoadOf(anim.kind).DestWindow(anim.handle);
}

// The window functions below act on the road's DestWindow unless it overrides them, so what is set
// here can decide which window they reach.
void mediaSetAnimDestWindow(OpenAnim anim, platform::WindowHandle window, bool show,
                            const std::string& caption) {
    RoadOf(anim.kind).SetDestWindow(anim.handle, window, show, caption);
}

void mediaSetAnimWindowOwner(OpenAnim anim, platform::WindowHandle owner) {
    RoadOf(anim.kind).SetWindowOwner(anim.handle, owner);
}

Rect mediaGetAnimWindowRect(OpenAnim anim) {
    return RoadOf(anim.kind).WindowRect(anim.handle);
}

void mediaSetAnimWindowPos(OpenAnim anim, const Rect& rect, Flags<platform::PlaceFlag> flags) {
    RoadOf(anim.kind).SetWindowPos(anim.handle, rect, flags);
}

void mediaSetAnimMouseEnable(OpenAnim anim, bool enable) {
    RoadOf(anim.kind).SetMouseEnable(anim.handle, enable);
}

// Shows or hides the window where it stands, without moving it.
void mediaSetAnimWindowVisible(OpenAnim anim, bool visible) {
    RoadOf(anim.kind).SetWindowVisible(anim.handle, visible);
}

// In the base road this moves the window off the screen, so mediaSetAnimWindowVisible alone won't
// bring it back; it needs a new position through mediaSetAnimWindowPos.
void mediaHideAnimWindow(OpenAnim anim) {
    RoadOf(anim.kind).HideWindow(anim.handle);
}
