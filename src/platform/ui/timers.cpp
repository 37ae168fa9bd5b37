/*
 * Keeps the running timers in one unsorted list that is searched on each request. The message
 * queue asks for the soonest, moves its due time on and dispatches its message; for a timer
 * without a window that ends in FireWindowless.
 */
#include "platform/ui/timers.h"

#include <algorithm>

namespace platform {

// Never destroyed: a timer may belong to a static object that goes later.
TimerTable& Timers() {
    static TimerTable& timers = *new TimerTable;
    return timers;
}

void TimerTable::Set(WindowHandle window, int32_t id, uint32_t milliseconds, std::function<void()> fire) {
    // Setting a running timer again replaces it and starts its period afresh.
    Kill(window, id);
    // A period of 0 would be due again at once and never let the queue run empty.
    const Duration period = std::chrono::milliseconds(std::max(milliseconds, 1U));
    entries_.push_back({window, id, period, Now() + period, std::move(fire)});
}

void TimerTable::Kill(WindowHandle window, int32_t id) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.window == window && entry.id == id; });
}

void TimerTable::KillAllOf(WindowHandle window) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.window == window; });
}

TimerTable::Entry* TimerTable::Soonest(const MessageFilter& filter) {
    Entry* soonest = nullptr;
    for (Entry& entry : entries_) {
        // Of timers due at the same time, the one set first wins. The pointer holds only until the
        // list changes.
        if (filter.Passes(entry.AsMessage()) && (!soonest || entry.due < soonest->due)) soonest = &entry;
    }
    return soonest;
}

void TimerTable::FireWindowless(int32_t id) {
    const auto found =
        std::ranges::find_if(entries_, [id](const Entry& entry) { return entry.fire && entry.id == id; });
    if (found == entries_.end()) return;
    const std::function<void()> fire = found->fire;  // it may kill its own timer
    fire();
}

Timer::Timer(uint32_t milliseconds, std::function<void()> fire) {
    static int32_t lastId = 0;
    id_ = ++lastId;
    Timers().Set(WindowHandle::None, id_, milliseconds, std::move(fire));
}

Timer::~Timer() {
    Timers().Kill(WindowHandle::None, id_);
}

}  // namespace platform
