// Walkers that follow one straight edge between two 24.8 points from row to row. They can start on any
// of its rows, so the part of an edge that lies outside the picture costs nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <type_traits>

#include "raster/math/box.h"
#include "raster/math/fixed.h"

// floor(value / divisor) for a positive divisor. Where both fit in 32 bits, as they do for all but edges
// thousands of pixels long, the quotient comes from a division of 32-bit numbers, which takes half the
// time of a 64-bit one or less on many processors, and is the same.
inline int64_t FloorDivFast(int64_t value, int64_t divisor) {
    const auto value32 = static_cast<int32_t>(value);
    if (value32 != value || divisor > INT32_MAX) return FloorDiv(value, divisor);
    const auto divisor32 = static_cast<int32_t>(divisor);
    return value32 / divisor32 - (value32 % divisor32 < 0);
}

// floor(value / divisor) for a positive divisor. Most edges are short, or steep, and their quotients lie
// within two of 0: those come from comparisons, which take a few cycles where a division takes tens on
// some processors.
inline int64_t FloorDivNear(int64_t value, int64_t divisor) {
    if (value < -2 * divisor || value >= 2 * divisor) return FloorDivFast(value, divisor);
    return int64_t{value >= divisor} - (value < 0) - (value < -divisor);
}

// floor((start + i * step) / divisor) for i = 0, 1, 2... without dividing again.
class QuotientStepper {
public:
    QuotientStepper() = default;
    // The divisor is positive and the step not negative. A step no greater than the divisor is kept whole:
    // the remainder then carries it, and the quotient moves by that carry alone.
    QuotientStepper(int64_t start, int64_t step, int64_t divisor)
        : value_(FloorDivNear(start, divisor)),
          remainder_(start - value_ * divisor),
          wholeStep_(step > divisor ? FloorDivNear(step, divisor) : 0),
          remainderStep_(step - wholeStep_ * divisor),
          divisor_(divisor) {}

    [[gnu::always_inline]] int64_t Value() const { return value_; }
    // `kByAtMostOne` where the step is no greater than the divisor, as a steep edge's is.
    template <bool kByAtMostOne = false>
    [[gnu::always_inline]] void Advance() {
        // Whether there is a carry is the sign of the remainder less the divisor, and the remainder is then
        // one of two values already at hand: no mask has to be made from the carry.
        const int64_t past = remainder_ + remainderStep_ - divisor_;
        const bool carry = past >= 0;
        remainder_ = carry ? past : past + divisor_;
        value_ += (kByAtMostOne ? 0 : wholeStep_) + carry;
    }

private:
    int64_t value_ = 0;
    int64_t remainder_ = 0;
    int64_t wholeStep_ = 0;
    int64_t remainderStep_ = 0;
    int64_t divisor_ = 1;
};

// Gives the pixels nearest the exact line: one on each row of a steep edge, a run on a shallow one.
class EdgeWalker {
public:
    static constexpr int32_t ColumnOf(int32_t x) { return PixelOf(x); }

    EdgeWalker() = default;

    // The first call of Next gives the row that lies `skippedRows` from the start.
    [[gnu::always_inline]] EdgeWalker(Point from, Point to, int32_t skippedRows)
        : EdgeWalker(from, to, PixelOf(from), PixelOf(to), skippedRows) {}

    // With the pixels of the two ends, which the caller may know already.
    [[gnu::always_inline]] EdgeWalker(Point from, Point to, Point fromPixel, Point toPixel,
                                      int32_t skippedRows)
        : startColumn_(fromPixel.x),
          leftwards_(to.x < from.x),
          columns_(std::abs(toPixel.x - fromPixel.x)),
          rows_(std::abs(toPixel.y - fromPixel.y)),
          row_(skippedRows) {
        if (rows_ != 0) gkEdgeSetup(from, to, fromPixel);
    }

    [[gnu::always_inline]] RowSpan Next() {
        const bool isFirst = row_ == 0;
        const bool isLast = row_ == rows_;
        Offsets offsets = steep_ ? Step<true>() : Step<false>();
        if (isFirst) offsets = {0, steep_ ? 0 : offsets.last};
        if (isLast) offsets.last = columns_;
        return leftwards_ ? Place<true>(offsets) : Place<false>(offsets);
    }

    // Edges of up to this many rows, the most common in flattened curves, may be walked all at once.
    static constexpr int32_t kMostShortRows = 6;

    // The runs of all rows of an edge of 1..kMostShortRows rows, from the first: what Next gives row by
    // row, with less to set up. They are asked for one by one where they are wanted, so that none is kept
    // between: follow(walk) is called with a walk that has Rows(), First(), Next(row) for each row between
    // in order, and Last().
    template <class Follow>
    [[gnu::always_inline]] static auto WalkShortAsAsked(Point from, Point to, Point fromPixel, Point toPixel,
                                                        Follow follow) {
        const ShortEdge edge{fromPixel.x, to.x < from.x, std::abs(toPixel.y - fromPixel.y),
                             std::abs(toPixel.x - fromPixel.x)};
        // Every place of the walk lies between its first column and its last.
        if (edge.columns == 0) return follow(OneColumnWalk{edge.rows, {fromPixel.x, fromPixel.x}});
        const Solution walk = Solve(from, to, fromPixel);
        // A walk for each way across, so that placing a run is an addition at each end rather than a choice.
        if (edge.leftwards) {
            return walk.steep ? follow(ShortWalk<true, true>(edge, walk))
                              : follow(ShortWalk<false, true>(edge, walk));
        }
        return walk.steep ? follow(ShortWalk<true, false>(edge, walk))
                          : follow(ShortWalk<false, false>(edge, walk));
    }

    // The runs of an edge of 1..kMostShortRows rows as WalkShortAsAsked gives them, but counted in columns
    // from its first one in the way it goes, for a walk that places them itself: from the lengths `dx` and
    // `dy` of the edge and the leads of its start, how far it lies past the centre of its pixel in the way
    // the edge goes, which a walk from point to point works out once for each point. between(row, first,
    // last) is called for each row between the first and the last, in order; the result is where the
    // first row's run ends and where the last row's begins. An edge that stays in one column covers it on
    // every row, as the arithmetic gives too.
    struct ShortEnds {
        int64_t firstEnds;
        int64_t lastStarts;
    };
    template <bool kSteep, class Between>
    [[gnu::always_inline]] static ShortEnds WalkShortFromLeads(int64_t dx, int64_t dy, int64_t leadX,
                                                               int64_t leadY, int32_t rows, int64_t columns,
                                                               Between between) {
        ShortWalk<kSteep, false> walk(ShortEdge{0, false, rows, columns},
                                      {kSteep, Start<kSteep>(dx, dy, leadX, leadY), dx, dy});
        const int64_t firstEnds = walk.First().x2;
        for (int32_t row = 1; row < rows; ++row) {
            const RowSpan run = walk.Next(row);
            between(row, run.x1, run.x2);
        }
        return {firstEnds, walk.Last().x1};
    }

    // The same for an edge of one or two rows, worked out straight rather than stepped. A steep edge's
    // places come from comparisons alone: its start, the first error plus 4 dy, lies in 0 .. 3 * 4 dy, and
    // its step of 4 dx is no more than 4 dy, so that each place is how many multiples of 4 dy its value has
    // reached, at most the row. `second` is the run of the second row of an edge of two.
    struct OneOrTwoRows {
        int64_t firstEnds;
        RowSpan second;
        int64_t lastStarts;
    };
    template <bool kSteep>
    [[gnu::always_inline]] static OneOrTwoRows WalkOneOrTwoRowsFromLeads(int64_t dx, int64_t dy,
                                                                         int64_t leadX, int64_t leadY,
                                                                         bool twoRows, int64_t columns) {
        if constexpr (kSteep) {
            const int64_t error = FirstError(dy, dx, leadY, leadX);
            const int64_t entersSecond = std::min<int64_t>(error >= 0, columns);
            const int64_t stepped = error + 4 * dx;
            const int64_t entersThird =
                std::min<int64_t>(int64_t{stepped >= 0} + (stepped >= 4 * dy), columns);
            const auto second = static_cast<int32_t>(entersSecond);
            return {0, {second, second}, twoRows ? entersThird : entersSecond};
        } else {
            // Where the line enters the second row and the third, before they are cut to the walk's columns.
            ShallowPlaces places(Start<false>(dx, dy, leadX, leadY), 4 * dx, 4 * dy);
            const int64_t intoSecond = places.Value();
            places.Advance();
            const int64_t intoThird = places.Value();
            const int64_t entersSecond = std::min<int64_t>(std::max<int64_t>(intoSecond, 1), columns);
            return {std::max<int64_t>(std::min(intoSecond - 1, columns), 0),
                    {static_cast<int32_t>(entersSecond),
                     static_cast<int32_t>(std::max(std::min(intoThird - 1, columns), entersSecond))},
                    twoRows ? std::min<int64_t>(std::max<int64_t>(intoThird, 2), columns) : entersSecond};
        }
    }

    // The same runs, all at once.
    [[gnu::always_inline]] static void WalkShort(Point from, Point to, Point fromPixel, Point toPixel,
                                                 std::span<RowSpan, kMostShortRows + 1> runs) {
        WalkShortAsAsked(from, to, fromPixel, toPixel, [runs](auto walk) {
            const int32_t rows = walk.Rows();
            runs[0] = walk.First();
            for (int32_t row = 1; row < rows; ++row) runs[row] = walk.Next(row);
            runs[rows] = walk.Last();
        });
    }

    // Calls visit(RowSpan) for each of the next rows, none of which is the edge's first or last.
    template <class Visit>
    [[gnu::always_inline]] void Walk(int64_t count, Visit visit) {
        if (steep_) return leftwards_ ? Walk<true, true>(count, visit) : Walk<true, false>(count, visit);
        return leftwards_ ? Walk<false, true>(count, visit) : Walk<false, false>(count, visit);
    }

private:
    // A run, counted in columns from the start.
    struct Offsets {
        int64_t first;
        int64_t last;
    };

    template <bool Steep>
    [[gnu::always_inline]] Offsets Step() {
        const int64_t row = row_++;
        const int64_t here = stepper_.Value();
        stepper_.Advance<Steep>();
        // The walk moves by at most one pixel a step, and never past the end pixel.
        const int64_t first = std::min<int64_t>(Steep ? std::min(here, row) : std::max(here, row), columns_);
        if constexpr (Steep) return {first, first};
        return {first, std::max(std::min<int64_t>(stepper_.Value() - 1, columns_), first)};
    }

    template <bool Leftwards>
    [[gnu::always_inline]] RowSpan Place(Offsets run) const {
        if constexpr (Leftwards) return {Wrap32(startColumn_ - run.last), Wrap32(startColumn_ - run.first)};
        return {Wrap32(startColumn_ + run.first), Wrap32(startColumn_ + run.last)};
    }

    // The walk is a copy of its own, whose address is not taken: no store that visit makes can change it,
    // and so it stays in registers.
    template <bool Steep, bool Leftwards, class Visit>
    [[gnu::always_inline]] void Walk(int64_t count, Visit visit) {
        EdgeWalker walk = *this;
        for (; count > 0; --count) visit(walk.Place<Leftwards>(walk.Step<Steep>()));
        *this = walk;
    }

    // The error of a walk along the major axis: it grows by 4 * minor at each step, and when it is not
    // negative the minor axis steps too and it loses 4 * major. Its lowest bit keeps it off exact ties.
    static int64_t FirstError(int64_t major, int64_t minor, int64_t majorLead, int64_t minorLead) {
        const int64_t product = minor * (kOnePixel - majorLead) + major * (minorLead - kHalfPixel);
        return product >> 6 | ((product & 0x7F) != 0);
    }

    // How far the start lies past the centre of its pixel, in the direction of travel.
    static int64_t Lead(int32_t from, int32_t to, int32_t fromPixel) {
        const int64_t offset = from - int64_t{fromPixel} * kOnePixel;
        return to < from ? -offset : offset;
    }

    struct Solution {
        bool steep;
        // floor((start + 4 dx (row - 1)) / 4 dy) is the column of a steep edge on a row, or where a
        // shallow one enters it, counted from the start.
        int64_t start;
        int64_t dx, dy;
    };

    // floor(v / d) for the values v = start + i * step of a short edge's walk, with d = 4 dy and step =
    // 4 dx. A steep edge's first error lies between -4 dy and 6 dy + 1, so its start between 0 and
    // 10 dy + 1 and its first place in 0..2; after that it moves by at most one column a row.
    class SteepPlaces {
    public:
        SteepPlaces(int64_t start, int64_t step, int64_t divisor)
            : value_(int64_t{start >= divisor} + (start >= 2 * divisor)),
              remainder_(start - value_ * divisor),
              step_(step),
              divisor_(divisor) {}

        [[gnu::always_inline]] int64_t Value() const { return value_; }
        [[gnu::always_inline]] void Advance() {
            remainder_ += step_;
            const bool carry = remainder_ >= divisor_;
            remainder_ -= carry ? divisor_ : 0;
            value_ += carry;
        }

    private:
        int64_t value_;
        int64_t remainder_;
        int64_t step_;
        int64_t divisor_;
    };

    // A shallow edge's places, without a division for each: (v + 1/2) * r truncated, with r the double
    // nearest 1 / d. That is exact. The start lies between 2 dy - 2 and 6 dy + 4 dx (Solve), so with at
    // most kMostShortRows steps of 4 dx, and dx and dy below 2^32, every v lies in 0 .. 2^38; d is at
    // least 4. Then v + 1/2 and its sums are exact in a double, and with q = floor(v / d), (v + 1/2) / d
    // lies in q + 1/(2d) .. q + 1 - 1/(2d). The two roundings, of 1 / d and of the product, move it by
    // less than 2^-51 of itself, which is below 1/(2d) while v + 1/2 is below 2^50: the product lies
    // strictly between q and q + 1.
    class ShallowPlaces {
    public:
        ShallowPlaces(int64_t start, int64_t step, int64_t divisor)
            : value_(static_cast<double>(start) + 0.5),
              step_(static_cast<double>(step)),
              reciprocal_(1.0 / static_cast<double>(divisor)) {}

        [[gnu::always_inline]] int64_t Value() const { return static_cast<int64_t>(value_ * reciprocal_); }
        [[gnu::always_inline]] void Advance() { value_ += step_; }

    private:
        double value_;
        double step_;
        double reciprocal_;
    };

    struct ShortEdge {
        int32_t startColumn;
        bool leftwards;
        int32_t rows;
        int64_t columns;

        template <bool kLeftwards>
        RowSpan Place(int64_t first, int64_t last) const {
            return kLeftwards ? RowSpan{Wrap32(startColumn - last), Wrap32(startColumn - first)}
                              : RowSpan{Wrap32(startColumn + first), Wrap32(startColumn + last)};
        }
    };

    struct OneColumnWalk {
        int32_t rows;
        RowSpan run;

        int32_t Rows() const { return rows; }
        RowSpan First() const { return run; }
        RowSpan Next(int32_t /*row*/) const { return run; }
        RowSpan Last() const { return run; }
    };

    // The walk's place on the next row i is floor((start + 4 dx (i - 1)) / 4 dy), from row 1 on.
    template <bool kSteep, bool kLeftwards>
    class ShortWalk {
    public:
        [[gnu::always_inline]] ShortWalk(const ShortEdge& edge, const Solution& walk)
            : edge_(edge), places_(walk.start, 4 * walk.dx, 4 * walk.dy), next_(places_.Value()) {}

        [[gnu::always_inline]] int32_t Rows() const { return edge_.rows; }

        [[gnu::always_inline]] RowSpan First() const {
            return edge_.template Place<kLeftwards>(
                0, kSteep ? 0 : std::max<int64_t>(std::min(next_ - 1, edge_.columns), 0));
        }

        [[gnu::always_inline]] RowSpan Next(int32_t row) {
            const int64_t entry = Enters(row);
            places_.Advance();
            next_ = places_.Value();
            return edge_.template Place<kLeftwards>(
                entry, kSteep ? entry : std::max(std::min(next_ - 1, edge_.columns), entry));
        }

        [[gnu::always_inline]] RowSpan Last() const {
            return edge_.template Place<kLeftwards>(Enters(edge_.rows), edge_.columns);
        }

    private:
        [[gnu::always_inline]] int64_t Enters(int64_t row) const {
            return std::min(kSteep ? std::min(next_, row) : std::max(next_, row), edge_.columns);
        }

        ShortEdge edge_;
        std::conditional_t<kSteep, SteepPlaces, ShallowPlaces> places_;
        int64_t next_;
    };

    [[gnu::always_inline]] static Solution Solve(Point from, Point to, Point fromPixel) {
        return Solve(std::abs(int64_t{to.x} - from.x), std::abs(int64_t{to.y} - from.y),
                     Lead(from.x, to.x, fromPixel.x), Lead(from.y, to.y, fromPixel.y));
    }

    [[gnu::always_inline]] static Solution Solve(int64_t dx, int64_t dy, int64_t leadX, int64_t leadY) {
        const bool steep = dx <= dy;
        return {steep, steep ? Start<true>(dx, dy, leadX, leadY) : Start<false>(dx, dy, leadX, leadY), dx,
                dy};
    }

    template <bool kSteep>
    [[gnu::always_inline]] static int64_t Start(int64_t dx, int64_t dy, int64_t leadX, int64_t leadY) {
        return kSteep ? FirstError(dy, dx, leadY, leadX) + 4 * dy
                      : 8 * dy - 1 - FirstError(dx, dy, leadX, leadY);
    }

    [[gnu::always_inline]] void gkEdgeSetup(Point from, Point to, Point fromPixel) {
        const int64_t dx = std::abs(int64_t{to.x} - from.x);
        const int64_t dy = std::abs(int64_t{to.y} - from.y);
        const int64_t leadX = Lead(from.x, to.x, fromPixel.x);
        const int64_t leadY = Lead(from.y, to.y, fromPixel.y);
        steep_ = dx <= dy;
        const int64_t start = steep_ ? FirstError(dy, dx, leadY, leadX) + 4 * dy
                                     : 8 * dy - 1 - FirstError(dx, dy, leadX, leadY);
        stepper_ = {start + 4 * dx * (row_ - 1), 4 * dx, 4 * dy};
    }

    int32_t startColumn_ = 0;
    bool leftwards_ = false;
    bool steep_ = false;
    int32_t columns_ = 0;  // From the first pixel to the last.
    int32_t rows_ = 0;
    int32_t row_ = 0;
    QuotientStepper stepper_;
};

// Gives the edge's own x where it is nearest the centre line of each row. The edge is not horizontal.
class ExactEdgeWalker {
public:
    static constexpr int32_t ColumnOf(int32_t x) { return x; }

    ExactEdgeWalker(Point from, Point to, Point fromPixel, Point /*toPixel*/, int32_t skippedRows)
        : from_(from),
          to_(to),
          rowStep_(to.y < from.y ? -1 : 1),
          row_(fromPixel.y + rowStep_ * skippedRows) {}

    RowSpan Next() {
        const auto [top, bottom] = std::minmax(from_.y, to_.y);
        const int64_t y = std::clamp<int64_t>(int64_t{row_} * kOnePixel, top, bottom);
        const Int128 advance = (Int128{to_.x} - from_.x) * (y - from_.y) / (int64_t{to_.y} - from_.y);
        const auto x = static_cast<int32_t>(from_.x + advance);
        const bool lastRow = row_ == PixelOf(to_.y);
        row_ += rowStep_;
        return lastRow ? RowSpan{x, x}.United({to_.x, to_.x}) : RowSpan{x, x};
    }

    template <class Visit>
    void Walk(int64_t count, Visit visit) {
        for (; count > 0; --count) visit(Next());
    }

private:
    Point from_;
    Point to_;
    int32_t rowStep_;
    int32_t row_;
};
