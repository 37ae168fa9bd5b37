// The vector font files, as their reader and their maker both see them. Numbers are little-endian.
//
// westfont.vct   signature | directory offset | font count ... directory of VctFONTENTRY
//                Each font has a table of glyph words and one of widths, by glyph slot, and kerning pairs.
// a face file    "VCT3" ... 128 bytes after it, a Vct3HEADER
//                Each variant has a table of glyph words, by code.
//
// Glyphs are drawn on a square grid whose origin is the bottom left of the character cell, y upwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class GlyphEncoding : uint8_t {
    Compressed,
    CompressedReversed,
    CompressedReversedToo,
    PackedPairs,  // Control points come two to a curve.
    Packed,
    Bytes,
    BytesToo,
    Composed,
};

// Where a glyph's data lies and how to read it; 0 is no glyph.
struct GlyphWord {
    static constexpr uint32_t kOffsetMask = 0xFFFFFF;
    static constexpr std::array<int32_t, 8> kGrids = {128, 96, 97, 64, 256, 512, 1024, 128};

    uint32_t bits = 0;

    static constexpr GlyphWord Make(uint32_t offset, GlyphEncoding encoding, bool winding, int32_t grid) {
        uint32_t selector = 0;
        while (kGrids.at(selector) != grid) ++selector;
        return {offset | static_cast<uint32_t>(encoding) << 24 | uint32_t{winding} << 27 | selector << 28};
    }

    constexpr uint32_t Offset() const { return bits & kOffsetMask; }
    constexpr GlyphEncoding Encoding() const { return static_cast<GlyphEncoding>(bits >> 24 & 7); }
    constexpr bool UsesWinding() const { return bits >> 27 & 1; }
    constexpr int32_t Grid() const { return kGrids[bits >> 28 & 7]; }
};

// Scrambles a glyph's data, or takes the scramble off again.
constexpr void ScrambleGlyph(std::span<uint8_t> data, GlyphWord word) {
    const auto mix = [data](size_t at, uint32_t mask) {
        for (; mask != 0 && at < data.size(); ++at, mask >>= 8) data[at] ^= static_cast<uint8_t>(mask);
    };
    mix(0, word.bits);
    mix(10, 0x5AC3);
    mix(20, 0x96E1);
    mix(30, 0x3C78);
}

// A point of the packed encodings: two flag bits, then x and y. They are 7-bit steps from the point
// before, or 11-bit positions with a bias.
namespace packed_point {
inline constexpr uint32_t kControl = 1;
inline constexpr uint32_t kRelative = 2;
inline constexpr int kFlagBits = 2;
inline constexpr int kStepBits = 7;
inline constexpr int kPositionBits = 11;
inline constexpr int32_t kPositionBias = 512;
}  // namespace packed_point

inline constexpr uint32_t kWestFontSignature = 0x34A34A3F;

// Widths and kerning are in this many parts of the character width.
inline constexpr int32_t kWidthUnits = 256;

// A font that starts at this code or a higher one is a symbol font, whose slots count from its first code.
inline constexpr uint32_t kFirstSymbolFontCode = 0x2000;

struct VctFONTENTRY {
    std::array<char, 64> unused0;
    std::array<char, 64> name;
    std::array<char, 12> unused1;
    uint32_t matchKey;
    uint32_t flags;
    uint32_t scriptMask;
    uint32_t firstCode;
    uint32_t unused2;
    uint32_t glyphTable;
    uint32_t widthTable;
    uint32_t kerningCount;
    uint32_t kerningTable;  // Pairs of u16 (second code << 8 | first) and i16, sorted.
    std::array<uint8_t, 4> baselines;
    uint32_t glyphBytes;  // Enough for the largest glyph.
    std::array<char, 8> unused3;
};
static_assert(sizeof(VctFONTENTRY) == 192);

// The slots of a text font hold U+0020-U+04FF and then U+1E00-U+27FF.
constexpr std::optional<uint32_t> WesternGlyphSlot(char16_t code) {
    if (code >= 0x20 && code < 0x500) return code - 0x20;
    if (code >= 0x1E00 && code < 0x2800) return code - 0x1920;
    return std::nullopt;
}
inline constexpr uint32_t kWesternGlyphSlots = *WesternGlyphSlot(0x27FF) + 1;

// The one bit, of a font's script mask, that stands for the block of a code.
constexpr uint32_t vctScriptMaskForCode(char16_t code) {
    constexpr char16_t kBlockEnds[] = {0x80,   0x100,  0x180,  0x200,  0x250, 0x2B0, 0x300,
                                       0x370,  0x3D0,  0x400,  0x460,  0x480, 0x500, 0x1E00,
                                       0x1F00, 0x2000, 0x2100, 0x2190, 0x2800};
    uint32_t mask = 0x100;
    for (char16_t end : kBlockEnds) {
        if (code < end) break;
        mask <<= 1;
    }
    return mask;
}

inline constexpr std::string_view kFaceTag = "VCT3";
inline constexpr size_t kFaceTagFromEnd = 256;  // Where the tag lies when it does not open the file.
inline constexpr size_t kFaceHeaderAfterTag = 128;
inline constexpr size_t kMaxFaceGlyphBytes = 4096;

enum class FaceFlag : uint32_t {
    Hinted = 0x001,  // Stems are fitted to the pixels, and thin ones kept from dropping out.
    ScaledIdeographs = 0x008,
    PlainPairs = 0x100,   // Glyphs of the encoding PackedPairs, or with a top byte of 0, are not scrambled.
    Variant1 = 0x100000,  // The next four bits stand for the variants 2-5.
};

struct Vct3HEADER {
    uint32_t firstCode;
    uint32_t lastCode;
    uint32_t dictionaryOffset;  // The shapes that composed glyphs are made of.
    uint32_t dictionaryLength;
    std::array<uint32_t, 5> glyphTables;  // Of the variants 1-5.
    uint32_t flags;
    uint32_t unused;
    uint32_t sixthGlyphTable;  // Without one, variant 6 is variant 2.
};
static_assert(sizeof(Vct3HEADER) == 48);

// Extended codes order the 256-code pages so that the symbols lie together, just before the ideographs.
inline constexpr uint32_t kFirstExtendedCode = 0x10000;

constexpr uint32_t ExtendedCode(char16_t code) {
    const uint32_t page = code >> 8;
    const uint32_t moved = page < 0x20   ? page + 0x60
                           : page < 0x28 ? 0x27 - page
                           : page < 0x30 ? page - 0x28 + 0x80
                           : page < 0x34 ? page - 0x30 + 0x08
                           : page < 0x4E ? page - 0x34 + 0x88
                           : page < 0xA0 ? page - 0x4E + 0x0E
                           : page < 0xFE ? page - 0xA0 + 0xA2
                                         : page - 0xFE + 0x0C;
    return kFirstExtendedCode | moved << 8 | (code & 0xFF);
}

// A code as a face that starts at `firstCode` counts it.
constexpr uint32_t CodeInFace(char16_t code, uint32_t firstCode) {
    return firstCode >= kFirstExtendedCode ? ExtendedCode(code) : code;
}

// The codes of spc.vct. The decorated numbers of lists, from U+EE00, are the same glyphs.
inline constexpr char16_t kFirstSpecialCode = 0xE000;
inline constexpr char16_t kLastSpecialCode = 0xE9FF;
inline constexpr char16_t kFirstDecoratedNumber = 0xEE00;
