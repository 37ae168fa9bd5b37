/*
 * Answers queries on banded regions and computes their set operations. The operators differ only
 * in the predicate they give to Combine, which sweeps down both regions at once and starts a band
 * wherever either one changes. CombineSpans sweeps across each band in the same way. The
 * RegionBuilder joins what touches, so the sweeps may deliver an area in pieces.
 */
#include "platform/graphics/region.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/graphics/region_builder.h"

namespace platform {
namespace {

using Rects = std::span<const Rect>;

// Beyond any coordinate of a region, as those are cut to +-kReach; a side that has run out
// therefore drops out of std::min by itself.
constexpr int32_t kNever = std::numeric_limits<int32_t>::max();

// Walks down a region's bands.
class BandCursor {
public:
    explicit BandCursor(Rects rects) : rest_(rects) { Next(); }

    bool AtEnd() const { return band_.empty(); }
    // The next row, from y down, at which the spans change.
    int32_t ChangeAfter(int32_t y) const {
        if (AtEnd()) return kNever;
        return y < band_[0].top ? band_[0].top : band_[0].bottom;
    }
    // Rows are asked for in rising order.
    Rects SpansAt(int32_t y) {
        while (!AtEnd() && band_[0].bottom <= y) Next();
        return !AtEnd() && band_[0].top <= y ? band_ : Rects();
    }

private:
    void Next() {
        size_t count = 0;
        while (count < rest_.size() && rest_[count].top == rest_[0].top) ++count;
        // With nothing left the count is 0 and the band becomes empty, which is what AtEnd tests.
        band_ = rest_.first(count);
        rest_ = rest_.subspan(count);
    }

    Rects rest_, band_;
};

// Edge 2n of a band is the left of span n, edge 2n + 1 its right; so after an odd count one is inside.
int32_t EdgeOf(Rects spans, size_t edge) {
    if (edge / 2 >= spans.size()) return kNever;
    return edge % 2 == 0 ? spans[edge / 2].left : spans[edge / 2].right;
}

template <class Keep>
void CombineSpans(Rects a, Rects b, Keep keep, RegionBuilder& builder) {
    size_t passedA = 0, passedB = 0;
    for (int32_t x = -kNever;;) {
        const int32_t edgeA = EdgeOf(a, passedA), edgeB = EdgeOf(b, passedB);
        const int32_t next = std::min(edgeA, edgeB);
        if (next == kNever) return;
        // For spans 0-10 and 5-15 a union adds 0-5, 5-10 and 10-15, and the builder joins them.
        // The predicate must be false when both arguments are, or the stretch before the first
        // edge would be added.
        if (keep(passedA % 2 != 0, passedB % 2 != 0)) builder.AddSpan(x, next);
        // Both counts rise when the edges coincide, so no empty span arises between them.
        passedA += edgeA == next;
        passedB += edgeB == next;
        x = next;
    }
}

template <class Keep>
Region Combine(const Region& a, const Region& b, Keep keep) {
    RegionBuilder builder;
    BandCursor bandsA(a.Rects()), bandsB(b.Rects());
    for (int32_t y = -Region::kReach; y != kNever;) {
        // SpansAt has to run before ChangeAfter: it drops the bands that end at or above y.
        // Otherwise ChangeAfter could return y or less, and the sweep would not advance.
        const Rects spansA = bandsA.SpansAt(y), spansB = bandsB.SpansAt(y);
        const int32_t next = std::min(bandsA.ChangeAfter(y), bandsB.ChangeAfter(y));
        builder.StartBand(y, next);
        CombineSpans(spansA, spansB, keep, builder);
        y = next;
    }
    return builder.Finish();
}

}  // namespace

Region::Region(const Rect& rect)
    : bounds_(rect.Normalized().Intersected({-kReach, -kReach, kReach, kReach})) {
    if (!bounds_.Empty()) rects_.push_back(bounds_);
}

bool Region::Contains(Point point) const {
    return Overlaps(Rect::At(point, {1, 1}));
}

bool Region::Overlaps(const Rect& rect) const {
    return std::ranges::any_of(RectsInRows(rect.top, rect.bottom),
                               [&](const Rect& own) { return own.Overlaps(rect); });
}

std::span<const Rect> Region::RectsInRows(int32_t top, int32_t bottom) const {
    // Binary search works because bands are sorted and do not overlap, so tops and bottoms both
    // rise. For rows 10 to 14, a band 0-10 is passed over and a band 10-20 is kept.
    const auto first = std::ranges::partition_point(rects_, [top](const Rect& r) { return r.bottom <= top; });
    return {first,
            std::partition_point(first, rects_.end(), [bottom](const Rect& r) { return r.top < bottom; })};
}

Region Region::operator|(const Region& other) const {
    return Combine(*this, other, [](bool a, bool b) { return a || b; });
}

Region Region::operator&(const Region& other) const {
    return Combine(*this, other, [](bool a, bool b) { return a && b; });
}

Region Region::operator-(const Region& other) const {
    return Combine(*this, other, [](bool a, bool b) { return a && !b; });
}

Region Region::operator^(const Region& other) const {
    return Combine(*this, other, [](bool a, bool b) { return a != b; });
}

Region Region::Moved(Point by) const {
    RegionBuilder builder;
    std::optional<int32_t> bandTop;
    for (const Rect& rect : rects_) {
        const Rect moved = rect.Moved(by);
        // A change of the unmoved top marks a new band, and the empty optional makes the first
        // rectangle start one. A band moved wholly past kReach is cut to no height, and AddSpan
        // drops its spans.
        if (std::exchange(bandTop, rect.top) != rect.top) {
            builder.StartBand(RegionBuilder::Cut(moved.top), RegionBuilder::Cut(moved.bottom));
        }
        builder.AddSpan(moved.left, moved.right);
    }
    return builder.Finish();
}

}  // namespace platform
