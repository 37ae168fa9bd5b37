// The clip region of a device: a list of rectangles, and the box that drawing is confined to.
#pragma once

#include <cstdint>
#include <vector>

#include "raster/math/box.h"

// What the pushed clip paths amount to.
enum class ClipMarker : uint8_t {
    None,       // No clip path is pushed.
    Rectangle,  // Exactly `bounds`.
    RowMask,    // A general shape, known row by row.
};

struct GREGION {
    Box bounds;  // Of the rectangles, or of the innermost clip path while one is pushed.
    ClipMarker marker = ClipMarker::None;
    std::vector<Box> rects;
};

inline void rgnSetRect(GREGION& region, const Box& rect) {
    region = {rect, ClipMarker::None, {rect}};
}

inline void rgnUpdateBounds(GREGION& region) {
    if (region.rects.empty()) return;
    region.bounds = region.rects.front();
    for (const Box& rect : region.rects) {
        region.bounds = region.bounds.Including(rect.First()).Including(rect.Last());
    }
}
