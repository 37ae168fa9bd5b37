// Time within a sound or a video, and its relation to samples and frames.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// Microseconds from the start of the medium.
using MediaTime = int64_t;

constexpr MediaTime kMediaMillisecond = 1000;
constexpr MediaTime kMediaSecond = 1000 * kMediaMillisecond;

// Whatever a damaged file claims, nothing is longer than this.
constexpr MediaTime kLongestMedium = 24 * 3600 * kMediaSecond;

// `count` samples or frames in every `seconds` seconds. Both are positive.
struct Cadence {
    int32_t count = 1;
    int32_t seconds = 1;

    // The item that is heard or seen at `time`.
    constexpr int64_t IndexAt(MediaTime time) const {
        return static_cast<int64_t>(Wide{time} * count / (Wide{seconds} * kMediaSecond));
    }

    // The first moment of an item; rounded up, so that IndexAt gives the item back.
    constexpr MediaTime TimeOf(int64_t index) const {
        const Wide time = (Wide{index} * seconds * kMediaSecond + count - 1) / count;
        return static_cast<MediaTime>(std::clamp<Wide>(time, 0, INT64_MAX));
    }

private:
    using Wide = __int128;
};

}  // namespace platform
