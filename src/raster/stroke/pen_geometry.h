// What a pen's style and dash list come to in logical units.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/device/pen.h"

// One of a pen's parallel strokes, as its distances from the path. Positive is to the left as seen on
// the screen, which is the outside of a clockwise shape.
struct StrokeOffsets {
    int32_t outer = 0;
    int32_t inner = 0;
};

// The strokes of a compound pen, in units of width / denominator.
struct CompoundPen {
    int32_t denominator = 1;
    size_t count = 0;
    std::array<StrokeOffsets, 3> strokes;

    // A kind that does not exist is the plain pen.
    static const CompoundPen& OfKind(uint32_t kind);

    std::span<const StrokeOffsets> Strokes() const { return std::span(strokes).first(count); }
};

// The strokes of a pen in logical units, each one pixel narrower than it is meant to look: a filled
// shape includes its outline on both sides.
std::vector<StrokeOffsets> gkPenOffsets(const Pen& pen, int32_t unitsPerPixel);

// Whether a pen is drawn as filled shapes rather than as one-pixel lines.
constexpr bool IsWidePen(const Pen& pen, int32_t unitsPerPixel) {
    return pen.width > unitsPerPixel || pen.style.IsCompound();
}

// One period of a pen's dashes, as distances along the line.
struct DashPattern {
    struct Piece {
        int64_t start = 0;
        int64_t end = 0;
    };

    // Solid when there is no dash, or when a period would not advance by a pixel.
    static DashPattern Of(const Pen& pen, size_t mostDashes, int32_t unitsPerPixel);

    bool IsSolid() const { return pieces.empty(); }

    std::vector<Piece> pieces;
    int64_t period = 0;
};
