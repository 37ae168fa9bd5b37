// The builders of the effects, by family; each family has a file of that name. All are functions of the
// step alone, so any number of transitions can run at once, forwards or backwards.
#pragma once

#include "player/transition/effect_step.h"

namespace effects {

// wipes
Clip WholeArea(const EffectStep& s);
Clip WipeFromLeft(const EffectStep& s);
Clip WipeFromTopLeft(const EffectStep& s);
Clip CloseFromSides(const EffectStep& s);
Clip OpenToSides(const EffectStep& s);
Clip ShrinkingHole(const EffectStep& s);
Clip GrowingBox(const EffectStep& s);
Clip GrowingRoundedBox(const EffectStep& s);
Reveals GrowingCross(const EffectStep& s);

// fans
Clip CornerFan(const EffectStep& s);
Clip CenterFan(const EffectStep& s);
Clip OneWayFan(const EffectStep& s);
Clip Spiral(const EffectStep& s);
Clip Pinwheel(const EffectStep& s);
Clip EightBlades(const EffectStep& s);

// figures
Clip Crack(const EffectStep& s);
Clip Star(const EffectStep& s);
Clip Saltire(const EffectStep& s);
Clip Diamond(const EffectStep& s);
Clip ThreeDiamonds(const EffectStep& s);
Clip DrapedCurtain(const EffectStep& s);
Clip PartingCurtain(const EffectStep& s);

// glass
Clip WipeGlass(const EffectStep& s);
Clip WipeGlassBackwards(const EffectStep& s);

// stripes
Reveals LineByLine(const EffectStep& s);
Reveals UprightBlinds(const EffectStep& s);
Reveals Interleave(const EffectStep& s);
Reveals Bricks(const EffectStep& s);
Pieces Vibration(const EffectStep& s);

// dissolves
enum class CellOrder { Uniform, ByRows, ByDiagonals };
Reveals Dissolve(const EffectStep& s, CellOrder order, bool fromRight, bool fromBottom);

template <CellOrder kOrder, bool kFromRight = false, bool kFromBottom = false>
Reveals DissolveBy(const EffectStep& s) {
    return Dissolve(s, kOrder, kFromRight, kFromBottom);
}

// slides
Pieces SqueezeFromLeft(const EffectStep& s);
Pieces PushFromLeft(const EffectStep& s);
Pieces PushFromRight(const EffectStep& s);
Pieces PushFromTopLeft(const EffectStep& s);
Pieces Zoom(const EffectStep& s);
Pieces CornersSliding(const EffectStep& s);
Pieces CornersMeeting(const EffectStep& s);
Pieces Doors(const EffectStep& s);
Pieces PageTurn(const EffectStep& s);
Pieces CornerTurn(const EffectStep& s);

// blocks
Pieces WhirlingBlocks(const EffectStep& s);
Pieces FanningBlocks(const EffectStep& s);
Pieces FlyingBlocks(const EffectStep& s);
Pieces CardFlip(const EffectStep& s);

}  // namespace effects
