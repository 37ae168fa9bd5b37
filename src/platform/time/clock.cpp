#include "platform/time/clock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr sys_seconds kVirtualNoon = sys_days(2001y / January / 1) + 12h;

const steady_clock::time_point processStart = steady_clock::now();

struct ClockState {
    TimeSource host;
    TimeSource* source = &host;
    std::vector<Alarm*> alarms;
    bool ringing = false;
};

// Never destroyed: an alarm may belong to a static object that goes later.
ClockState& State() {
    static ClockState& state = *new ClockState;
    return state;
}

sys_time<Duration> CalendarNow() {
    if (ClockIsVirtual()) return kVirtualNoon + (Now() - kClockStart);
    return time_point_cast<Duration>(system_clock::now());
}

}  // namespace

Duration TimeSource::Now() const {
    return kClockStart + duration_cast<Duration>(steady_clock::now() - processStart);
}

void TimeSource::Wait(std::optional<Duration> atMost) {
    std::this_thread::sleep_for(atMost.value_or(1s));
}

void SetTimeSource(TimeSource* source) {
    State().source = source ? source : &State().host;
}

bool ClockIsVirtual() {
    return State().source->IsVirtual();
}

Duration Now() {
    return State().source->Now();
}

uint32_t TickCount() {
    return static_cast<uint32_t>(duration_cast<milliseconds>(Now()).count());
}

void Sleep(Duration duration) {
    const Duration deadline = Now() + duration;
    do {
        WaitForEvent(deadline);
    } while (Now() < deadline);
}

void WaitForEvent(std::optional<Duration> deadline) {
    if (const auto alarm = Alarm::NextDue()) deadline = std::min(*alarm, deadline.value_or(*alarm));
    std::optional<Duration> atMost;
    if (deadline) atMost = std::max(*deadline - Now(), Duration::zero());
    State().source->Wait(atMost);
    Alarm::RingThoseDue();
}

DateTime LocalTime() {
    const auto now = CalendarNow();
    const std::time_t whole = floor<seconds>(now).time_since_epoch().count();
    std::tm parts{};
    if (ClockIsVirtual()) {
        gmtime_r(&whole, &parts);
    } else {
        localtime_r(&whole, &parts);
    }
    const auto fraction = duration_cast<milliseconds>(now - floor<seconds>(now));
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec,  static_cast<int>(fraction.count())};
}

Alarm::Alarm(std::function<void()> ring) : ring_(std::move(ring)) {
    State().alarms.push_back(this);
}

Alarm::~Alarm() {
    std::erase(State().alarms, this);
}

void Alarm::RingThoseDue() {
    ClockState& state = State();
    if (state.ringing || state.alarms.empty()) return;
    state.ringing = true;
    // Over a copy, since ringing may make and destroy alarms.
    for (Alarm* alarm : std::vector(state.alarms)) {
        if (std::ranges::count(state.alarms, alarm) == 0 || !alarm->due_ || *alarm->due_ > Now()) continue;
        alarm->Cancel();
        const auto ring = alarm->ring_;
        ring();
    }
    state.ringing = false;
}

std::optional<Duration> Alarm::NextDue() {
    std::optional<Duration> next;
    if (State().ringing) return next;
    for (const Alarm* alarm : State().alarms) {
        if (alarm->due_ && (!next || *alarm->due_ < *next)) next = alarm->due_;
    }
    return next;
}

}  // namespace platform
