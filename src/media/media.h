// One interface for sounds, CD audio and animations, whatever plays them: an MCI device, reelbox, or our
// own FLC and GIF players. Any function here may throw MciEXPECTION. File names are system paths.
//
// The window of a PlayRequest hears of the end by MM_MCINOTIFY or by WM_GRAPHEVENT, depending on the road,
// so it must handle both. Sounds and videos go on while nobody pumps messages.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "media/mci_exception.h"
#include "media/messages.h"
#include "platform/graphics/canvas.h"
#include "platform/media/media_window.h"

using platform::PlayRequest;

// What start-up found. It chooses the roads, so it must not change while media are open.
struct MediaSupport {
    // IsAMovieInstalled: sounds go through reelbox. Finding out loads the codec libraries, which takes
    // longer than the rest of the start, so it is asked at the start and waited for by the first medium.
    std::shared_future<bool> movieLibrary;
    bool rendererRegistered = false;  // AMRegMyFilter: with the above, so do videos
};
// An answer that is known already.
std::shared_future<bool> mediaAnswered(bool answer);
void mediaSetSupport(MediaSupport support);
bool mediaSoundUsesActiveMovie();
bool mediaAnimUsesActiveMovie();

// One step of the FLC players, then of the GIF players.
void mediaIdle();

// ---- Sounds, in tenths of a second ----

MediaHandle mediaOpenSound(const std::string& file);
// Opens and plays; nothing stays open when either fails. Only these two heed `wait`.
MediaHandle mediaPlaySound(const std::string& file, const PlayRequest& request);
inline MediaHandle mediaPlaySoundFile(const std::string& file, const PlayRequest& request) {
    return mediaPlaySound(file, request);
}
// To play a sound again after its end, give `from`.
void mediaPlaySoundId(MediaHandle sound, const PlayRequest& request);
void mediaSeekSound(MediaHandle sound, int32_t position);
void mediaPauseSound(MediaHandle sound);
void mediaResumeSound(MediaHandle sound);
// Never throws, so that destructors may call it; a handle that names nothing is ignored.
void mediaCloseSound(MediaHandle sound);

// Through reelbox these answer 0 instead of throwing.
int32_t mediaGetSoundLength(const std::string& file);
int32_t mediaGetSoundIdLength(MediaHandle sound);
int32_t mediaGetSoundPos(MediaHandle sound);

// ---- CD audio, in tracks ----

// `to` is the last track played. The sound functions above serve the handle too.
MediaHandle mediaOpenCD();
void mediaPlayCD(MediaHandle cd, const PlayRequest& request);
MediaHandle mediaOpenPlayCD(const PlayRequest& request);

// ---- Animations and videos, in frames ----

enum class AnimKind : int32_t { None = -1, Flc, Gif, Avi, QuickTime, Mpeg };

// Of an extension with its dot, in any case.
AnimKind mediaGetAnimType(std::string_view extension);

// FLC and GIF.
constexpr bool mediaHasOwnPlayer(AnimKind kind) {
    return kind == AnimKind::Flc || kind == AnimKind::Gif;
}

// The kind, not the handle, selects the road.
struct OpenAnim {
    MediaHandle handle = kNoMedia;
    AnimKind kind = AnimKind::None;
};

struct AnimOptions {
    bool noAudio = false;
    bool noVideo = false;
    platform::WindowHandle parent = platform::WindowHandle::None;
    std::optional<Rect> rect;  // gives a video's window its size; else it has the video's own
    Flags<platform::WindowStyle> style;
    std::optional<platform::Color> transparent;  // FLC and GIF only
    bool ownWindow = false;                      // else the caller draws it, with mediaUpdateAnim
};
MediaHandle mediaOpenAnim(const std::string& file, AnimKind kind, const AnimOptions& options = {});
// Never throws; false when the handle named nothing.
bool mediaCloseAnim(OpenAnim anim);

// `speed` is in percent, 0 for no change. A GIF always plays whole.
void mediaPlayAnim(OpenAnim anim, const PlayRequest& request, int32_t speed = 0);
void mediaPauseAnim(OpenAnim anim);
void mediaResumeAnim(OpenAnim anim);
// `where` is To, SeekToStart or SeekToEnd.
void mediaSeekAnim(OpenAnim anim, int32_t frame, platform::MciFlag where = platform::MciFlag::To);
int32_t mediaGetAnimLength(OpenAnim anim);
int32_t mediaGetAnimCurPos(OpenAnim anim);

Size mediaGetAnimSize(OpenAnim anim);
// The picture's bounds; through reelbox, its window's rectangle.
Rect mediaGetAnimRect(OpenAnim anim);
// Where the picture goes, on the caller's canvas or in its own window.
void mediaSetAnimRect(OpenAnim anim, const Rect& rect);

// Draws the current frame. An FLC or GIF goes to its own rectangle, of which `rect` is the part wanted; a
// video is stretched into `rect`.
void mediaUpdateAnim(OpenAnim anim, platform::Canvas& canvas, const Rect& rect);
// Goes to a frame and draws it: an FLC or GIF at its rectangle, a video at (0, 0) in its own size.
void mediaCaptureAnimFrame(OpenAnim anim, int32_t frame, platform::Canvas& canvas);

// A video that the caller draws sets the word to 1 whenever it has a new frame. The word must live until
// the video is closed or the pointer is replaced, for which null will do.
void mediaSetAnimWriteBackPtr(OpenAnim anim, int32_t* word);

// The current frame, good until the animation moves on; empty for an MCI video. The mask is white where
// the frame is transparent, and empty when no colour is.
struct AnimDIBs {
    platform::ImageView frame;
    platform::ImageView mask;
};
AnimDIBs mediaGetAnimDIBs(OpenAnim anim);
// The current frame's most frequent colour; black for a video.
platform::Color mediaGetAnimCommonColor(OpenAnim anim);
// Empty for a video.
platform::Palette mediaGetAnimPalette(OpenAnim anim);
void mediaSetAnimPalette(OpenAnim anim, const platform::Palette& palette);

// ---- The window of an animation or video. Rectangles are in its parent's client pixels ----

// None when there is none, or reelbox keeps it to itself.
platform::WindowHandle mediaGetAnimDestWindow(OpenAnim anim);
// Plays in `window` from now on, which is shown or hidden and gets the caption. reelbox keeps its own
// window, and does the rest to that.
void mediaSetAnimDestWindow(OpenAnim anim, platform::WindowHandle window, bool show,
                            const std::string& caption);
void mediaSetAnimWindowOwner(OpenAnim anim, platform::WindowHandle owner);
Rect mediaGetAnimWindowRect(OpenAnim anim);
void mediaSetAnimWindowPos(OpenAnim anim, const Rect& rect, Flags<platform::PlaceFlag> flags = {});
// Without the mouse, the window passes moves and clicks to its parent.
void mediaSetAnimMouseEnable(OpenAnim anim, bool enable);
void mediaSetAnimWindowVisible(OpenAnim anim, bool visible);
void mediaHideAnimWindow(OpenAnim anim);
