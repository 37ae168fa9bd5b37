// Where sound and pictures come from. Sources do nothing by themselves: they are pulled by the mixer
// and by the graph's clock. Damage in a file never throws; it shows as silence or as a held frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/geometry.h"
#include "platform/media/media_time.h"

namespace platform {

// All sound is brought to the form of an audio CD.
constexpr int32_t kSampleRate = 44100;
constexpr Cadence kSampleCadence{kSampleRate, 1};

struct StereoSample {
    int16_t left = 0;
    int16_t right = 0;

    constexpr bool operator==(const StereoSample&) const = default;
};

class SoundSource {
public:
    virtual ~SoundSource() = default;

    virtual MediaTime Length() const = 0;
    virtual void Seek(int64_t sample) = 0;

    // Gives the next samples and their number, which is short of what was asked only at the end.
    virtual size_t Read(std::span<StereoSample> samples) = 0;
};

// A frame in the decoder's own memory, which lasts as long as the decoder and holds this frame until the
// decoder's next call. Pixels are 0x00RRGGBB, the form of a 32-bit Bitmap, rows from the top.
struct VideoPicture {
    Size size;
    size_t stride = 0;  // in pixels
    std::span<const uint32_t> pixels;

    std::span<const uint32_t> Row(int32_t y) const { return pixels.subspan(y * stride, size.width); }
};

class VideoSource {
public:
    virtual ~VideoSource() = default;

    virtual Size FrameSize() const = 0;
    virtual Cadence FrameRate() const = 0;
    virtual int32_t FrameCount() const = 0;

    // Exactly the frame of that number, in whatever order frames are asked for.
    virtual VideoPicture Frame(int32_t number) = 0;
};

}  // namespace platform
