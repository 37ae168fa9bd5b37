// Effects whose edges are straight and upright.

#include <algorithm>

#include "player/transition/builders.h"

namespace effects {
namespace {

// On its way from the centre to the area's edges, or to `beyond` them.
Rect GrownFromCenter(const EffectStep& s, Point beyond = {}) {
    const Point c = s.center;
    return {c.x - s.Part(c.x - s.left + beyond.x), c.y - s.Part(c.y - s.top + beyond.y),
            c.x + s.Part(s.right - c.x + beyond.x), c.y + s.Part(s.bottom - c.y + beyond.y)};
}

// On its way from the area's edges to the centre.
Rect ShrunkToCenter(const EffectStep& s) {
    const Point c = s.center;
    return {s.left + s.Part(c.x - s.left), s.top + s.Part(c.y - s.top), s.right - s.Part(s.right - c.x),
            s.bottom - s.Part(s.bottom - c.y)};
}

}  // namespace

Clip WholeArea(const EffectStep&) {
    return std::nullopt;
}

Clip WipeFromLeft(const EffectStep& s) {
    return s.Box({s.left, s.top, s.left + s.Part(s.width), s.bottom});
}

Clip WipeFromTopLeft(const EffectStep& s) {
    return s.Box({s.left, s.top, s.left + s.Part(s.width), s.top + s.Part(s.height)});
}

Clip CloseFromSides(const EffectStep& s) {
    const Rect gap = ShrunkToCenter(s);
    return s.Box(s.Area()) - s.Box({gap.left, s.top, gap.right, s.bottom});
}

Clip OpenToSides(const EffectStep& s) {
    const Rect gap = GrownFromCenter(s);
    return s.Box({gap.left, s.top, gap.right, s.bottom});
}

Clip ShrinkingHole(const EffectStep& s) {
    return s.Box(s.Area()) - s.Box(ShrunkToCenter(s));
}

Clip GrowingBox(const EffectStep& s) {
    return s.Box(GrownFromCenter(s));
}

// It grows to twice the area, so that its corners leave it.
Clip GrowingRoundedBox(const EffectStep& s) {
    const Rect box = s.OnScreen(GrownFromCenter(s, {s.width / 2, s.height / 2}));
    return platform::Region::RoundedRect(box, {box.Width() / 2, box.Height() / 2});
}

Reveals GrowingCross(const EffectStep& s) {
    if (s.elapsed == 0) return {};
    const Rect middle =
        Rect::At(s.center, {}).Inflated(std::max(s.Part(s.width) / 2, 1), std::max(s.Part(s.height) / 2, 1));
    return {{middle.left, s.top, middle.right, middle.top},
            {s.left, middle.top, s.right, middle.bottom},
            {middle.left, middle.bottom, middle.right, s.bottom}};
}

}  // namespace effects
