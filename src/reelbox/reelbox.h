// reelbox plays videos and sounds by handle: eight of each at a time, all on the program's one thread.
// Video positions are frames, sound positions tenths of a second, rates percent. File names are GBK.
//
// Every function gives 0 or one of the negative results below; `flags` are platform::MciFlag bits.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/ui/message.h"

namespace platform {
class Canvas;
class ImageView;
}  // namespace platform

constexpr int32_t kReelboxFirstVideo = 0xA000;
constexpr int32_t kReelboxFirstSound = 0xB000;
// What an opening function leaves in its handle when it fails.
constexpr int32_t kReelboxNoHandle = 0xFFFF;

enum ReelboxResult : int32_t {
    kReelboxOk = 0,
    kReelboxNoMedia = -1,  // no free slot, or a handle that names nothing open
    kReelboxCannotRender = -275,
    kReelboxFailed = -276,
};

// The event of a medium that has played to its end.
constexpr int32_t kReelboxEventComplete = 1;

extern "C" {

// 2: videos and sounds play, and their events are announced by message.
int32_t IsAMovieInstalled();

// Makes the renderer library known to video graphs, or forgets it. Null means "vidsieve.dll". 0 or -1.
int32_t AMRegMyFilter(const char* path);
int32_t AMUnregMyFilter(const char* path);

// The next event of a video or a sound; negative when none waits. Each is to be freed.
int32_t AMGetEventByLParam(int32_t handle, int32_t* event, int32_t* first, int32_t* second);
int32_t AMFreeEventByLParam(int32_t handle, int32_t event, int32_t first, int32_t second);

// ---- Video ----

// The video's window starts hidden and off the screen, with the size of `rect` if there is one. With
// `useRenderer` it never shows pictures: the caller draws them with AMAnimUpdate.
int32_t AMOpenAnim(const char* file, int32_t noAudio, int32_t noVideo, platform::WindowHandle owner,
                   const Rect* rect, uint32_t style, int32_t useRenderer, int32_t* handle);
int32_t AMCloseAnim(int32_t handle);

// Plays, and shows the window. `message` is posted with the handle as lParam when there is an event.
int32_t ReelboxAnim(int32_t handle, int32_t start, int32_t stop, int32_t rate, uint32_t flags,
                    platform::WindowHandle notify, uint32_t message);
int32_t AMPauseAnim(int32_t handle);
int32_t AMResumeAnim(int32_t handle);
int32_t AMSeekAnim(int32_t handle, int32_t frame, uint32_t flags);
int32_t AMGetAnimLength(int32_t handle, int32_t* length);
int32_t AMGetAnimCurPos(int32_t handle, int32_t* position);
int32_t AMGetAnimWH(int32_t handle, int32_t* width, int32_t* height);

// The video's window. Rectangles are in its owner's client pixels; `placeFlags` are platform::PlaceFlag bits.
int32_t AMSetAnimDestWindow(int32_t handle, platform::WindowHandle unused, int32_t state, const char* caption,
                            uint32_t flags);
int32_t AMGetAnimDestWindow(int32_t handle, platform::WindowHandle* window);
int32_t AMSetAnimWindowOwner(int32_t handle, platform::WindowHandle owner);
int32_t AMSetAnimWindowPos(int32_t handle, platform::WindowHandle unused, const Rect* rect,
                           uint32_t placeFlags);
int32_t AMGetAnimWindowRect(int32_t handle, Rect* rect);
int32_t AMGetAnimRect(int32_t handle, Rect* rect);
int32_t AMSetAnimMouseEnable(int32_t handle, int32_t enable);
int32_t AMSetAnimWindowVisible(int32_t handle, int32_t visible);

// Draws a frame (the current one when negative) at (0, 0) in its own size.
int32_t AMCaptureAnimFrame(int32_t handle, int32_t frame, platform::Canvas* canvas);

// With the renderer only: the current frame stretched into `rect` (null: the window's rectangle), the
// frame itself, and a word that is set to 1 with every new frame (null: none). There is never a mask.
int32_t AMAnimUpdate(int32_t handle, platform::Canvas* canvas, const Rect* rect);
int32_t AMGetAnimDIBs(int32_t handle, platform::ImageView* frame, platform::ImageView* mask);
int32_t AMSetAnimWriteBackPtr(int32_t handle, int32_t* word);

// A video fills its window and has no palette: these change nothing, or answer 0.
int32_t AMSetAnimRect(int32_t handle, const Rect* rect);
int32_t AMSetAnimPalHandle(int32_t handle, int32_t palette);
int32_t AMGetAnimPalHandle(int32_t handle, int32_t* palette);
int32_t AMGetAnimPopulorColor(int32_t handle, int32_t* color);

// ---- Sound ----

int32_t AMOpenSound(const char* file, int32_t* handle);
int32_t AMCloseSound(int32_t handle);

// Opens and plays; with the wait flag, to the end. The sound stays open either way. Two names, one operation.
int32_t AMTestSound(platform::WindowHandle notify, const char* file, int32_t start, int32_t stop,
                    uint32_t flags, uint32_t message, int32_t* handle);
int32_t ReelboxSound(platform::WindowHandle notify, const char* file, int32_t start, int32_t stop,
                     uint32_t flags, uint32_t message, int32_t* handle);

// Plays a sound that is open.
int32_t ReelboxSoundID(platform::WindowHandle notify, int32_t handle, int32_t start, int32_t stop,
                       uint32_t flags, uint32_t message);
int32_t AMSeekSound(int32_t handle, int32_t position, uint32_t flags);
int32_t AMPauseSound(int32_t handle);
int32_t AMResumeSound(int32_t handle);
int32_t AMGetSoundIdLength(int32_t handle, int32_t* length);
int32_t AMGetSoundLength(const char* file, int32_t* length);
int32_t AMGetSoundCurPos(int32_t handle, int32_t* position);
}
