/*
 * Holds the geometry that lets a builder work in one direction only. The constructor lays out the
 * builder's frame, with its axes exchanged if the effect is transposed, and Orient takes points
 * and rectangles back to the screen. Mirroring does not alter the frame; it is applied only on the
 * way back.
 */
#include "player/transition/effect_step.h"

#include <algorithm>

using platform::Region;

namespace {

// Twice the area, with the sign of the direction in which the outline runs.
int64_t SignedArea(const Outline& outline) {
    int64_t sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        sum += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
    }
    return sum;
}

}  // namespace

EffectStep::EffectStep(int32_t elapsed, int32_t total, const Rect& screenArea, int32_t blockRate,
                       Flags<Orientation> orientation)
    : elapsed(elapsed),
      total(total),
      blockRate(std::clamp(blockRate, 0, kBlockRates - 1)),
      left(screenArea.left),
      top(screenArea.top),
      right(screenArea.right),
      bottom(screenArea.bottom),
      screenArea_(screenArea),
      orientation_(orientation) {
    // A screen area of 300 by 200 becomes a frame of 200 by 300. The swap has to precede width,
    // height and center, which are derived from it.
    if (orientation.Has(Orientation::Transposed)) {
        std::swap(left, top);
        std::swap(right, bottom);
    }
    width = right - left;
    height = bottom - top;
    center = Area().Center();
}

int32_t EffectStep::GridSizeOf(int32_t blockRate) {
    // Dissolve and the orders kept in cell_orders both take their grid size from here, so they
    // agree. Cell numbers have 16 bits, which limits a side to 256.
    constexpr int32_t kGridSizes[kBlockRates] = {6, 10, 15, 20, 25, 30, 35, 40, 50, 60};
    return kGridSizes[blockRate];
}

Point EffectStep::Orient(Point point, const Rect& within) const {
    if (orientation_.Has(Orientation::Transposed)) std::swap(point.x, point.y);
    if (orientation_.Has(Orientation::MirrorX)) point.x = within.left + within.right - point.x;
    if (orientation_.Has(Orientation::MirrorY)) point.y = within.top + within.bottom - point.y;
    return point;
}

// Only its place is mirrored, not what it holds: its width and height keep their signs.
Rect EffectStep::Orient(const Rect& rect, const Rect& within) const {
    Rect result = Rect::Between(Orient(rect.TopLeft(), within), Orient(rect.BottomRight(), within));
    // Within 0 to 100, a rectangle from 10 to 30 is mirrored to 90 and 70, and the swap makes that
    // 70 to 90.
    if (orientation_.Has(Orientation::MirrorX)) std::swap(result.left, result.right);
    if (orientation_.Has(Orientation::MirrorY)) std::swap(result.top, result.bottom);
    return result;
}

Region EffectStep::Polygon(Outline outline, platform::FillRule rule) const {
    for (Point& point : outline) point = Orient(point, screenArea_);
    return Region::Polygon(outline, rule);
}

// Once all run the same way round, the winding rule gives their union in one pass.
Region EffectStep::Joined(std::vector<Outline> outlines) const {
    for (Outline& outline : outlines) {
        // Outlines running opposite ways would cancel out where they overlap and leave a hole.
        // Orient turns all of them alike, so they still agree afterwards.
        if (SignedArea(outline) < 0) std::ranges::reverse(outline);
        for (Point& point : outline) point = Orient(point, screenArea_);
    }
    return Region::Polygons(outlines, platform::FillRule::Winding);
}
