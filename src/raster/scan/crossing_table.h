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

    static void Order(Crossing& lesser, Crossing& greater) {
        const int64_t a = lesser.key_, b = greater.key_;
        lesser.key_ = std::min(a, b);
        greater.key_ = std::max(a, b);
    }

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
        if (crossings.size() > kShortRow) {
            std::sort(crossings.begin(), crossings.end());
            return crossings;
        }
        // More comparisons than need be, but none of them a branch that could be mispredicted.
        for (size_t i = 1; i < crossings.size(); ++i) {
            Crossing greatest = crossings[i];
            for (Crossing& sorted : crossings.first(i)) Crossing::Order(sorted, greatest);
            crossings[i] = greatest;
        }
        return crossings;
    }

private:
    static constexpr size_t kShortRow = 16;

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
