#include "raster/font/glyph_decoder.h"

#include <algorithm>

namespace {

// No real glyph comes near it; it bounds the work that a damaged one can cause.
constexpr size_t kMaxGlyphPoints = 16384;

constexpr uint8_t kContinued = 255;  // As a count or a shape number: there is more to it.

// Builds a glyph's path contour by contour.
class ContourWriter {
public:
    explicit ContourWriter(PointPath& path) : path_(path) {}

    void Add(Point point, uint8_t flag) {
        if (path_.Size() >= kMaxGlyphPoints) throw DamagedData("a glyph has too many points");
        path_.Add(point, path_.Size() == first_ ? kPathMove : flag);
    }

    // A run of control points lasts up to the next point on the curve.
    void AddOnCurve(Point point) {
        Add(point, controls_ > 0 ? kPathQuad : kPathLine);
        controls_ = 0;
    }
    void AddControl(Point point, bool inPairs) {
        Add(point, (inPairs ? controls_ % 2 : controls_) == 0 ? kPathQuadStart : kPathQuad);
        ++controls_;
    }

    void Close() {
        if (path_.Size() > first_) AddOnCurve(path_.points[first_]);
        first_ = path_.Size();
    }

    size_t FirstOfContour() const { return first_; }

private:
    PointPath& path_;
    size_t first_ = 0;
    int controls_ = 0;
};

// The symbols of compressed glyphs. Ranked by size of step, with the sign bit lowest, they fall into five
// groups: 0 + 4 bits, 10 + 4 bits, 110 + 5 bits, 1110 + 6 bits and 1111 + 7 bits.
class SymbolReader {
public:
    explicit SymbolReader(ByteSpan data) : bytes_(data) {}

    uint8_t Next() {
        constexpr int kGroupBits[] = {4, 4, 5, 6, 7};
        size_t group = 0;
        uint32_t rank = 0;
        while (group + 1 < std::size(kGroupBits) && Bits(1) == 1) rank += 1u << kGroupBits[group++];
        rank += Bits(kGroupBits[group]);
        return static_cast<uint8_t>(rank >> 1 | rank << 7);
    }

private:
    uint32_t Bits(int count) {
        if (held_ < count) {
            window_ = window_ << 8 | bytes_.U8();
            held_ += 8;
        }
        held_ -= count;
        return window_ >> held_ & ((1u << count) - 1);
    }

    ByteReader bytes_;
    uint32_t window_ = 0;
    int held_ = 0;
};

// One coordinate of a compressed contour. A symbol is the size of a step; its top bit reverses the
// direction from this step on, except that alone it is a step of 128.
struct SteppedCoordinate {
    uint8_t value = 0;
    int direction = 1;

    uint8_t Step(uint8_t symbol) {
        constexpr uint8_t kTopBit = 0x80;
        if (symbol > kTopBit) direction = -direction;
        return value += symbol == kTopBit ? kTopBit : direction * (symbol % kTopBit);
    }
};

std::vector<uint8_t> Decompress(ByteSpan data) {
    SymbolReader symbols(data);
    std::vector<uint8_t> bytes{symbols.Next()};
    for (int contour = bytes[0]; contour > 0; --contour) {
        const uint8_t count = symbols.Next();
        bytes.insert(bytes.end(), {1, count});
        if (count == 0) continue;
        SteppedCoordinate x{symbols.Next()};
        SteppedCoordinate y{symbols.Next()};
        bytes.insert(bytes.end(), {x.value, y.value});
        for (int point = 1; point < count; ++point) {
            bytes.insert(bytes.end(), {x.Step(symbols.Next()), y.Step(symbols.Next())});
        }
    }
    return bytes;
}

Point BytePair(ByteReader& data) {
    return {data.U8(), data.U8()};
}

// A full contour goes on in the next one, whose two opening bytes stand where its 256th point would.
void ReadByteForm(ByteReader data, ContourWriter out) {
    for (int contoursLeft = data.U8(); contoursLeft > 0; --contoursLeft) {
        data.Skip(1);
        const uint8_t count = data.U8();
        for (int point = 0; point < count; ++point) out.AddOnCurve(BytePair(data));
        if (count != kContinued || contoursLeft == 1) out.Close();
    }
}

void ReadPackedForm(ByteReader data, ContourWriter out, bool controlsInPairs) {
    using namespace packed_point;
    const auto step = [](uint32_t bits) {
        return static_cast<int8_t>(bits << (8 - kStepBits)) >> (8 - kStepBits);
    };
    const auto position = [](uint32_t bits) {
        return static_cast<int32_t>(bits % (1u << kPositionBits)) - kPositionBias;
    };

    Point point;
    for (int contoursLeft = data.U8(); contoursLeft > 0; --contoursLeft) {
        for (int pointsLeft = data.U16(); pointsLeft > 0; --pointsLeft) {
            const uint32_t word = data.U16();
            if (word & kRelative) {
                point += {step(word >> kFlagBits), step(word >> (kFlagBits + kStepBits))};
            } else {
                const uint32_t pair = (word | uint32_t{data.U8()} << 16) >> kFlagBits;
                point = {position(pair), position(pair >> kPositionBits)};
            }
            word& kControl ? out.AddControl(point, controlsInPairs) : out.AddOnCurve(point);
        }
        out.Close();
    }
}

Point AnchorNumbered(std::span<const Point> anchors, uint8_t number) {
    if (number >= anchors.size()) throw DamagedData("a shape names an anchor that its glyph lacks");
    return anchors[number];
}

// By the three-bit numbers that points name them by; 0 is no stem.
using Stems = std::array<RowSpan, 8>;

// u8 count; each: u8 anchor, i8 low edge, i8 high edge.
Stems ReadStems(ByteReader& shape, std::span<const Point> anchors, int32_t Point::*axis) {
    Stems stems{};
    const size_t count = shape.U8();
    for (size_t number = 1; number <= count; ++number) {
        const int32_t anchor = AnchorNumbered(anchors, shape.U8()).*axis;
        const RowSpan edges{anchor + shape.I8(), anchor + shape.I8()};
        if (number < stems.size()) stems[number] = edges;
    }
    return stems;
}

// Upright stems, level stems, u8 contours; each: u16 points; each: u8 anchor, u8 kind and stems, i8 dx, i8
// dy.
void ReadShape(ByteReader shape, std::span<const Point> anchors, ContourWriter& out,
               std::vector<Box>& stems) {
    const Stems upright = ReadStems(shape, anchors, &Point::x);
    const Stems level = ReadStems(shape, anchors, &Point::y);
    for (int contoursLeft = shape.U8(); contoursLeft > 0; --contoursLeft) {
        const uint16_t count = shape.U16();
        for (int index = 0; index < count; ++index) {
            const Point anchor = AnchorNumbered(anchors, shape.U8());
            const uint8_t bits = shape.U8();
            const Point point = anchor + Point{shape.I8(), shape.I8()};
            // The kinds: the end of a line, a curve's first and second control point, the end of a curve.
            const int kind = bits & 3;
            kind == 1 || kind == 2 ? out.AddControl(point, true) : out.AddOnCurve(point);
            const RowSpan x = upright[bits >> 2 & 7];
            const RowSpan y = level[bits >> 5];
            stems.push_back({x.x1, y.x1, x.x2, y.x2});
        }
        if (count > 0) stems.push_back(stems[out.FirstOfContour()]);
        out.Close();
    }
}

void ReadComposedForm(ByteReader data, const ShapeDictionary& shapes, DesignGlyph& glyph) {
    ContourWriter out(glyph.path);
    for (int componentsLeft = data.U8(); componentsLeft > 0; --componentsLeft) {
        data.Skip(1);
        size_t number = data.U8();
        if (number == kContinued) number += data.U8();
        std::vector<Point> anchors(data.U8());
        for (Point& anchor : anchors) anchor = BytePair(data);
        if (number < shapes.Count()) ReadShape(shapes.Shape(number), anchors, out, glyph.stems);
    }
}

void ReadPath(ByteSpan data, GlyphEncoding encoding, const ShapeDictionary& shapes, DesignGlyph& glyph) {
    using enum GlyphEncoding;
    const ContourWriter out(glyph.path);
    switch (encoding) {
        case Compressed:
        case CompressedReversed:
        case CompressedReversedToo: return ReadByteForm(ByteReader(Decompress(data)), out);
        case Bytes:
        case BytesToo: return ReadByteForm(ByteReader(data), out);
        case PackedPairs:
        case Packed: return ReadPackedForm(ByteReader(data), out, encoding == PackedPairs);
        case Composed: return ReadComposedForm(ByteReader(data), shapes, glyph);
    }
}

Flags<GlyphFlag> FlagsOf(GlyphWord word) {
    constexpr int32_t kFinestGrid = 1024;
    const bool reversed = word.Encoding() == GlyphEncoding::CompressedReversed ||
                          word.Encoding() == GlyphEncoding::CompressedReversedToo;
    if (word.UsesWinding() || reversed) return GlyphFlag::Winding;
    return word.Grid() == kFinestGrid ? GlyphFlag::GuardHairlines : Flags<GlyphFlag>{};
}

}  // namespace

// The table of offsets ends where the first shape begins; lower offsets mark unused numbers.
ShapeDictionary::ShapeDictionary(ByteSpan bytes) : bytes_(bytes.first(std::min(bytes.size(), kMaxBytes))) {
    constexpr uint32_t kLeastTableSize = 1024;
    size_t tableSize = bytes_.Size();
    for (ByteReader offsets = bytes_; offsets.Position() + sizeof(uint32_t) <= tableSize;) {
        if (const size_t offset = offsets.U32(); offset >= kLeastTableSize)
            tableSize = std::min(tableSize, offset);
    }
    count_ = tableSize / sizeof(uint32_t);
}

ByteReader ShapeDictionary::Shape(size_t number) const {
    return bytes_.At(bytes_.At(number * sizeof(uint32_t)).U32());
}

std::optional<DesignGlyph> vctDecodeGlyph(ByteSpan data, GlyphWord word, const ShapeDictionary& shapes) {
    DesignGlyph glyph{.grid = word.Grid(), .flags = FlagsOf(word)};
    try {
        ReadPath(data, word.Encoding(), shapes, glyph);
    } catch (const DamagedData&) {
        return std::nullopt;
    }
    if (glyph.path.Size() == 0) return std::nullopt;
    return glyph;
}

std::optional<DesignGlyph> vctReadGlyph(ByteSpan file, GlyphWord word, size_t length, bool scrambled,
                                        const ShapeDictionary& shapes) {
    if (word.bits == 0 || word.Offset() >= file.size()) return std::nullopt;
    const ByteSpan stored = file.subspan(word.Offset(), std::min(length, file.size() - word.Offset()));
    std::vector<uint8_t> data(stored.begin(), stored.end());
    if (scrambled) ScrambleGlyph(data, word);
    return vctDecodeGlyph(data, word, shapes);
}
