// Messages and the one queue. They are taken in this order: posted messages, input, the quit request,
// paints (made up for windows with an invalid area), timers (made up for those that are due).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/geometry.h"
#include "platform/time/clock.h"

namespace platform {

// Names a window without owning it. Never reused, so a stale one names nothing. Scripts see the number.
enum class WindowHandle : int32_t { None = 0 };

enum MessageId : uint32_t {
    WM_DESTROY = 0x002,
    WM_SIZE = 0x005,  // posted; `area` is the new client rectangle
    WM_PAINT = 0x00F,
    WM_CLOSE = 0x010,
    WM_QUIT = 0x012,       // wParam: the exit code
    WM_SETCURSOR = 0x020,  // sent before a mouse message while nobody has the capture; wParam: the
                           // handle of the window under the cursor; answer 1 after calling SetCursor
    WM_KEYDOWN = 0x100,    // keys: wParam is the virtual key
    WM_KEYUP = 0x101,
    WM_SYSKEYDOWN = 0x104,  // with Alt, and F10
    WM_SYSKEYUP = 0x105,
    WM_COMMAND = 0x111,    // wParam: the menu item's command
    WM_TIMER = 0x113,      // wParam: the timer's id
    WM_MOUSEMOVE = 0x200,  // mouse: `point` in client pixels
    WM_LBUTTONDOWN = 0x201,
    WM_LBUTTONUP = 0x202,
    WM_LBUTTONDBLCLK = 0x203,  // in place of the second press
    WM_RBUTTONDOWN = 0x204,
    WM_RBUTTONUP = 0x205,
    WM_RBUTTONDBLCLK = 0x206,
    WM_MBUTTONDOWN = 0x207,
    WM_MBUTTONUP = 0x208,
    WM_MBUTTONDBLCLK = 0x209,
    MM_MCINOTIFY = 0x3B9,  // wParam: how playing ended; lParam: the device
    WM_USER = 0x400,
};

struct Message {
    WindowHandle window = WindowHandle::None;
    uint32_t id = 0;
    int32_t wParam = 0;
    int32_t lParam = 0;
    Point point;  // of a mouse message
    Rect area;    // of a message that is about a rectangle

    bool IsMouse() const { return id >= WM_MOUSEMOVE && id <= WM_MBUTTONDBLCLK; }
};

// Which messages to look at. WM_QUIT is filtered like any other message without a window.
struct MessageFilter {
    WindowHandle window = WindowHandle::None;  // it and its children; None is any
    uint32_t first = 0;
    uint32_t last = UINT32_MAX;

    bool Passes(const Message& message) const;

    static MessageFilter Mouse(WindowHandle window = WindowHandle::None) {
        return {window, WM_MOUSEMOVE, WM_MBUTTONDBLCLK};
    }
};

// Calls the window at once and gives its answer; 0 when it is gone.
int32_t SendMessage(const Message& message);
// False when the window is gone or the queue is full.
bool PostMessage(const Message& message);
void PostQuit(int32_t exitCode);

// Neither waits. PeekMessage leaves the message in the queue.
std::optional<Message> PeekMessage(const MessageFilter& filter = {});
std::optional<Message> TakeMessage(const MessageFilter& filter = {});
// Sleeps until such a message is there (true) or Now() reaches the deadline (false).
bool WaitForMessage(const MessageFilter& filter = {}, std::optional<Duration> deadline = {});
void DispatchMessage(const Message& message);

// Takes and dispatches messages until the deadline, or without one those that are there. A quit
// request ends it early and stays for the outer loop.
void PumpMessages(std::optional<Duration> until = {});

// A repeating timer that belongs to no window. It fires only while messages are dispatched.
class Timer {
public:
    Timer(uint32_t milliseconds, std::function<void()> fire);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    int32_t id_;
};

// The program's main loop, with idle work between bursts of messages.
class MessageLoop {
public:
    virtual ~MessageLoop() = default;

    // Until WM_QUIT, whose exit code it gives; or until the deadline, and then it gives nothing.
    std::optional<int32_t> Run(std::optional<Duration> until = {});

protected:
    // Handles one message taken from the queue: PreTranslateMessage of its window, then dispatch.
    virtual void PumpMessage(Message message);
    // Called with 0, 1, ... when the queue has run empty, while it answers non-zero. Paints do not start
    // a new round. This one asks for two calls.
    virtual int32_t OnIdle(int32_t count);

private:
    std::optional<int32_t> idleCount_ = 0;  // nothing: the idle work is done until the next message
};

}  // namespace platform
