// Reads the data of one glyph of a vector font file, once its scramble is off.
//
//   compressed   the byte form in a prefix code, most significant bit first, its points as steps
//   byte form    u8 contours; each: u8 spare, u8 points, then (x, y) bytes; the contours are polygons
//   packed       u8 contours; each: u16 points, then points of two or three bytes (vector_format.h)
//   composed     u8 components; each: u8 spare, a shape number, u8 anchors, then (x, y) bytes
#pragma once

#include "platform/base/bytes.h"
#include "raster/font/glyph_outline.h"
#include "raster/font/vector_format.h"

// The strokes that composed glyphs are made of, each laid out around anchors that the glyph supplies.
class ShapeDictionary {
public:
    static constexpr size_t kMaxBytes = 20480;

    ShapeDictionary() = default;
    explicit ShapeDictionary(ByteSpan bytes);

    size_t Count() const { return count_; }
    ByteReader Shape(size_t number) const;

private:
    ByteReader bytes_;
    size_t count_ = 0;
};

// Nothing for a glyph that is empty or damaged. Fills in the path, grid, flags and stems.
std::optional<DesignGlyph> vctDecodeGlyph(ByteSpan data, GlyphWord word, const ShapeDictionary& shapes = {});

// The same for a glyph that still lies in its file, and is at most `length` bytes long.
std::optional<DesignGlyph> vctReadGlyph(ByteSpan file, GlyphWord word, size_t length, bool scrambled,
                                        const ShapeDictionary& shapes = {});

// A header or directory entry of a font file.
template <class Record>
Record ReadFontRecord(ByteReader& file) {
    Record record;
    std::memcpy(&record, file.Bytes(sizeof record).data(), sizeof record);
    return record;
}

// An entry of a table of numbers. Beyond the end of the file it is 0, which every table takes for none.
template <class Number>
Number FontTableEntry(ByteSpan file, uint32_t tableOffset, size_t index) {
    const size_t offset = tableOffset + index * sizeof(Number);
    return offset + sizeof(Number) <= file.size() ? ByteReader(file).At(offset).Read<Number>() : 0;
}
