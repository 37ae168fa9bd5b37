// What decides how the next character looks. Every device carries one; the typesetter also fills in its
// own, with sizes in its units, to measure characters.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/flags.h"
#include "platform/base/geometry.h"
#include "raster/math/fixed.h"

// As a font key: the default Western font, or the letters of the CJK face when that is a host face.
inline constexpr uint32_t kDefaultFontKey = 0xFFFFFFFF;

enum class GlyphStyle : uint8_t {
    Vertical = 0x01,
    AlternativePunctuation = 0x02,
    QuarterTurn = 0x10,  // Also gives every glyph a full-width cell.
    HalfTurn = 0x20,
    Mirror = 0x40,
};

enum class TextFlag : uint8_t {
    Mirrored = 0x01,         // The matrix has a negative determinant.
    MetricsStale = 0x02,     // Size, matrix or effect changed: `glyphBox` and `effectExtent` are out of date.
    FontChoiceStale = 0x04,  // `DotFontsUsable` is out of date.
    Oblique = 0x08,          // The matrix is not axis-aligned.
    DotFontsUsable = 0x10,
    AxisQuarterTurn = 0x40,  // With the next: the quarter turns, anticlockwise, of the text's x axis.
    AxisHalfTurn = 0x80,
};

// The `flags` of DeviceCONTEXT::SetTextMatrix.
enum class TextMirror : uint32_t { Horizontal = 0x100, Vertical = 0x200 };

// 16.16. An offset (x, y), y downwards, becomes (x*a + y*c, x*b + y*d).
struct TextMatrix {
    static constexpr int32_t kOne = 0x10000;

    int32_t a = kOne;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = kOne;

    bool operator==(const TextMatrix&) const = default;

    // Upright, with y scaled as the device's pixels are taller or shorter than wide.
    static constexpr TextMatrix Upright(int32_t dpiX, int32_t dpiY) {
        return {.d = dpiX == 0 ? kOne : gkShlDiv(dpiY, 16, dpiX)};
    }
};

// Which corner of a character's cell lands on the drawing point.
enum class TextDirection : int32_t { TopLeft, TopRight, BottomRight, BottomLeft };

// A single layer in colour 0, filled and nothing else.
inline constexpr uint32_t kPlainTextEffect = 1;

struct TextState {
    int32_t charWidth = 16;  // Device pixels.
    int32_t charHeight = 16;
    uint32_t faceKey = 0;    // The CJK face.
    uint32_t fontKey = 0;    // The Western font.
    uint8_t codeStyle = 0;   // High nibble: the table that converts ideographs. Low: the face's variant.
    uint8_t punctStyle = 0;  // 1: stops are centred in their cells; 3 and above: marks are half as wide.
    Flags<GlyphStyle> glyphStyle;
    Flags<TextFlag> textFlags{TextFlag::MetricsStale, TextFlag::FontChoiceStale};
    TextMatrix textMatrix;
    // The baselines of letters, digits, brackets and operators: see vctDecodeRelByte. 0 is the font's own.
    std::array<uint8_t, 4> classAdjust{};
    TextDirection textDirection = TextDirection::TopLeft;
    Point refOffset;                           // Pixels added to the drawing point.
    uint32_t effectLayers = kPlainTextEffect;  // See text_effects.h.
    Rect glyphBox;                             // Around the drawing point; no glyph reaches beyond it.
    Rect effectExtent;                         // How far effects reach beyond each side of a glyph, 24.8.
    std::array<uint32_t, 4> textColors{};
    Size effectSize1;           // Pixels: the pen of outlines.
    Point effectOffset;         // 24.8: shadows and extrusions.
    Size effectSize2;           // Pixels: the pen of outer outlines.
    int32_t fracCharWidth = 0;  // The size in 16.16, or 0 when the whole pixels serve.
    int32_t fracCharHeight = 0;

    bool operator==(const TextState&) const = default;

    // Both count anticlockwise, 0-3.
    int GlyphQuarterTurns() const { return glyphStyle.Bits() >> 4 & 3; }
    int AxisQuarterTurns() const { return textFlags.Bits() >> 6; }

    bool HalfWidthPunctuation() const { return punctStyle >= 3; }
    uint32_t FaceVariant() const { return codeStyle & 15; }
};
