// The typesetter's arithmetic. Lengths are pixels; proportions are 14-bit fractions.
// Both come from titles and may be anything, so every product is held to a range in which sums of a
// few lengths cannot overflow.
#pragma once

#include <algorithm>
#include <cstdint>

#include "raster/math/fixed.h"

constexpr int32_t kFractionOne = kFix14One;
constexpr int32_t kSizeScaleOne = kFix24One;  // Size scales and column shares are 8.24.

constexpr int32_t kMaxCharSize = 1 << 12;
constexpr int32_t kMaxTextLength = 1 << 20;
constexpr int32_t kMaxTextPosition = 1 << 28;

constexpr int32_t txtClampCharSize(int64_t size) {
    return static_cast<int32_t>(std::clamp<int64_t>(size, 1, kMaxCharSize));
}
constexpr int32_t txtClampLength(int64_t length) {
    return static_cast<int32_t>(std::clamp<int64_t>(length, -kMaxTextLength, kMaxTextLength));
}
constexpr int32_t txtClampPosition(int64_t position) {
    return static_cast<int32_t>(std::clamp<int64_t>(position, -kMaxTextPosition, kMaxTextPosition));
}

// length x fraction, rounded.
constexpr int32_t txtScale(int32_t length, int32_t fraction) {
    return txtClampLength(gkMulFix14(length, fraction));
}
