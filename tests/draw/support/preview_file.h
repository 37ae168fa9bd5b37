// Writes preview files, which the program only reads.
#pragma once

#include <string>

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"

// The defaults describe a sound preview of one pixel. Write puts the fields down unchecked, so a
// test can break one by setting it.
struct PreviewFile {
    std::string signature = ">=B2";
    Size size{1, 1};
    Size source;  // of the image that it stands for
    uint32_t format = 3;
    uint32_t bytesPerRow = 3;
    uint32_t paletteBytes = 0;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> rows = {0xFF, 0, 0};
    std::vector<Point> outline;

    std::vector<uint8_t> Write() const {
        // The header takes 256 bytes and the palette 1024, room for 256 colours of 4 bytes; zeros
        // fill what is not used.
        const uint32_t rowsOffset = 256 + 1024;
        ByteWriter file;
        file.Text(signature).U32(rowsOffset).I32(size.width).I32(size.height).U32(format).U32(bytesPerRow);
        file.U32(paletteBytes).Zeros(8).I32(source.width).I32(source.height).Zeros(8);
        // The number of outline points is stored negated, so one point is written as -1.
        file.I32(-outline.size()).U32(rowsOffset + rows.size());
        file.Zeros(256 - file.Size());
        for (uint32_t color : palette) file.U32(color);
        file.Zeros(rowsOffset - file.Size()).Bytes(rows).Text(std::string(outline.size(), 2));
        for (Point point : outline) file.I32(point.x).I32(point.y);
        return file.Take();
    }
};
