// The state of mouse and keyboard, and the cursor's shape.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/ui/keys.h"
#include "platform/ui/message.h"

namespace platform {

constexpr uint32_t kDoubleClickMilliseconds = 500;

// As of the last input message taken from the queue.
bool IsKeyDown(int virtualKey);
// At this moment, also while no messages are being taken.
bool IsKeyDownNow(int virtualKey);

// In screen pixels, at this moment.
Point CursorPosition();
void SetCursorPosition(Point position);

// The window that gets all mouse messages. None releases the mouse.
void SetCapture(WindowHandle window);
WindowHandle GetCapture();

// The window that gets the keys.
void SetFocus(WindowHandle window);
WindowHandle GetFocus();

struct CursorImage {
    Bitmap image;  // 32 bits
    Bitmap mask;   // 1 where the screen shows through
    Point hotSpot;
};
// Null is the standard arrow.
using Cursor = std::shared_ptr<const CursorImage>;
void SetCursor(const Cursor& cursor);

}  // namespace platform
