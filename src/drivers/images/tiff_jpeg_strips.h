// TIFF files whose strips are JPEG streams (compression 7). The codecs' TIFF decoder gives such a
// picture black without a complaint, so its strips are taken out here and decoded as JPEG files.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"

struct TiffJpegStrips {
    Size size;
    int32_t rowsPerStrip = 0;
    ByteSpan sharedTables;         // May be empty.
    std::vector<ByteSpan> strips;  // From the top; no more than the rows need.

    // A whole JPEG file: the strip with the tables that the strips share.
    std::vector<uint8_t> JpegFileOf(size_t strip) const;
};

// Nothing for a file that is not a TIFF of JPEG strips of the plain layout (whole pixels in strips), or
// whose fields or strips do not lie inside it: the codecs then have the file as it is.
std::optional<TiffJpegStrips> ReadTiffJpegStrips(ByteSpan file);
