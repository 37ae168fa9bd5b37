// What is set over or under a base: a note that lies on its side, a brace, a line or dots.

#include "typeset/formula/layout.h"

namespace {

// In 256ths of the size.
constexpr int32_t kBraceThickness = 123;
constexpr int32_t kLineThickness = 25;
constexpr int32_t kDotThickness = 36;

constexpr int32_t kLinePenIn1024ths = 29;
constexpr int32_t kDotsPerCell = 16;  // Counted in radii.

// The room that a decoration takes along its base. Its marks count from the top left.
struct Band {
    FmlBOX content;
    int32_t thickness = 0;
};

// Turned clockwise, an opening bracket arches over the base and an arrow that points up points right.
Band fmlDrawTurned(FmlBOX note, int32_t baseWidth) {
    const int32_t length = note.TotalHeight();
    const int32_t thickness = note.width;
    note.TurnClockwise();
    note.Move({(baseWidth + length) / 2 - note.ascent, 0});
    return {std::move(note), thickness};
}

Band NoteBand(const FmlNode& decoration, int32_t baseWidth, const FmlStyle& style) {
    FmlBOX note = fmlMeasure(decoration.parts.front(), style.Resized(style.size, style.unit));
    if (decoration.token.variant == FmlVariant::StretchedNote)
        note.StretchTo(baseWidth, /*proportional=*/true);
    return fmlDrawTurned(std::move(note), baseWidth);
}

Band BraceBand(bool below, int32_t baseWidth, const FmlStyle& style) {
    FmlBOX brace =
        fmlCharacterBox(below ? kFmlRightBrace : kFmlLeftBrace, style.Resized(style.size, baseWidth));
    brace.width = style.Part(kBraceThickness);
    return fmlDrawTurned(std::move(brace), baseWidth);
}

Band LineBand(int32_t baseWidth, const FmlStyle& style) {
    Band band{FmlBOX(style), style.Part(kLineThickness)};
    const int32_t y = band.thickness / 2;
    band.content.marks.emplace_back(
        FmlStroke{{{0, y}, {baseWidth - 1, y}}, style.size * kLinePenIn1024ths / 1024});
    return band;
}

void fmlDrawDot(Band& band, int32_t x, Size radii) {
    const Rect centre = Rect::At({x, band.thickness / 2}, {});
    band.content.marks.emplace_back(FmlDot{centre.Inflated(radii.width, radii.height)});
}

Band DotBand(bool twice, int32_t baseWidth, const FmlStyle& style) {
    Band band{FmlBOX(style), style.Part(kDotThickness)};
    const Size radii{std::max(style.unit / kDotsPerCell, 1), std::max(style.size / kDotsPerCell, 1)};
    // Rounded up, so that the smallest dots stay apart.
    const int32_t offCentre = twice ? (3 * radii.width + 1) / 2 : 0;
    fmlDrawDot(band, baseWidth / 2 - offCentre, radii);
    if (twice) fmlDrawDot(band, baseWidth / 2 + offCentre, radii);
    return band;
}

Band BandFor(const FmlNode& decoration, int32_t baseWidth, const FmlStyle& style) {
    switch (decoration.token.variant) {
        case FmlVariant::Brace: return BraceBand(decoration.token.below, baseWidth, style);
        case FmlVariant::Line: return LineBand(baseWidth, style);
        case FmlVariant::Dot: return DotBand(/*twice=*/false, baseWidth, style);
        case FmlVariant::DoubleDot: return DotBand(/*twice=*/true, baseWidth, style);
        default: return NoteBand(decoration, baseWidth, style);
    }
}

}  // namespace

FmlBOX fmlMeasureDecoration(const FmlNode& decoration, const FmlStyle& style) {
    FmlBOX box = fmlMeasure(decoration.parts.back(), style, {.tight = true});
    Band band = BandFor(decoration, box.width, style);
    if (decoration.token.below) {
        box.Place(std::move(band.content), {0, box.size + box.depth});
        box.depth = txtClampLength(box.depth + band.thickness);
    } else {
        box.ascent = txtClampLength(box.ascent + band.thickness);
        box.Place(std::move(band.content), {0, -box.ascent});
    }
    // Over a blank, too, there is now something that a row must make room for.
    if (!box.left.HasClass()) box.SetClass(CharClass::Symbol);
    return box;
}
