// A free TrueType font that glyphs are taken from, read through FreeType. One thread uses an instance.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "font_maker/shape.h"
#include "platform/base/geometry.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Within the folder of the source fonts.
inline constexpr char kSongSource[] = "arphic/uming.ttc";
inline constexpr char kHeiSource[] = "wqy/wqy-zenhei.ttc";
inline constexpr char kSymbolSource[] = "dejavu/DejaVuSans.ttf";

// The set pixels of a glyph, y downwards.
struct DotGlyph {
    std::vector<Point> dots;
    int32_t advance = 0;

    Rect Ink() const;
    void Move(Point by);
};

class SourceFont {
public:
    SourceFont(const std::string& folder, const std::string& name);

    // In the character cell: the baseline is kBaseline, or for a CJK font wherever it centres the ideographs.
    std::optional<Shape> Outline(char32_t code) const;

    // Around the origin on the baseline. Hand-drawn bitmaps are preferred where the font has them.
    std::optional<DotGlyph> Dots(char32_t code, int pixelsPerEm) const;

    // In ems.
    double Kerning(char32_t first, char32_t second) const;
    double XHeight() const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    std::unique_ptr<FT_FaceRec_, Closer> face_;
    double baseline_ = kBaseline;
};

// An ideograph that fills its cell evenly.
inline constexpr char16_t kSquareIdeograph = u'国';

// Whether contours cross or nest so that the even-odd rule would show holes in the ink.
bool NeedsWindingRule(const Shape& shape);
