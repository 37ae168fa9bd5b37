/*
 * Maps the effect number of a script to a builder and the orientation in which it is drawn. A
 * row's number is also its index, so effFindEntry reads the array without searching. Several rows
 * can share a builder and differ only in orientation, and the type of the builder decides how the
 * painter draws the effect. The rows are constants, so references to them stay good.
 */
#include "player/transition/effect_table.h"

#include <algorithm>

#include "player/transition/builders.h"

namespace {

using namespace effects;
using enum CellOrder;
using enum Orientation;

// Arguments for DissolveBy, which flips the cells within the builder's frame before the
// orientation applies. In row 38 the cells are flipped to the bottom of the frame, which
// Transposed then makes the right side of the screen.
constexpr bool kFromLeft = false, kFromRight = true, kFromBottom = true;
// The painter passes the block rate on whether or not a row has this mark.
constexpr bool kByBlockRate = true;

// In row 8, Transposed makes the builder's left edge the top of the screen, and MirrorY then makes
// it the bottom. A new effect goes at the end, since an insertion would shift the rows after it.
constexpr EffectENTRY kRows[] = {
    {0, EffectENTRY::AtOnce{}},
    {1, WholeArea},
    {2, WipeFromLeft},
    {3, SqueezeFromLeft},
    {4, WipeFromLeft, MirrorX},
    {5, SqueezeFromLeft, MirrorX},
    {6, WipeFromLeft, Transposed},
    {7, SqueezeFromLeft, Transposed},
    {8, WipeFromLeft, {Transposed, MirrorY}},
    {9, SqueezeFromLeft, {Transposed, MirrorY}},
    {10, CloseFromSides, Transposed},
    {11, OpenToSides, Transposed},
    {12, CloseFromSides},
    {13, OpenToSides},
    {14, ShrinkingHole},
    {15, GrowingBox},
    {16, GrowingRoundedBox},
    {17, GrowingCross},
    {18, WipeFromTopLeft, MirrorX},
    {19, WipeFromTopLeft, MirrorY},
    {20, WipeFromTopLeft},
    {21, WipeFromTopLeft, {MirrorX, MirrorY}},
    {22, CornerFan},
    {23, CenterFan, MirrorY},
    {24, OneWayFan},
    {25, Crack},
    {26, Spiral},
    {27, Pinwheel},
    {28, EightBlades},
    {29, LineByLine, {}, kByBlockRate},
    {30, LineByLine, Transposed, kByBlockRate},
    {31, UprightBlinds, {}, kByBlockRate},
    {32, UprightBlinds, Transposed, kByBlockRate},
    {33, Bricks, {}, kByBlockRate},
    {34, DissolveBy<Uniform>, {}, kByBlockRate},
    {35, Interleave, {}, kByBlockRate},
    {36, Interleave, Transposed, kByBlockRate},
    {37, DissolveBy<ByRows>, Transposed, kByBlockRate},
    {38, DissolveBy<ByRows, kFromLeft, kFromBottom>, Transposed, kByBlockRate},
    {39, DissolveBy<ByRows>, {}, kByBlockRate},
    {40, DissolveBy<ByRows, kFromLeft, kFromBottom>, {}, kByBlockRate},
    {41, DissolveBy<ByDiagonals>, {}, kByBlockRate},
    {42, DissolveBy<ByDiagonals, kFromRight, kFromBottom>, {}, kByBlockRate},
    {43, DissolveBy<ByDiagonals, kFromLeft, kFromBottom>, {}, kByBlockRate},
    {44, DissolveBy<ByDiagonals, kFromRight>, {}, kByBlockRate},
    {45, Star},
    {46, Saltire},
    {47, Diamond},
    {48, ThreeDiamonds},
    {49, DrapedCurtain},
    {50, PartingCurtain},
    {51, Zoom},
    {52, CornersSliding},
    {53, CornersMeeting},
    {54, Doors},
    {55, PageTurn, {}, kByBlockRate},
    {56, PageTurn, Transposed, kByBlockRate},
    {57, CornerTurn},
    {58, WhirlingBlocks, {}, kByBlockRate},
    {59, FanningBlocks, {}, kByBlockRate},
    {60, FlyingBlocks, {}, kByBlockRate},
    {61, Vibration, {}, kByBlockRate},
    {62, WipeGlass},
    {63, WipeGlassBackwards},
    {64, CardFlip, {}, kByBlockRate},
    {65, PushFromLeft},
    {66, PushFromRight},
    {67, PushFromLeft, Transposed},
    {68, PushFromRight, Transposed},
    {69, PushFromTopLeft},
    {70, PushFromTopLeft, {MirrorX, MirrorY}},
    {71, PushFromTopLeft, MirrorX},
    {72, PushFromTopLeft, MirrorY},
    {73, CornerFan, MirrorX},
    {74, CornerFan, MirrorY},
    {75, CornerFan, {MirrorX, MirrorY}},
    {76, CenterFan},
    {77, OneWayFan, MirrorX},
    {78, Spiral, MirrorX},
    {79, Pinwheel, MirrorX},
    {80, EightBlades, MirrorX},
    {81, EffectENTRY::AtTheEnd{}},
};
// The index comes from the row's address, so the lambda must take the row by reference. Rows that
// are out of order, doubled or left out in the middle stop the build.
static_assert(std::ranges::all_of(kRows, [](const EffectENTRY& row) { return row.id == &row - kRows; }));

}  // namespace

// Initialized at compile time, so code that runs before main can already use it.
constinit const std::span<const EffectENTRY> effectTable = kRows;

const EffectENTRY& effFindEntry(int32_t id) {
    // A number outside 0 to 81, such as -1 or 82, gets row 0, which shows everything at once.
    return kRows[id >= 0 && id < std::ssize(kRows) ? id : 0];
}
