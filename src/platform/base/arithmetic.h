// 32-bit arithmetic on numbers that come from titles and may be anything. Each function says what
// happens at the edge: it wraps, as the processor does, or it stops at the limit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

// The low 32 bits.
constexpr int32_t Wrap32(int64_t value) {
    return static_cast<int32_t>(value);
}
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return Wrap32(int64_t{a} + b);
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return Wrap32(int64_t{a} - b);
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return Wrap32(int64_t{a} * b);
}

// The nearest 32-bit value.
constexpr int32_t Saturate32(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

// Truncates towards zero and stops at the limits; not-a-number gives 0.
constexpr int32_t Truncate32(double value) {
    using Limits = std::numeric_limits<int32_t>;
    return value != value ? 0 : static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Division that rounds down, and its remainder in 0..divisor-1. The divisor is positive.
constexpr int64_t FloorDiv(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0);
}
constexpr int64_t FloorMod(int64_t value, int64_t divisor) {
    return value - FloorDiv(value, divisor) * divisor;
}

}  // namespace platform

using platform::FloorDiv, platform::FloorMod, platform::Saturate32, platform::Truncate32, platform::Wrap32,
    platform::WrapAdd, platform::WrapMul, platform::WrapSub;
