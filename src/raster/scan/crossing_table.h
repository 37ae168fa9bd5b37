// Where the edges of a path cross each row of a band.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "raster/scan/outline_tracer.h"
#include "raster/scan/sorting_network.h"

// A column and a number that goes with it, packed so that crossings sort as integers.
class Crossing {
public:
    Crossing() = default;
    Crossing(int32_t column, uint32_t detail) : key_(int64_t{column} << 32 | detail) {}
    explicit Crossing(int64_t key) : key_(key) {}

    int32_t Column() const { return static_cast<int32_t>(key_ >> 32); }
    uint32_t Detail() const { return static_cast<uint32_t>(key_); }
    bool operator<(Crossing other) const { return key_ < other.key_; }

    static Crossing Lesser(Crossing a, Crossing b) { return Crossing(std::min(a.key_, b.key_)); }
    static Crossing Greater(Crossing a, Crossing b) { return Crossing(std::max(a.key_, b.key_)); }

private:
    int64_t key_;
};

class CrossingTable {
public:
    // The first width of a row follows the number of points of the path: rows that need more are
    // widened, and the band is not laid out again.
    CrossingTable(RowRange rows, size_t points)
        : firstRow_(rows.first), slotsPerRow_(FirstSlotsPerRow(points)) {
        const size_t count = static_cast<size_t>(rows.last - rows.first) + 1 + 2 * kSpareRows;
        if (count > fewCounts_.size()) manyCounts_.resize(count);
        counts_ = count > fewCounts_.size() ? std::span(manyCounts_) : std::span(fewCounts_).first(count);
        std::ranges::fill(counts_, 0);
        slots_ = counts_.size() * slotsPerRow_ > fewSlots_.size() ? Allocate() : fewSlots_.data();
    }
    CrossingTable(const CrossingTable&) = delete;
    CrossingTable& operator=(const CrossingTable&) = delete;

    // The row is one of the band.
    void Add(int32_t row, Crossing crossing) {
        const size_t index = IndexOf(row);
        if (counts_[index] == slotsPerRow_) [[unlikely]] {
            Widen();
        }
        slots_[index * slotsPerRow_ + counts_[index]++] = crossing;
    }

    // Adds one crossing to each of a run of rows, going up or down. It keeps its place in the table in its
    // own variables, which no store of a crossing can change, and steps them from row to row.
    class Column {
    public:
        Column(CrossingTable& table, int32_t row, int direction) : table_(table), step_(direction) {
            Load(static_cast<ptrdiff_t>(table.IndexOf(row)));
        }

        // The row is one of the band.
        void Add(Crossing crossing) {
            if (*count_ == slotsPerRow_) [[unlikely]] {
                table_.Widen();
                Load(count_ - table_.counts_.data());
            }
            slots_[(*count_)++] = crossing;
            count_ += step_;
            slots_ += slotStep_;
        }

    private:
        // The first row need not be one of the band when no crossing is added.
        void Load(ptrdiff_t index) {
            slotsPerRow_ = table_.slotsPerRow_;
            count_ = table_.counts_.data() + index;
            slots_ = table_.slots_ + index * static_cast<ptrdiff_t>(slotsPerRow_);
            slotStep_ = step_ * static_cast<ptrdiff_t>(slotsPerRow_);
        }

        CrossingTable& table_;
        ptrdiff_t step_;
        size_t* count_;    // The present row's.
        Crossing* slots_;  // The present row's.
        ptrdiff_t slotStep_;
        size_t slotsPerRow_;
    };

    Column ColumnFrom(int32_t row, int direction) { return {*this, row, direction}; }

    std::span<const Crossing> SortedRow(int32_t row) {
        const size_t index = IndexOf(row);
        const std::span crossings(&slots_[index * slotsPerRow_], counts_[index]);
        if (crossings.size() > kShortRow) [[unlikely]] {
            SortLongRow(crossings);
            return crossings;
        }
        SortShort(crossings);
        return crossings;
    }

private:
    static constexpr size_t kShortRow = 16;
    // An empty row before the band and one after it, where a column's place may stand before its first
    // crossing and after its last.
    static constexpr size_t kSpareRows = 1;

    size_t IndexOf(int32_t row) const { return static_cast<size_t>(row - firstRow_) + kSpareRows; }

    // Room for the rows at their present width, which the table keeps.
    Crossing* Allocate() {
        allocated_ = std::make_unique_for_overwrite<Crossing[]>(counts_.size() * slotsPerRow_);
        return allocated_.get();
    }

    static constexpr size_t FirstSlotsPerRow(size_t points) {
        if (points < 4) return 4;
        return points < 9 ? (points + 1) / 2 * 2 + 4 : 16;
    }

    [[gnu::noinline]] static void SortLongRow(std::span<Crossing> crossings) {
        std::sort(crossings.begin(), crossings.end());
    }

    [[gnu::noinline]] void Widen() {
        const size_t oldSlotsPerRow = slotsPerRow_;
        const Crossing* const old = slots_;
        const auto keptUntilCopied = std::move(allocated_);
        slotsPerRow_ *= 2;
        slots_ = Allocate();
        for (size_t index = 0; index < counts_.size(); ++index) {
            std::copy_n(&old[index * oldSlotsPerRow], counts_[index], &slots_[index * slotsPerRow_]);
        }
    }

    int32_t firstRow_;
    size_t slotsPerRow_;
    // Of a type that no store of a crossing or of a 32-bit number can alias, so that the compiler keeps
    // the walk's rows and directions in registers while it adds crossings.
    std::span<size_t> counts_;
    Crossing* slots_;

    // The counts and crossings of most bands fit in the table itself, and so take no allocation.
    static constexpr size_t kFewRows = 512;
    static constexpr size_t kFewSlots = 4096;
    std::array<size_t, kFewRows> fewCounts_;
    std::vector<size_t> manyCounts_;
    std::array<Crossing, kFewSlots> fewSlots_;
    std::unique_ptr<Crossing[]> allocated_;
};
