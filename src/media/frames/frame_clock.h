// When an animation's current frame began, in milliseconds of the tick count.
#pragma once

#include "platform/base/arithmetic.h"
#include "platform/time/clock.h"

class FrameClock {
public:
    // A frame that comes late counts from when it was due, so that lateness does not add up.
    void StartFrame(int32_t lateness = 0) {
        start_ = platform::TickCount() - static_cast<uint32_t>(lateness);
    }

    // Positive when a frame that lasts `delay` is over.
    int32_t Overdue(int32_t delay) const {
        return Saturate32(int64_t{static_cast<int32_t>(platform::TickCount() - start_)} - delay);
    }

private:
    uint32_t start_ = platform::TickCount();
};
