// The pseudo-random orders in which cells appear. Cell c lies in column c mod width of row c div width.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "player/transition/builders.h"

using CellNumbers = std::vector<uint16_t>;

// Every cell once, in any order; no cell stays where it is swapped from.
CellNumbers effShuffleCells(int32_t width, int32_t height);

// In 0..limit-1, mostly small.
int32_t effBiasedRandom(int32_t limit);

// The cell at that place in a walk of the grid by anti-diagonals, from the top left.
Point effDiagonalCell(int32_t number, int32_t gridSize);

// The orders that stay the same for as long as a title plays.
namespace cell_orders {

void Make();
void Free();

// Empty before Make.
std::span<const uint16_t> OfDissolve(effects::CellOrder order, int32_t blockRate);
// Made on first use, and good until the next call.
std::span<const uint16_t> OfCards(int32_t columns, int32_t rows);

}  // namespace cell_orders
