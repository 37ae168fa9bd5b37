// Appends glyphs to a vector font file, in the packed encoding.
#pragma once

#include "font_maker/shape.h"
#include "platform/base/bytes.h"
#include "raster/font/vector_format.h"

class GlyphStore {
public:
    GlyphStore(ByteWriter& file, int32_t grid) : file_(file), grid_(grid) {}

    // No glyph for a shape that is empty or too intricate for the format.
    GlyphWord Add(const Shape& shape, bool winding);

    size_t LargestGlyph() const { return largest_; }

private:
    ByteWriter& file_;
    int32_t grid_;
    size_t largest_ = 0;
};

// The bytes of a record of the file formats.
template <class Record>
ByteSpan RecordBytes(const Record& record) {
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}
