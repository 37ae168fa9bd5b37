// The FLC and GIF players, as stagerun exports them by name. Each has twenty slots.
//
// Results are 0 or a platform::MciError, `flags` are platform::MciFlag bits, and colours are 0x00BBGGRR.
#pragma once

#include "media/messages.h"
#include "platform/graphics/canvas.h"

constexpr int32_t kNoTransparentColor = -1;

enum MciStatusItem : int32_t { MCI_STATUS_LENGTH = 1, MCI_STATUS_POSITION = 2, MCI_STATUS_MODE = 4 };
enum MciMode : int32_t { MCI_MODE_STOP = 525, MCI_MODE_PLAY = 526 };

extern "C" {

// With MciFlag::OwnWindow the animation gets a window of that style, which becomes its display window.
int32_t mciFlcOpen(const char* file, uint32_t flags, uint32_t style, platform::WindowHandle parent,
                   int32_t transparent, int32_t* slot);
int32_t mciGifOpen(const char* file, uint32_t flags, uint32_t style, platform::WindowHandle parent,
                   int32_t transparent, int32_t* slot);
int32_t mciFlcClose(int32_t slot);
int32_t mciGifClose(int32_t slot);

// Always rewinds first. A GIF ignores `from` and `to`.
int32_t mciFlcPlay(int32_t slot, int32_t from, int32_t to, uint32_t flags, platform::WindowHandle notify);
int32_t mciGifPlay(int32_t slot, int32_t from, int32_t to, uint32_t flags, platform::WindowHandle notify);
int32_t mciFlcStop(int32_t slot);
int32_t mciGifStop(int32_t slot);
int32_t mciFlcPause(int32_t slot);
int32_t mciGifPause(int32_t slot);
int32_t mciFlcResume(int32_t slot);
int32_t mciGifResume(int32_t slot);

// An FLC stops at the frame. A GIF goes to its first frame, whichever is asked for.
int32_t mciFlcSeek(int32_t slot, int32_t frame, uint32_t flags);
int32_t mciGifSeek(int32_t slot, int32_t frame, uint32_t flags);
int32_t mciFlcScaleSpeed(int32_t slot, int32_t percent);
int32_t mciGifScaleSpeed(int32_t slot, int32_t percent);

// A GIF has the length 1 and the position 0.
int32_t mciFlcStatus(int32_t slot, int32_t item, int32_t* value);
int32_t mciGifStatus(int32_t slot, int32_t item, int32_t* value);

// The source or the destination rectangle; only the latter can be set.
int32_t mciFlcWhere(int32_t slot, Rect* rect, uint32_t flags);
int32_t mciGifWhere(int32_t slot, Rect* rect, uint32_t flags);
int32_t mciFlcPut(int32_t slot, const Rect* rect, uint32_t flags);
int32_t mciGifPut(int32_t slot, const Rect* rect, uint32_t flags);

// Paints the current frame at the destination; `rect` is the part wanted, or null.
int32_t mciFlcUpdate(int32_t slot, platform::Canvas* canvas, const Rect* rect);
int32_t mciGifUpdate(int32_t slot, platform::Canvas* canvas, const Rect* rect);

// The display window.
int32_t mciFlcWindow(int32_t slot, platform::WindowHandle window, int32_t show, const char* caption);
int32_t mciGifWindow(int32_t slot, platform::WindowHandle window, int32_t show, const char* caption);
int32_t mciFlcGetHwnd(int32_t slot, platform::WindowHandle* window);
int32_t mciGifGetHwnd(int32_t slot, platform::WindowHandle* window);

// The current frame's colours, pixels, mask and most frequent colour. A GIF whose images have colour tables
// of their own may give its pixels in true colour, with the colours of its last table.
int32_t mciFlcPalette(int32_t slot, platform::Palette* palette);
int32_t mciGifPalette(int32_t slot, platform::Palette* palette);
int32_t mciFlcSetPalette(int32_t slot, const platform::Palette* palette);
int32_t mciGifSetPalette(int32_t slot, const platform::Palette* palette);
int32_t mciFlcGetDibs(int32_t slot, platform::ImageView* frame, platform::ImageView* mask);
int32_t mciGifGetDibs(int32_t slot, platform::ImageView* frame, platform::ImageView* mask);
int32_t mciFlcPopulorColor(int32_t slot, int32_t* color);
int32_t mciGifPopulorColor(int32_t slot, int32_t* color);

// Lets one playing animation show the frames that are due, as its player's timer does every 60 ms.
void OnFlcIdle();
void OnGifIdle();
}
