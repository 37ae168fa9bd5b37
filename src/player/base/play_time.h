// The play clock, in milliseconds. It is wide enough never to wrap, so times compare as plain numbers.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/time/clock.h"

using PlayTime = int64_t;

// Longer than any title plays, and the longest that any one step may last.
constexpr PlayTime kForever = 0x7FFFFFFF;

inline PlayTime GetPlayTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(platform::Now()).count();
}

// Titles give their times in tenths of a second.
constexpr PlayTime FromTenths(int32_t tenths) {
    return std::clamp(PlayTime{tenths} * 100, PlayTime{0}, kForever);
}

// How long an object takes to appear or to leave: never less than this.
constexpr PlayTime kShortestObjectStep = 10;
constexpr PlayTime ObjectStepLength(int32_t tenths) {
    return std::max(FromTenths(tenths), kShortestObjectStep);
}
