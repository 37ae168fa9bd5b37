// The one clock. Every wait in the system goes through it, so that under the headless display time is
// virtual: it stands still while code runs and jumps when someone waits.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

using Duration = std::chrono::microseconds;

// Not zero, since callers use a time of zero for "never".
constexpr Duration kClockStart = std::chrono::seconds(1);

// Starts at kClockStart with the process, or with the headless display.
Duration Now();

// Now() in milliseconds.
uint32_t TickCount();

// Dispatches no message. Alarms ring, input is queued and the windows stay on the screen meanwhile.
void Sleep(Duration duration);
inline void Sleep(uint32_t milliseconds) {
    Sleep(std::chrono::milliseconds(milliseconds));
}

// Waits until something may have happened (input, an alarm) or the deadline has come.
void WaitForEvent(std::optional<Duration> deadline);

struct DateTime {
    int year, month, day;  // month and day from 1
    int weekday;           // 0 is Sunday
    int hour, minute, second, millisecond;
};
// Under the headless display the day starts at noon on Monday, 1 January 2001.
DateTime LocalTime();

// Work that goes on whether or not messages are pumped, such as feeding sound or noticing that a film
// has ended. It is called on the one thread, from inside any wait or look at the message queue, so it
// should do little and report by posting messages. It may set, cancel or destroy its own alarm.
class Alarm {
public:
    explicit Alarm(std::function<void()> ring);
    ~Alarm();
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    // Rings once, when Now() has reached `time`.
    void Set(Duration time) { due_ = time; }
    void Cancel() { due_.reset(); }

    static void RingThoseDue();
    static std::optional<Duration> NextDue();

private:
    std::function<void()> ring_;
    std::optional<Duration> due_;
};

// Where time comes from. The display is one; without a display it is the host's own clock.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual bool IsVirtual() const { return false; }
    virtual Duration Now() const;
    // May return early. Without a limit it waits for the next input.
    virtual void Wait(std::optional<Duration> atMost);
};
// Null puts the host's clock back.
void SetTimeSource(TimeSource* source);
bool ClockIsVirtual();

}  // namespace platform
