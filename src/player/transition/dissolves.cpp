// The cells of a square grid appear one by one: anywhere, or as a comet's tail behind a moving front.

#include "player/transition/builders.h"
#include "player/transition/cell_orders.h"

namespace effects {

Reveals Dissolve(const EffectStep& s, CellOrder order, bool fromRight, bool fromBottom) {
    const int32_t size = s.GridSize();
    const std::span<const uint16_t> numbers = cell_orders::OfDissolve(order, s.blockRate);
    Reveals cells;
    for (const int32_t number : numbers.first(s.Part(std::ssize(numbers)))) {
        auto [x, y] = order == CellOrder::ByDiagonals ? effDiagonalCell(number, size)
                                                      : Point{number % size, number / size};
        if (fromRight) x = size - 1 - x;
        if (fromBottom) y = size - 1 - y;
        cells.push_back({s.Column(x, size), s.Row(y, size), s.Column(x + 1, size), s.Row(y + 1, size)});
    }
    return cells;
}

}  // namespace effects
