// Effects in which the picture itself moves: pushed, squeezed, or turned over like a page.

#include <algorithm>

#include "player/transition/builders.h"

namespace effects {
namespace {

EffectREGION Slid(Point to, Size size, Point from) {
    return {Rect::At(to, size), Rect::At(from, size)};
}

EffectREGION Squeezed(const EffectStep& s, Point to, Size size) {
    return {Rect::At(to, size), {0, 0, s.width, s.height}};
}

}  // namespace

Pieces SqueezeFromLeft(const EffectStep& s) {
    return {Squeezed(s, {s.left, s.top}, {s.Part(s.width), s.height})};
}

Pieces Zoom(const EffectStep& s) {
    const Size size{s.Part(s.width), s.Part(s.height)};
    return {Squeezed(s, s.center - Point{size.width / 2, size.height / 2}, size)};
}

Pieces PushFromLeft(const EffectStep& s) {
    const int32_t hidden = s.Scale(s.width, s.total - s.elapsed, s.total);
    return {Slid({s.left, s.top}, {s.width - hidden, s.height}, {hidden, 0})};
}

Pieces PushFromRight(const EffectStep& s) {
    const int32_t shown = s.Part(s.width);
    return {Slid({s.right - shown, s.top}, {shown, s.height}, {0, 0})};
}

Pieces PushFromTopLeft(const EffectStep& s) {
    const Size size{s.Part(s.width), s.Part(s.height)};
    return {Slid({s.left, s.top}, size, {s.width - size.width, s.height - size.height})};
}

// The whole picture is pushed in from each corner. The four meet at half time and go on sliding.
Pieces CornersSliding(const EffectStep& s) {
    const Point gone{s.Part(s.width), s.Part(s.height)}, half{s.width / 2, s.height / 2};
    const Size size{std::min(gone.x, half.x), std::min(gone.y, half.y)};
    const bool met = s.elapsed >= s.total / 2;
    const Point far = met ? s.center : s.Area().BottomRight() - gone;
    const Point nearFrom = Point{s.width, s.height} - gone, farFrom = met ? gone - half : Point{};
    return {Slid({s.left, s.top}, size, nearFrom), Slid({far.x, s.top}, size, {farFrom.x, nearFrom.y}),
            Slid({s.left, far.y}, size, {nearFrom.x, farFrom.y}), Slid(far, size, farFrom)};
}

// Each quarter is pushed in from its own corner.
Pieces CornersMeeting(const EffectStep& s) {
    const Point half{s.width / 2, s.height / 2}, gone{s.Part(half.x), s.Part(half.y)};
    const Size size{gone.x, gone.y};
    const Point far = s.Area().BottomRight() - gone, nearFrom = half - gone;
    return {Slid({s.left, s.top}, size, nearFrom), Slid({far.x, s.top}, size, {half.x, nearFrom.y}),
            Slid({s.left, far.y}, size, {nearFrom.x, half.y}), Slid(far, size, half)};
}

Pieces Doors(const EffectStep& s) {
    const int32_t half = s.width / 2, door = (s.Part(half) + 1) / 2 * 2;
    return {{{s.left, s.top, s.left + door, s.bottom}, {0, 0, half, s.height}},
            {{s.right - door, s.top, s.right, s.bottom}, {half, 0, 2 * half, s.height}}};
}

// The strip beyond the fold lies back over what is laid down already, mirrored.
Pieces PageTurn(const EffectStep& s) {
    constexpr int32_t kFlapsPerWidth[EffectStep::kBlockRates] = {2, 3, 4, 6, 8, 10, 13, 15, 18, 20};
    const int32_t laid = s.Part(s.width), fold = s.left + laid;
    const int32_t flap = std::min({s.width / kFlapsPerWidth[s.blockRate], laid, s.width - laid});
    return {s.InPlace({s.left, s.top, fold, s.bottom}),
            {{fold, s.top, fold - flap, s.bottom}, {laid, 0, laid + flap, s.height}}};
}

// The fold runs from `upper` to `lower`, and the triangle beyond it lies back on the picture.
//
//     corner +-----+ upper
//            |   /
//            | /
//      lower +
Pieces CornerTurn(const EffectStep& s) {
    const int32_t gone = s.Part(s.width + s.height);
    const Point upper = gone < s.width ? Point{s.left + gone, s.top} : Point{s.right, s.top + gone - s.width};
    const Point lower =
        gone < s.height ? Point{s.left, s.top + gone} : Point{s.left + gone - s.height, s.bottom};
    const Point corner{lower.x, upper.y};

    EffectREGION laid = s.InPlace({s.left, s.top, upper.x, s.bottom});
    laid.region = s.Polygon({{s.left, s.top}, {upper.x, s.top}, upper, lower, {s.left, lower.y}});

    const Rect flap{corner.x, corner.y, upper.x, lower.y};
    const Point from{std::min(upper.x - s.left, s.width - 1), std::min(lower.y - s.top, s.height - 1)};
    return {laid, {flap, Rect::At(from, {-flap.Width(), -flap.Height()}), s.Polygon({corner, upper, lower})}};
}

}  // namespace effects
