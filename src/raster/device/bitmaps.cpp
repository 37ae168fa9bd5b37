/*
 * Sets a run of bits by masking its two end bytes and filling the whole bytes between them.
 */
#include "raster/device/bitmaps.h"

#include <algorithm>

void gkSetBitRun(std::span<uint8_t> row, int32_t x1, int32_t x2) {
    const int64_t first = std::max(x1, 0);
    const int64_t last = std::min<int64_t>(x2, std::ssize(row) * 8 - 1);
    if (last < first) return;

    const auto fromFirst = static_cast<uint8_t>(0xFF >> first % 8);
    const auto upToLast = static_cast<uint8_t>(0xFF << (7 - last % 8));
    if (first / 8 == last / 8) {
        // Bits 3 to 5 give 0x1F & 0xFC = 0x1C.
        row[first / 8] |= fromFirst & upToLast;
        return;
    }
    row[first / 8] |= fromFirst;
    std::fill(row.begin() + first / 8 + 1, row.begin() + last / 8, 0xFF);
    row[last / 8] |= upToLast;
}
