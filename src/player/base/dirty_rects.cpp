#include "player/base/dirty_rects.h"

#include <algorithm>

namespace {

double SquaredDistance(Point a, Point b) {
    const Point d = a - b;
    return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y;
}

}  // namespace

void DirtyRects::AddDirtyRect(const Rect& rect) {
    const auto covers = [&](const Rect& slot) { return slot.Intersected(rect) == rect; };
    if (rect.Empty() || std::ranges::any_of(slots_, covers)) return;

    auto slot = std::ranges::find_if(slots_, &Rect::Empty);
    if (slot == slots_.end()) {
        const auto distance = [&](const Rect& other) {
            return SquaredDistance(other.Center(), rect.Center());
        };
        slot = std::ranges::min_element(slots_, {}, distance);
    }
    *slot = slot->United(rect);
}

Rect DirtyRects::UnionWithin(const Rect& client) const {
    Rect all;
    for (const Rect& slot : slots_) {
        if (slot.Overlaps(client)) all = all.United(slot);
    }
    return all;
}
