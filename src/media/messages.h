// The handles of open media, and the messages with which media report to the window that started them.
// The third such message is platform::MM_MCINOTIFY: wParam an MciNotifyCode, lParam the handle.
#pragma once

#include <cstdint>

#include "platform/media/mci/mci_codes.h"
#include "platform/ui/message.h"

// Below 0x8000 an MCI device; then, from each base, the slots of the FLC player, of the GIF player, and
// reelbox's videos (0xA000) and sounds (0xB000).
using MediaHandle = int32_t;
constexpr MediaHandle kFirstFlcHandle = 0x8000;
constexpr MediaHandle kFirstGifHandle = 0x9000;
constexpr MediaHandle kNoMedia = 0xFFFF;

// Sent by the FLC and GIF players. wParam: the handle; `area`: what changed, in destination coordinates.
constexpr uint32_t WM_FRAMECHANGED = platform::WM_USER + 200;

// Posted for reelbox. lParam: the handle whose events AMGetEventByLParam now gives.
constexpr uint32_t WM_GRAPHEVENT = platform::WM_USER + 201;
