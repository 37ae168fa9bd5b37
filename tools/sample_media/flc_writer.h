// Writes FLC and FLI animations: single chunks of every type, and files of them.
#pragma once

#include <span>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"
#include "platform/graphics/color.h"

namespace sample_media {

using Bytes = std::vector<uint8_t>;

// Pictures are palette indices, row after row from the top, `width` to a row.
Bytes FlcChunk(uint16_t type, ByteSpan data);
Bytes FlcColors(std::span<const platform::Color> colors, bool sixBits = false);
Bytes FlcBlack();
Bytes FlcCopy(ByteSpan picture);
Bytes FlcByteRun(ByteSpan picture, int width);
Bytes FlcByteDelta(ByteSpan before, ByteSpan after, int width);
Bytes FlcWordDelta(ByteSpan before, ByteSpan after, int width);

struct FlcAnimation {
    Size size;
    uint32_t speed = 100;  // milliseconds a frame; in an FLI, 1/70 seconds
    bool fli = false;
    std::vector<std::vector<Bytes>> frames;  // the chunks of each; the last is the ring frame

    Bytes Encode() const;
};

// The usual form: colours and byte runs, then word deltas, and a ring frame that leads back to the first.
FlcAnimation FlcOfPictures(Size size, std::span<const platform::Color> colors,
                           std::span<const Bytes> pictures);

}  // namespace sample_media
