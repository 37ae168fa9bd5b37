// Effects that move the cells of a grid of nearly square blocks.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/transition/builders.h"
#include "player/transition/cell_orders.h"

namespace effects {
namespace {

class BlockGrid {
public:
    explicit BlockGrid(const EffectStep& s)
        : columns(std::min(2 * (s.blockRate + 1), s.width)),
          rows(std::clamp(s.height / (s.width / columns), 1, kMostRows)),
          count(columns * rows),
          s_(s) {}

    // The cells fill the area between them.
    Rect Cell(int32_t number) const {
        const int32_t column = number % columns, row = number / columns;
        return {s_.Column(column, columns), s_.Row(row, rows), s_.Column(column + 1, columns),
                s_.Row(row + 1, rows)};
    }
    // The blocks are all of one size, and may leave a pixel of their cells.
    Rect Block(int32_t number) const {
        return Rect::At(Cell(number).TopLeft(), {s_.width / columns, s_.height / rows});
    }

    // Where the cells take turns: how many have had theirs, and that share of a length which the next one
    // has reached. Turns are whole milliseconds, so a late cell has its turn over before it is counted.
    int32_t Done() const { return s_.Part(count); }
    int32_t PartOfTurn(int32_t length) const {
        const int32_t turn = s_.total / count;
        return s_.Scale(length, std::min(s_.elapsed - Done() * turn, turn), turn);
    }

    const int32_t columns, rows, count;

private:
    static constexpr int32_t kMostRows = 1024;

    const EffectStep& s_;
};

Point effRotatePoint(Point point, Point origin, double radians) {
    const Point arm = point - origin;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {Truncate32(arm.x * cosine - arm.y * sine + origin.x + 0.5),
            Truncate32(arm.x * sine + arm.y * cosine + origin.y + 0.5)};
}

}  // namespace

// The blocks spiral out from the centre in two turns, and grow on the way.
Pieces WhirlingBlocks(const EffectStep& s) {
    const BlockGrid grid(s);
    const double angle = 4 * std::numbers::pi * s.elapsed / s.total;
    Pieces blocks;
    for (int32_t number = 0; number < grid.count; ++number) {
        const Rect from = s.InPlace(grid.Block(number)).from;
        const Point home = from.Center() - Point{s.width / 2, s.height / 2};
        const Point middle = s.center + effRotatePoint({s.Part(home.x), s.Part(home.y)}, {}, angle);
        const Size size{s.Part(from.Width()), s.Part(from.Height())};
        blocks.push_back(
            {Rect::At(middle - Point{size.width / 2, size.height / 2}, size).Intersected(s.Area()), from});
    }
    return blocks;
}

Pieces FanningBlocks(const EffectStep& s) {
    const BlockGrid grid(s);
    Pieces blocks;
    for (int32_t number = 0; number < grid.count; ++number) {
        blocks.push_back(s.InPlace(grid.Block(number)));
        blocks.back().region =
            OneWayFan({s.elapsed, s.total, s.OnScreen(grid.Block(number)), s.blockRate, {}});
    }
    return blocks;
}

// Row by row, each cell flies in from the bottom right corner.
Pieces FlyingBlocks(const EffectStep& s) {
    const BlockGrid grid(s);
    Pieces cells;
    for (int32_t number = 0; number <= grid.Done(); ++number) cells.push_back(s.InPlace(grid.Cell(number)));
    Rect& flying = cells.back().area;
    flying = Rect::At(
        {s.right - grid.PartOfTurn(s.right - flying.left), s.bottom - grid.PartOfTurn(s.bottom - flying.top)},
        {grid.PartOfTurn(flying.Width()), grid.PartOfTurn(flying.Height())});
    return cells;
}

// In a random order, each cell flips from upside down to upright.
Pieces CardFlip(const EffectStep& s) {
    const BlockGrid grid(s);
    Pieces cards;
    for (const int32_t number : cell_orders::OfCards(grid.columns, grid.rows).first(grid.Done() + 1)) {
        cards.push_back(s.InPlace(grid.Block(number)));
    }
    Rect& flipping = cards.back().area;
    const int32_t full = flipping.Height(), seen = grid.PartOfTurn(2 * full) - full;
    flipping.top += (full - seen) / 2;
    flipping.bottom = flipping.top + seen;
    return cards;
}

}  // namespace effects
