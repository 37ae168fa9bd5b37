/*
 * Holds the input that a display reports until the message queue asks for it. The Report functions
 * store events against a top-level window in screen pixels; NextInputMessage picks the receiving
 * window and converts the point only when it looks at an event. Two key states are kept: one
 * changes with each report, the other moves on as events leave the queue, so that a handler sees
 * the keys as they were at its message. All of it lives in one InputState, which ResetInput
 * replaces whole.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>

#include "platform/ui/queue.h"
#include "platform/ui/window_tree.h"

namespace platform {
namespace {

constexpr int32_t kDoubleClickReach = 2;  // pixels each way
constexpr size_t kKeyCount = 256;

using KeyState = std::bitset<kKeyCount>;

struct InputEvent {
    Message message;  // for the top-level window, its point in screen pixels
    KeyState keysAfter;
};

struct Press {
    WindowHandle window;
    VirtualKey button;
    Point position;
    Duration time;
};

struct InputState {
    std::deque<InputEvent> events;
    // After a key goes down and up with neither event taken yet, both read as up; once the press
    // is taken, keysAsTaken has it down while keysNow still has it up.
    KeyState keysNow, keysAsTaken;
    std::optional<Press> lastPress;
    WindowHandle capture = WindowHandle::None, focus = WindowHandle::None;
    int openDialogs = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

bool IsKeyCode(int virtualKey) {
    return virtualKey > 0 && virtualKey < static_cast<int>(kKeyCount);
}

void Enqueue(const Message& message) {
    std::deque<InputEvent>& events = State().events;
    // Only a move at the very back is replaced. Move, press, move, move becomes move, press, move,
    // so the press keeps its place between the two positions.
    if (message.id == WM_MOUSEMOVE && !events.empty() && events.back().message.id == WM_MOUSEMOVE)
        events.pop_back();
    // A dropped event loses its message but not its effect on the keys: keysNow has changed
    // already, and the next event that fits carries it.
    if (events.size() < kQueueLimit) events.push_back({message, State().keysNow});
}

// Also remembers the press, unless it completes a double click.
bool CompletesDoubleClick(const Press& press) {
    const std::optional<Press> last = std::exchange(State().lastPress, press);
    if (!last || last->window != press.window || last->button != press.button) return false;
    // A first press at x = 100 accepts a second one from 98 to 102.
    const Rect near = Rect::At(last->position, {1, 1}).Inflated(kDoubleClickReach, kDoubleClickReach);
    const bool soon = press.time - last->time <= std::chrono::milliseconds(kDoubleClickMilliseconds);
    if (!soon || !near.Contains(press.position)) return false;
    // Forgotten, so that a third quick press starts anew: four in a row give press, double, press,
    // double.
    State().lastPress.reset();
    return true;
}

// Null when the event is for nobody any more.
WindowState* ReceiverOf(const Message& event) {
    WindowState* top = FindWindow(event.window);
    // With a dialog open nobody receives input, and NextInputMessage discards the events it meets.
    if (State().openDialogs > 0) return nullptr;
    if (event.IsMouse()) {
        // A capturing window gets the mouse even outside its client area. The handle of a window
        // that is gone finds nothing, and the position decides again.
        if (WindowState* capturing = FindWindow(State().capture)) return capturing;
        const bool inside = top && top->client.Contains(event.point);
        return inside ? &top->WindowAt(event.point - top->client.TopLeft()) : nullptr;
    }
    WindowState* focused = FindWindow(State().focus);
    // The focus counts only inside the window that the key was reported for; otherwise that
    // top-level window gets the key itself.
    return focused && focused->IsWithin(event.window) ? focused : top;
}

void ForgetHeld(const KeyState& lost) {
    InputState& state = State();
    state.keysNow &= ~lost;
    // Behind what is queued already. Having no window, the event is only noted and never delivered.
    Enqueue({});
}

}  // namespace

void ReportMouseMove(WindowHandle window, Point position) {
    Enqueue({.window = window, .id = WM_MOUSEMOVE, .point = position});
}

void ReportMouseButton(WindowHandle window, Point position, VirtualKey button, bool down) {
    // Each button has its three messages in this order.
    constexpr uint32_t kUp = WM_LBUTTONUP - WM_LBUTTONDOWN, kDouble = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    // For the right button: 0x204 down, 0x204 + 1 = 0x205 up, 0x204 + 2 = 0x206 double. Any button
    // but left and right counts as the middle one.
    uint32_t id = button == VK_LBUTTON   ? WM_LBUTTONDOWN
                  : button == VK_RBUTTON ? WM_RBUTTONDOWN
                                         : WM_MBUTTONDOWN;
    if (!down) {
        id += kUp;
    } else if (CompletesDoubleClick({window, button, position, Now()})) {
        id += kDouble;
    }
    // Must come before Enqueue, which copies keysNow into the event.
    State().keysNow[button] = down;
    Enqueue({.window = window, .id = id, .point = position});
}

void ReportKey(WindowHandle window, int virtualKey, bool down) {
    if (!IsKeyCode(virtualKey)) return;
    KeyState& keys = State().keysNow;
    // Alt's own press and release count as with Alt, whatever the state says so far. Holding
    // Control as well makes ordinary key messages, except for F10.
    const bool withAlt = (keys[VK_MENU] || virtualKey == VK_MENU) && !keys[VK_CONTROL];
    const bool system = withAlt || virtualKey == VK_F10;
    keys[virtualKey] = down;
    Enqueue(
        {window, system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP), virtualKey});
}

void ReportHeld(VirtualKey key, bool held) {
    State().keysNow[key] = held;
}

void ReportKeyboardLost() {
    // Mouse buttons do not depend on the keyboard and stay as they are.
    ForgetHeld(KeyState().set().reset(VK_LBUTTON).reset(VK_RBUTTON).reset(VK_MBUTTON));
}

std::optional<Message> NextInputMessage(const MessageFilter& filter, Removal removal) {
    InputState& state = State();
    for (auto event = state.events.begin(); event != state.events.end();) {
        const WindowState* receiver = ReceiverOf(event->message);
        // Such events are erased even when the caller only peeks.
        if (!receiver) {
            // Only at the front is everything before it already taken; further back, its key state
            // would run ahead of messages still waiting.
            if (event == state.events.begin()) state.keysAsTaken = event->keysAfter;
            event = state.events.erase(event);
            continue;
        }
        Message message = event->message;
        message.window = receiver->handle;
        if (message.IsMouse()) message.point -= receiver->ScreenOrigin();
        // Tested after the receiver is known, since the filter may name a child window. What fails
        // stays queued for a later call.
        if (!filter.Passes(message)) {
            ++event;
            continue;
        }
        if (removal == Removal::Remove) {
            state.keysAsTaken = event->keysAfter;
            state.events.erase(event);
            if (message.IsMouse() && GetCapture() == WindowHandle::None) {
                // Sent only on removal, so peeking has no side effects. The handler may run any
                // code, so from here on only the copied message is used, not the iterator.
                SendMessage({message.window, WM_SETCURSOR, static_cast<int32_t>(message.window)});
            }
        }
        return message;
    }
    return std::nullopt;
}

void ResetInput() {
    State() = {};
}

ModalScope::ModalScope() {
    // A count, since dialogs may nest.
    ++State().openDialogs;
    SetCapture(WindowHandle::None);
}

ModalScope::~ModalScope() {
    --State().openDialogs;
    // A key held when the dialog opened may have been released into the dialog, so every key and
    // button counts as up.
    ForgetHeld(KeyState().set());
}

bool IsKeyDown(int virtualKey) {
    return IsKeyCode(virtualKey) && State().keysAsTaken[virtualKey];
}

bool IsKeyDownNow(int virtualKey) {
    if (Display* display = Display::Current()) display->Poll();
    return IsKeyCode(virtualKey) && State().keysNow[virtualKey];
}

Point CursorPosition() {
    const Display* display = Display::Current();
    return display ? display->CursorPosition() : Point{};
}

void SetCursorPosition(Point position) {
    Display* display = Display::Current();
    if (!display) return;
    const Size screen = display->ScreenSize();
    // On a screen 1024 wide, x ends up between 0 and 1023.
    display->SetCursorPosition(
        {std::clamp(position.x, 0, screen.width - 1), std::clamp(position.y, 0, screen.height - 1)});
}

void SetCapture(WindowHandle window) {
    State().capture = window;
}

WindowHandle GetCapture() {
    return FindWindow(State().capture) ? State().capture : WindowHandle::None;
}

void SetFocus(WindowHandle window) {
    State().focus = window;
    WindowState* state = FindWindow(window);
    // The focus is noted for a hidden window too, but only a visible one has its top-level frame
    // activated.
    if (state && state->IsVisible()) state->TopLevel().frame->Activate();
}

WindowHandle GetFocus() {
    return FindWindow(State().focus) ? State().focus : WindowHandle::None;
}

void SetCursor(const Cursor& cursor) {
    if (Display* display = Display::Current()) display->SetCursor(cursor);
}

}  // namespace platform
