// The rows of a turned picture are filled up with a key byte at both ends; this finds the picture.
#pragma once

#include "raster/device/bitmaps.h"
#include "raster/math/box.h"

// The number of key bytes that the row begins with.
size_t gkKeySkipLead8(ByteSpan row, uint8_t key);

// The length of the row without the key bytes that it ends with.
size_t gkKeySkipTrail8(ByteSpan row, uint8_t key);

// From the first pixel that is not all key to the last; empty when there is none.
RowSpan gkOpaqueRun(ByteSpan row, ImageFormat format, int32_t width, uint8_t key);
