/*
 * Finds the part of a row between the key fill at its ends, by whole bytes first and then, in mono
 * rows, by single bits.
 */
#include "draw/device/key_runs.h"

#include <algorithm>

size_t gkKeySkipLead8(ByteSpan row, uint8_t key) {
    return std::find_if(row.begin(), row.end(), [key](uint8_t byte) { return byte != key; }) - row.begin();
}

size_t gkKeySkipTrail8(ByteSpan row, uint8_t key) {
    return row.rend() - std::find_if(row.rbegin(), row.rend(), [key](uint8_t byte) { return byte != key; });
}

RowSpan gkOpaqueRun(ByteSpan row, ImageFormat format, int32_t width, uint8_t key) {
    const int64_t depth = BitsPerPixel(format);
    const int64_t firstBit = gkKeySkipLead8(row, key) * 8, endBit = gkKeySkipTrail8(row, key) * 8;
    // Four leading key bytes at 24 bits give 32 / 24 = pixel 1, which is only partly key and
    // stays. In a row that is all key, FloorDiv gives -1 and the run is empty.
    RowSpan run{Saturate32(firstBit / depth), std::min(width - 1, Saturate32(FloorDiv(endBit - 1, depth)))};
    if (format == ImageFormat::Mono) {
        const auto isKey = [&](int32_t x) { return BitAt(row, x) == (key != 0); };
        while (!run.Empty() && isKey(run.x1)) ++run.x1;
        while (!run.Empty() && isKey(run.x2)) --run.x2;
    }
    return run;
}
