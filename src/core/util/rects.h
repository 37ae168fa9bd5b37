// A test on rectangles that Rect itself does not offer.
#pragma once

#include "platform/base/geometry.h"

// Rectangles that only touch do not overlap. Unlike Rect::Overlaps, one without width or height does
// overlap a rectangle that it lies in.
constexpr bool utilRectsOverlap(const Rect& a, const Rect& b) {
    return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}
