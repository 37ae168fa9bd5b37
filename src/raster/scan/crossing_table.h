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

    int64_t Key() const { return key_; }

    int32_t Column() const { return static_cast<int32_t>(key_ >> 32); }
    uint32_t Detail() const { return static_cast<uint32_t>(key_); }
    bool operator<(Crossing other) const { return key_ < other.key_; }

    static Crossing Lesser(Crossing a, Crossing b) { return Crossing(std::min(a.key_, b.key_)); }
    static Crossing Greater(Crossing a, Crossing b) { return Crossing(std::max(a.key_, b.key_)); }

private:
    int64_t key_;
};

// Each row of the table is one word that holds how many crossings it has, followed by its room for them:
//
//   | count | crossing | crossing | ... | count | crossing | ...
//   '-------- one row: 1 + slotsPerRow words ------'
//
// so that a walk from row to row steps one place by one stride, which leaves the registers to the walk.
class CrossingTable {
public:
    // The first width of a row follows the number of points of the path: rows that need more are
    // widened, and the band is not laid out again.
    CrossingTable(RowRange rows, size_t points)
        : firstRow_(rows.first),
          rowCount_(static_cast<size_t>(rows.last - rows.first) + 1 + 2 * kSpareRows),
          slotsPerRow_(FirstSlotsPerRow(points)) {
        words_ = rowCount_ * Stride() > fewWords_.size() ? Allocate() : fewWords_.data();
        const auto stride = static_cast<ptrdiff_t>(Stride());
        for (Crossing* place = words_; place != words_ + rowCount_ * stride; place += stride) {
            *place = CountWord(0);
        }
    }
    CrossingTable(const CrossingTable&) = delete;
    CrossingTable& operator=(const CrossingTable&) = delete;

    // The row is one of the band.
    void Add(int32_t row, Crossing crossing) {
        Crossing* const place = &words_[IndexOf(row) * Stride()];
        if (CountOf(place) == slotsPerRow_) [[unlikely]] {
            Widen();
            return Add(row, crossing);
        }
        AddAt(place, crossing);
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
            if (CountOf(place_) == slotsPerRow_) [[unlikely]] {
                const ptrdiff_t index = (place_ - table_.words_) / static_cast<ptrdiff_t>(table_.Stride());
                table_.Widen();
                Load(index);
            }
            AddAt(place_, crossing);
            place_ += placeStep_;
        }

    private:
        // The first row need not be one of the band when no crossing is added.
        void Load(ptrdiff_t index) {
            slotsPerRow_ = table_.slotsPerRow_;
            const auto stride = static_cast<ptrdiff_t>(table_.Stride());
            place_ = table_.words_ + index * stride;
            placeStep_ = step_ * stride;
        }

        CrossingTable& table_;
        ptrdiff_t step_;
        Crossing* place_;  // The count of the present row.
        ptrdiff_t placeStep_;
        uint64_t slotsPerRow_;
    };

    Column ColumnFrom(int32_t row, int direction) { return {*this, row, direction}; }

    std::span<const Crossing> SortedRow(int32_t row) { return SortRowAt(&words_[IndexOf(row) * Stride()]); }

    // Calls visit(row, crossings) for each row of the band from the first, its crossings sorted: what
    // SortedRow gives, with the rows stepped through one stride at a time.
    template <class Visit>
    void ForEachSortedRow(Visit visit) {
        Crossing* place = words_ + kSpareRows * Stride();
        const auto stride = static_cast<ptrdiff_t>(Stride());
        for (size_t index = 0; index + 2 * kSpareRows < rowCount_; ++index, place += stride) {
            visit(Wrap32(int64_t{firstRow_} + static_cast<int64_t>(index)), SortRowAt(place));
        }
    }

private:
    static constexpr size_t kShortRow = 16;
    // An empty row before the band and one after it, where a column's place may stand before its first
    // crossing and after its last.
    static constexpr size_t kSpareRows = 1;

    size_t IndexOf(int32_t row) const { return static_cast<size_t>(row - firstRow_) + kSpareRows; }
    size_t Stride() const { return 1 + slotsPerRow_; }

    // The count of a row is kept in the key of its first word.
    static Crossing CountWord(uint64_t count) { return Crossing(static_cast<int64_t>(count)); }
    static uint64_t CountOf(const Crossing* place) { return static_cast<uint64_t>(place->Key()); }
    static void AddAt(Crossing* place, Crossing crossing) {
        const uint64_t count = CountOf(place);
        place[1 + count] = crossing;
        *place = CountWord(count + 1);
    }

    [[gnu::always_inline]] static std::span<const Crossing> SortRowAt(Crossing* place) {
        const std::span crossings(place + 1, CountOf(place));
        if (crossings.size() > kShortRow) [[unlikely]] {
            SortLongRow(crossings);
        } else {
            SortShort(crossings);
        }
        return crossings;
    }

    // Room for the rows at their present width, which the table keeps.
    Crossing* Allocate() {
        allocated_ = std::make_unique_for_overwrite<Crossing[]>(rowCount_ * Stride());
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
        const size_t oldStride = Stride();
        const Crossing* const old = words_;
        const auto keptUntilCopied = std::move(allocated_);
        slotsPerRow_ *= 2;
        words_ = Allocate();
        for (size_t index = 0; index < rowCount_; ++index) {
            std::copy_n(&old[index * oldStride], 1 + CountOf(&old[index * oldStride]),
                        &words_[index * Stride()]);
        }
    }

    int32_t firstRow_;
    size_t rowCount_;
    size_t slotsPerRow_;
    Crossing* words_;

    // The rows of most bands fit in the table itself, and so take no allocation.
    static constexpr size_t kFewWords = 4096 + 512;
    std::array<Crossing, kFewWords> fewWords_;
    std::unique_ptr<Crossing[]> allocated_;
};
