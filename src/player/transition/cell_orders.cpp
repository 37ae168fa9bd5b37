#include "player/transition/cell_orders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

#include "script/builtins/random.h"

namespace {

// More grids than this are not being flipped at one time.
constexpr size_t kKeptCardOrders = 256;

struct Orders {
    std::array<std::array<CellNumbers, 3>, EffectStep::kBlockRates> dissolves;  // by block rate and CellOrder
    std::map<std::pair<int32_t, int32_t>, CellNumbers> cards;
};

Orders orders;

// Swaps each cell but the last with the one that `partnerOf` picks for it.
template <class Partner>
CellNumbers Shuffled(int32_t count, Partner partnerOf) {
    CellNumbers cells(count);
    std::iota(cells.begin(), cells.end(), 0);
    for (int32_t k = 0; k + 1 < count; ++k) std::swap(cells[k], cells[partnerOf(k)]);
    return cells;
}

// A cell strays at most a third of the rows ahead.
CellNumbers ShuffledByRows(int32_t size) {
    return Shuffled(size * size, [size](int32_t k) {
        const int32_t row = k / size, column = k % size;
        const int32_t ahead = effBiasedRandom(std::min(size / 3, size - row));
        return (row + ahead) * size + (ahead == 0 ? column + sysRand() % (size - column) : sysRand() % size);
    });
}

// About as long as the diagonal on which the k-th cell of the walk lies.
int32_t effDiagonalSpan(int32_t k, int32_t size) {
    const int32_t diagonal = Truncate32(std::sqrt(8 * k + 1) / 2);
    return size > diagonal ? diagonal + 1 : 2 * size - diagonal + 1;
}

// A cell strays at most four diagonals ahead.
CellNumbers ShuffledByDiagonals(int32_t size) {
    return Shuffled(size * size, [size](int32_t k) {
        return k + 1 + effBiasedRandom(std::min(size * size - k - 1, 4 * effDiagonalSpan(k, size)));
    });
}

}  // namespace

CellNumbers effShuffleCells(int32_t width, int32_t height) {
    const int32_t count = width * height;
    return Shuffled(count, [count](int32_t k) { return k + 1 + sysRand() % (count - k - 1); });
}

int32_t effBiasedRandom(int32_t limit) {
    if (limit == 0) return 0;
    const int32_t first = sysRand() % limit, bound = first * first / limit;
    return bound == 0 ? 0 : sysRand() % bound;
}

Point effDiagonalCell(int32_t number, int32_t gridSize) {
    for (int32_t diagonal = 0; diagonal < 2 * gridSize - 1; ++diagonal) {
        const int32_t firstRow = std::max(diagonal - gridSize + 1, 0), length = diagonal + 1 - 2 * firstRow;
        if (number < length) return {diagonal - firstRow - number, firstRow + number};
        number -= length;
    }
    return {-1, -1};
}

namespace cell_orders {

void Make() {
    for (int32_t rate = 0; rate < EffectStep::kBlockRates; ++rate) {
        const int32_t size = EffectStep::GridSizeOf(rate);
        orders.dissolves[rate] = {effShuffleCells(size, size), ShuffledByRows(size),
                                  ShuffledByDiagonals(size)};
    }
}

void Free() {
    orders = {};
}

std::span<const uint16_t> OfDissolve(effects::CellOrder order, int32_t blockRate) {
    return orders.dissolves[blockRate][static_cast<size_t>(order)];
}

std::span<const uint16_t> OfCards(int32_t columns, int32_t rows) {
    if (orders.cards.size() > kKeptCardOrders) orders.cards.clear();
    CellNumbers& cells = orders.cards[{columns, rows}];
    if (cells.empty()) cells = effShuffleCells(columns, rows);
    return cells;
}

}  // namespace cell_orders
