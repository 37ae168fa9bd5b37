// Effects that cut the area into strips.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/transition/builders.h"

namespace effects {

Reveals LineByLine(const EffectStep& s) {
    const int32_t lines = s.GridSize(), written = s.Part(int64_t{s.width} * lines);
    const int32_t y = s.Row(written / s.width, lines);
    return {{s.left, s.top, s.right, y}, Rect::At({s.left, y}, {written % s.width, s.height / lines + 1})};
}

Reveals UprightBlinds(const EffectStep& s) {
    // An area narrower than the grid is one slat.
    const int32_t slat = s.width < s.GridSize() ? s.width : s.width / s.GridSize();
    Reveals slats;
    for (int32_t x = s.left; x < s.right; x += slat) slats.push_back({x, s.top, x + s.Part(slat), s.bottom});
    return slats;
}

// Strips come from the right and from the left in turn.
Reveals Interleave(const EffectStep& s) {
    const int32_t count = s.GridSize(), length = s.Part(s.width);
    Reveals strips;
    for (int32_t j = 0; j < count; ++j) {
        const int32_t x = j % 2 == 0 ? s.right - length : s.left;
        strips.push_back({x, s.Row(j, count), x + length, s.Row(j + 1, count)});
    }
    return strips;
}

// Blocks grow upwards to one and a half cells; every other column stands half a cell lower.
Reveals Bricks(const EffectStep& s) {
    if (s.elapsed == 0) return {};
    const auto even = [](int32_t count) { return count + count % 2; };
    const int32_t rows = even(s.GridSize() / 2), columns = even(s.GridSize());
    const int32_t halfCell = s.height / rows / 2, rise = (s.Part(s.height) + rows - 1) * 3 / rows / 2;
    Reveals bricks;
    for (int32_t row = 0; row <= rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const int32_t base = s.bottom - s.Scale(s.height, row, rows) + column % 2 * halfCell;
            bricks.push_back({s.Column(column, columns), base - rise, s.Column(column + 1, columns), base});
        }
    }
    return bricks;
}

// Neighbouring columns swing against each other, once a second and ever less.
Pieces Vibration(const EffectStep& s) {
    constexpr double kRadiansPerMillisecond = 2 * std::numbers::pi / 1000;
    const int32_t amplitude =
        s.elapsed < s.total / 3 ? s.height - s.Part(2 * s.height) : s.height / 2 - s.Part(s.height) / 2;
    const int32_t reach = 2 * amplitude / 3;
    const int32_t swing = Truncate32(std::sin(s.elapsed * kRadiansPerMillisecond) * reach);

    Pieces columns;
    for (int32_t j = 0, count = s.GridSize(); j < count; ++j) {
        const Point shift{0, j % 2 != 0 ? swing : -swing};
        const Rect shown =
            Rect{s.Column(j, count), s.top, s.Column(j + 1, count), s.bottom}.Moved(shift).Intersected(
                s.Area());
        columns.push_back({shown, s.InPlace(shown.Moved(-shift)).from});
    }
    return columns;
}

}  // namespace effects
