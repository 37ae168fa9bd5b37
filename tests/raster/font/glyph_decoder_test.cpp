/*
 * Decodes glyph data in its different encodings and compares the outlines, point by point, with
 * what the bytes describe. The encodings store points differently, but the decoded contours have
 * one form: a start with flag 6 and an end that repeats the first point. Composed glyphs also need
 * a dictionary of shapes, whose points are placed from the glyph's anchors. Damaged data has to
 * give no glyph, or one that can still be placed.
 */
#include "raster/font/glyph_decoder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Data = std::vector<uint8_t>;
using Points = std::vector<Point>;
using enum GlyphEncoding;

std::optional<DesignGlyph> Decode(const Data& data, GlyphEncoding encoding,
                                  const ShapeDictionary& shapes = {}) {
    return vctDecodeGlyph(data, GlyphWord::Make(1, encoding, false, 128), shapes);
}

// Blanks are for the reader.
Data FromBits(std::string bits) {
    std::erase(bits, ' ');
    // Fills up the last byte with zero bits: 45 bits become 48.
    bits.resize((bits.size() + 7) / 8 * 8, '0');
    Data bytes;
    for (size_t at = 0; at < bits.size(); at += 8) bytes.push_back(std::stoi(bits.substr(at, 8), nullptr, 2));
    return bytes;
}

// One shape: a stem 2 to 8 right of anchor 0, and a contour with one curve.
Data DictionaryBytes() {
    ByteWriter block;
    // All 256 entries hold 1024, the size of this table, and so lead to the one shape that follows
    // it.
    for (int shape = 0; shape < 256; ++shape) block.U32(1024);
    return block
        .Bytes(Data{1, 0,    2, 8, 0, 1, 4,    0,  //
                    0, 0x04, 2, 0, 1, 1, 0xFF, 0, 1, 2, 0, 5, 0, 0x07, 8, 0})
        .Take();
}

TEST(GlyphDecoder, ReadsTheByteForm) {
    const auto glyph = Decode({2, 0, 3, 1, 2, 30, 2, 30, 40, 0, 1, 9, 9}, Bytes);
    EXPECT_EQ(glyph.value().path.points, (Points{{1, 2}, {30, 2}, {30, 40}, {1, 2}, {9, 9}, {9, 9}}));
    EXPECT_EQ(glyph->path.flags, (Data{6, 2, 2, 2, 6, 2}));
}

TEST(GlyphDecoder, AFullContourGoesOnInTheNext) {
    Data data{2, 0, 255};
    data.resize(3 + 2 * 255, 7);
    data.insert(data.end(), {0, 1, 50, 60});
    const PointPath path = Decode(data, BytesToo).value().path;
    // These are 255 points, 1 more and the repeated first one. A count of 255 keeps the contour
    // open, so the next one adds to it without a new move.
    ASSERT_EQ(path.Size(), 257);
    EXPECT_EQ(path.points[255], (Point{50, 60}));
    EXPECT_EQ(std::ranges::count(path.flags, kPathMove), 1);
}

TEST(GlyphDecoder, DecompressesStepsWhoseDirectionSticks) {
    // One contour of four points from (10, 100); the steps are (+5, 128), (-3, 0) and (-1, +20).
    const Data data =
        FromBits("0 0010  0 1000  10 0100  1111 1001000  0 1010  0 0001  0 0111  0 0000  0 0010  110 01000");
    const auto glyph = Decode(data, CompressedReversed);
    EXPECT_EQ(glyph.value().path.points, (Points{{10, 100}, {15, 228}, {12, 228}, {11, 248}, {10, 100}}));
    // Both encodings read the same bits; the reversed one adds the winding flag.
    EXPECT_TRUE(glyph->flags.Has(GlyphFlag::Winding));
    EXPECT_TRUE(Decode(data, Compressed).value().flags.Empty());
}

TEST(GlyphDecoder, ReadsPackedPointsAndMarksTheirCurves) {
    // (-2, 600), then three control points, each 1 right of and 3 below the one before.
    const Data data{1, 4, 0, 0xF8, 0x07, 0x8B, 0x07, 0xFA, 0x07, 0xFA, 0x07, 0xFA};
    const PointPath path = Decode(data, Packed).value().path;
    EXPECT_EQ(path.points, (Points{{-2, 600}, {-1, 597}, {0, 594}, {1, 591}, {-2, 600}}));
    EXPECT_EQ(path.flags, (Data{6, 10, 8, 8, 8}));
    // The bytes are the same, but here the curve start, 10, falls on every second point after the
    // move.
    EXPECT_EQ(Decode(data, PackedPairs).value().path.flags, (Data{6, 10, 8, 10, 8}));
}

TEST(GlyphDecoder, ComposesShapesAroundTheGlyphsAnchors) {
    const Data block = DictionaryBytes();
    const ShapeDictionary shapes(block);
    EXPECT_EQ(shapes.Count(), 256);

    // The first component names shape 256, which is not there.
    const auto glyph = Decode({2, 0, 255, 1, 0, 0, 3, 2, 10, 20, 50, 60}, Composed, shapes);
    // The shape hangs on both anchors: (12, 20) and (18, 20) lie 2 and 8 right of (10, 20), while
    // (49, 60) and (50, 65) are placed from (50, 60).
    EXPECT_EQ(glyph.value().path.points, (Points{{12, 20}, {49, 60}, {50, 65}, {18, 20}, {12, 20}}));
    EXPECT_EQ(glyph->path.flags, (Data{6, 10, 8, 8, 2}));
    const Box stem{12, 0, 18, 0};
    // There is one stem per point, the repeated one included; the points placed from the second
    // anchor have an empty one.
    EXPECT_EQ(glyph->stems, (std::vector<Box>{stem, {}, {}, stem, stem}));

    EXPECT_FALSE(Decode({1, 0, 3, 1, 10, 20}, Composed, shapes)) << "an anchor is missing";
}

TEST(GlyphDecoder, DamagedDataIsNoGlyphOrOneThatCanBePlaced) {
    EXPECT_FALSE(Decode({1, 0, 3, 1, 2, 30}, Bytes));
    EXPECT_FALSE(Decode({1, 0xFF, 0xFF, 2, 0}, Packed));
    EXPECT_FALSE(Decode({}, Compressed));

    const Data block = DictionaryBytes();
    std::mt19937 random(1);
    int placed = 0;
    for (int round = 0; round < 2000; ++round) {
        Data data(200);
        // About two bytes in three are drawn from 0 to 3, which keeps many counts small enough for
        // the data to hold what they promise. The fixed seed repeats the same bytes in each run.
        for (uint8_t& byte : data) byte = random() % 3 == 0 ? random() : random() % 4;
        auto glyph = vctDecodeGlyph(data, {static_cast<uint32_t>(random())}, ShapeDictionary(block));
        if (!glyph) continue;
        glyph->hinted = true;
        ASSERT_EQ(vctPlaceGlyph(*glyph, u'中', {}).path.Size(), glyph->path.flags.size());
        ++placed;
    }
    // Without this a decoder that refused all the random data would pass, as the check in the loop
    // would not be reached.
    EXPECT_GT(placed, 100);
}

}  // namespace
