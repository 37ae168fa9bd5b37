/*
 * Joins posted messages, input, the quit request, paints and timers into one queue, and hands what
 * is taken to the windows. Only posted messages and the exit code are stored here; paints come
 * from each window's paintOwed flag and timers from the timer table at the moment of asking.
 * Peeking and taking run the same search and differ only in the Removal they pass. WaitForMessage
 * sleeps between such searches, and PumpMessages and MessageLoop::Run build their loops on both.
 */
#include "platform/ui/message.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/ui/queue.h"
#include "platform/ui/timers.h"
#include "platform/ui/window_tree.h"

namespace platform {
namespace {

struct QueueState {
    std::deque<Message> posted;
    std::optional<int32_t> exitCode;
};

QueueState& State() {
    static QueueState state;
    return state;
}

std::optional<Message> NextPosted(const MessageFilter& filter, Removal removal) {
    std::deque<Message>& posted = State().posted;
    const auto found =
        std::ranges::find_if(posted, [&](const Message& message) { return filter.Passes(message); });
    if (found == posted.end()) return std::nullopt;
    // Copied first, since erasing destroys the element.
    const Message message = *found;
    if (removal == Removal::Remove) posted.erase(found);
    return message;
}

std::optional<Message> NextQuit(const MessageFilter& filter, Removal removal) {
    std::optional<int32_t>& exitCode = State().exitCode;
    // Built before it is known whether anyone has asked to quit, so that the filter can judge it;
    // the 0 never leaves this function.
    const Message quit{.id = WM_QUIT, .wParam = exitCode.value_or(0)};
    if (!exitCode || !filter.Passes(quit)) return std::nullopt;
    if (removal == Removal::Remove) exitCode.reset();
    return quit;
}

std::optional<Message> NextPaint(const MessageFilter& filter, Removal removal) {
    for (const auto& [handle, window] : Windows()) {
        const Message paint{handle, WM_PAINT};
        if (!window->paintOwed || !window->IsVisible() || !filter.Passes(paint)) continue;
        // Asked once: a window that declines to paint must not keep the loop spinning.
        if (removal == Removal::Remove) window->paintOwed = false;
        return paint;
    }
    return std::nullopt;
}

std::optional<Message> NextTimer(const MessageFilter& filter, Removal removal) {
    TimerTable::Entry* timer = Timers().Soonest(filter);
    if (!timer || timer->due > Now()) return std::nullopt;
    // Counted from now, not from the missed time: with a period of 100 ms, a timer due at 1000 but
    // taken at 1350 is next due at 1450.
    if (removal == Removal::Remove) timer->due = Now() + timer->period;
    return timer->AsMessage();
}

std::optional<Message> NextMessage(const MessageFilter& filter, Removal removal) {
    // Lets the display report new input before the sources are searched.
    if (Display* display = Display::Current()) display->Poll();
    Alarm::RingThoseDue();
    // A source is asked only when those before it have nothing that passes. A window that keeps
    // posting to itself therefore holds back paints and timers.
    for (const auto next : {NextPosted, NextInputMessage, NextQuit, NextPaint, NextTimer}) {
        if (auto message = next(filter, removal)) return message;
    }
    return std::nullopt;
}

// With a deadline of 500 ms, this is true at exactly 500, when IsOverdue is still false.
bool HasPassed(std::optional<Duration> deadline) {
    return deadline && Now() >= *deadline;
}

// Work that takes longer than its timer's period would otherwise never let the queue run empty. The
// virtual clock stands exactly at a deadline, and so everything due at that moment is still handled.
bool IsOverdue(std::optional<Duration> deadline) {
    return deadline && Now() > *deadline;
}

}  // namespace

bool MessageFilter::Passes(const Message& message) const {
    if (message.id < first || message.id > last) return false;
    if (window == WindowHandle::None) return true;
    // A filter with a window also turns away messages whose window has gone since.
    const WindowState* receiver = FindWindow(message.window);
    return receiver && receiver->IsWithin(window);
}

int32_t SendMessage(const Message& message) {
    Window* window = Window::FromHandle(message.window);
    return window ? window->OnMessage(message) : 0;
}

bool PostMessage(const Message& message) {
    if (!FindWindow(message.window) || State().posted.size() >= kQueueLimit) return false;
    State().posted.push_back(message);
    return true;
}

void PostQuit(int32_t exitCode) {
    // One slot, not a queue: a second request before the first is taken replaces its exit code.
    State().exitCode = exitCode;
}

void ResetMessages() {
    State() = {};
}

std::optional<Message> PeekMessage(const MessageFilter& filter) {
    return NextMessage(filter, Removal::Keep);
}

std::optional<Message> TakeMessage(const MessageFilter& filter) {
    return NextMessage(filter, Removal::Remove);
}

bool WaitForMessage(const MessageFilter& filter, std::optional<Duration> deadline) {
    // Looked at before the deadline, so a message that is there at the deadline still gives true.
    // Waking proves nothing by itself, hence the loop.
    while (!PeekMessage(filter)) {
        if (HasPassed(deadline)) return false;
        const TimerTable::Entry* timer = Timers().Soonest(filter);
        // Timers raise no event of their own, so the sleep must end at the next one: due at 300
        // with a deadline of 500, it lasts until 300.
        WaitForEvent(timer ? std::min(timer->due, deadline.value_or(timer->due)) : deadline);
    }
    return true;
}

void DispatchMessage(const Message& message) {
    if (message.id == WM_TIMER && message.window == WindowHandle::None) {
        Timers().FireWindowless(message.wParam);
    } else {
        SendMessage(message);
    }
}

void PumpMessages(std::optional<Duration> until) {
    do {
        while (const auto message = TakeMessage()) {
            // Taking the request has cleared it, so it is posted again for the outer loop to find.
            if (message->id == WM_QUIT) return PostQuit(message->wParam);
            DispatchMessage(*message);
            // Timers come last, so without a deadline one of them ends what was there.
            if (until ? IsOverdue(until) : message->id == WM_TIMER && !ClockIsVirtual()) return;
        }
    } while (until && WaitForMessage({}, until));
}

std::optional<int32_t> MessageLoop::Run(std::optional<Duration> until) {
    while (!IsOverdue(until)) {
        if (const auto message = TakeMessage()) {
            if (message->id == WM_QUIT) return message->wParam;
            PumpMessage(*message);
            // If paints restarted the idle work, idle work that invalidates a window would keep
            // itself going for ever.
            if (message->id != WM_PAINT) idleCount_ = 0;
        } else if (const auto count = idleCount_) {
            // With the default OnIdle the count goes 0, 1, nothing, and then the loop sleeps. The
            // queue is looked at between the calls, so a message can cut a round short.
            idleCount_ = OnIdle(*count) != 0 ? std::optional(*count + 1) : std::nullopt;
        } else if (!WaitForMessage({}, until)) {
            break;
        }
    }
    return std::nullopt;
}

void MessageLoop::PumpMessage(Message message) {
    Window* window = Window::FromHandle(message.window);
    // A message without a window goes straight to dispatch, which is how windowless timers get to
    // fire.
    if (!window || !window->PreTranslateMessage(message)) DispatchMessage(message);
}

int32_t MessageLoop::OnIdle(int32_t count) {
    return count == 0;
}

}  // namespace platform
