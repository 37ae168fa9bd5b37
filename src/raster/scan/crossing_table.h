// Where the edges of a path cross each row of a band.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "raster/scan/outline_tracer.h"

// A column and a number that goes with it, packed so that crossings sort as integers.
class Crossing {
public:
    Crossing() = default;
    Crossing(int32_t column, uint32_t detail) : key_(int64_t{column} << 32 | detail) {}

    int32_t Column() const { return static_cast<int32_t>(key_ >> 32); }
    uint32_t Detail() const { return static_cast<uint32_t>(key_); }
    bool operator<(Crossing other) const { return key_ < other.key_; }

private:
    int64_t key_;
};

class CrossingTable {
public:
    explicit CrossingTable(RowRange rows)
        : firstRow_(rows.first),
          counts_(static_cast<size_t>(rows.last - rows.first) + 1),
          slots_(Allocate()) {}

    // The row is one of the band.
    void Add(int32_t row, Crossing crossing) {
        const auto index = static_cast<size_t>(row - firstRow_);
        if (counts_[index] == slotsPerRow_) [[unlikely]] {
            Widen();
        }
        slots_[index * slotsPerRow_ + counts_[index]++] = crossing;
    }

    std::span<const Crossing> SortedRow(int32_t row) {
        const auto index = static_cast<size_t>(row - firstRow_);
        const std::span crossings(&slots_[index * slotsPerRow_], counts_[index]);
        if (crossings.size() != 2) {
            std::sort(crossings.begin(), crossings.end());
        } else if (crossings[1] < crossings[0]) {
            std::swap(crossings[0], crossings[1]);
        }
        return crossings;
    }

private:
    std::unique_ptr<Crossing[]> Allocate() const {
        return std::make_unique_for_overwrite<Crossing[]>(counts_.size() * slotsPerRow_);
    }

    [[gnu::noinline]] void Widen() {
        const size_t oldSlotsPerRow = slotsPerRow_;
        slotsPerRow_ *= 2;
        auto wider = Allocate();
        for (size_t index = 0; index < counts_.size(); ++index) {
            std::copy_n(&slots_[index * oldSlotsPerRow], counts_[index], &wider[index * slotsPerRow_]);
        }
        slots_ = std::move(wider);
    }

    int32_t firstRow_;
    size_t slotsPerRow_ = 8;
    std::vector<uint32_t> counts_;
    std::unique_ptr<Crossing[]> slots_;
};
