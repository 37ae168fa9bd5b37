// Layout knows only one direction: x runs along the lines and y from line to line, counted from a corner
// of the frame. So lines stay valid wherever the frame moves, and vertical text is the same text turned.
//
//   horizontal   origin +---> x        vertical   y <---+ origin
//                       |                               |
//                     y v                               v x
#pragma once

#include "platform/base/geometry.h"

struct TextPlane {
    static TextPlane Of(const Rect& frame, bool vertical) {
        return {{vertical ? frame.right : frame.left, frame.top}, vertical};
    }

    // A pixel. Row y of a turned plane is the column -1 - y, which is ~y.
    Point ToDevice(Point at) const { return origin + (vertical ? Point{~at.y, at.x} : at); }
    Point FromDevice(Point pixel) const {
        const Point at = pixel - origin;
        return vertical ? Point{at.y, ~at.x} : at;
    }

    // The rectangle of the device that covers an area.
    Rect ToDevice(const Rect& area) const {
        if (!vertical) return area.Moved(origin);
        return Rect::Between(origin - Point{area.bottom, 0} + Point{0, area.left},
                             origin - Point{area.top, 0} + Point{0, area.right});
    }

    // Where the device draws a character whose cell begins at `at` and is `height` across the line.
    Point CellCorner(Point at, int32_t height) const { return ToDevice(Rect::At(at, {0, height})).TopLeft(); }

    // A size along and across the line as the device's width and height, or the other way round.
    Size Turned(Size size) const { return vertical ? Size{size.height, size.width} : size; }

    Point origin;
    bool vertical = false;
};
