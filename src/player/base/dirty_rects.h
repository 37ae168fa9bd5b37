// The parts of the play window that have changed and wait to be repainted.
#pragma once

#include <array>

#include "platform/base/geometry.h"

class DirtyRects {
public:
    // When every slot is taken, the rectangle joins the slot whose centre is nearest.
    void AddDirtyRect(const Rect& rect);
    void ClearDirtyRects() { slots_ = {}; }

    // The union of the rectangles that reach into `client`.
    Rect UnionWithin(const Rect& client) const;

private:
    std::array<Rect, 4> slots_;
};
