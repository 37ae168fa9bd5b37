// The running timers. One that is overdue fires once, however many periods it has missed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/message.h"

namespace platform {

class TimerTable {
public:
    struct Entry {
        WindowHandle window;
        int32_t id;
        Duration period, due;
        std::function<void()> fire;  // of a timer without a window

        Message AsMessage() const { return {window, WM_TIMER, id}; }
    };

    void Set(WindowHandle window, int32_t id, uint32_t milliseconds, std::function<void()> fire = {});
    void Kill(WindowHandle window, int32_t id);
    void KillAllOf(WindowHandle window);

    // Of those whose message passes the filter, the one due first; null when there is none.
    Entry* Soonest(const MessageFilter& filter);
    void FireWindowless(int32_t id);

private:
    std::vector<Entry> entries_;
};

TimerTable& Timers();

}  // namespace platform
