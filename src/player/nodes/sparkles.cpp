#include "player/nodes/sparkles.h"

namespace {

constexpr int32_t kCorners = 3;
constexpr int32_t kPhases = 10;
constexpr int32_t kStarSide = 30;
constexpr Size kStarSize{kStarSide, kStarSide};

// A horizontal, a vertical and two diagonal lines. At phase 10 nothing is left of them.
void DrawStar(platform::Canvas& canvas, Point corner, int32_t phase, platform::Color color) {
    const int32_t shrink = kStarSide * phase / (2 * kPhases);
    const Rect star = Rect::At(corner, kStarSize).Inflated(-shrink, -shrink);
    const Point middle = star.Center();
    const platform::Pen pen{color};
    canvas.DrawLine({star.left, middle.y}, {star.right, middle.y}, pen);
    canvas.DrawLine({middle.x, star.top}, {middle.x, star.bottom}, pen);
    canvas.DrawLine(star.TopLeft(), star.BottomRight(), pen);
    canvas.DrawLine(Point{star.right, star.top} + Point{-1, 1}, {star.left, star.bottom}, pen);
}

}  // namespace

Sparkles Sparkles::At(PlayTime elapsed, PlayTime period, int32_t rounds, platform::Color color) {
    // Whole periods and whole rounds change nothing, and without them the products fit.
    const PlayTime intoRound = FloorMod(elapsed, period) * rounds % period;
    const PlayTime progress = intoRound * kCorners;
    return {static_cast<Corner>(progress / period), Wrap32(progress % period * kPhases / period), color};
}

void Sparkles::Draw(platform::Canvas& canvas, const Rect& bounds) const {
    // The top left corners of the four squares that may hold a star.
    const Rect squares = Rect::Between(bounds.TopLeft() - Point{kReach, kReach},
                                       bounds.BottomRight() + Point{kReach - kStarSide, kReach - kStarSide});
    switch (corner) {
        case Corner::TopRight: return DrawStar(canvas, {squares.right, squares.top}, phase, color);
        case Corner::BottomLeft: return DrawStar(canvas, {squares.left, squares.bottom}, phase, color);
        case Corner::Diagonal:
            DrawStar(canvas, squares.TopLeft(), phase, color);
            DrawStar(canvas, squares.BottomRight(), kPhases - phase, color);
    }
}
