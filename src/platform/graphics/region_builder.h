// Makes a region band by band from the top, in the one form that equal regions share: spans of a band
// do not touch, and bands that touch differ.
#pragma once

#include <algorithm>
#include <utility>

#include "platform/graphics/region.h"

namespace platform {

class RegionBuilder {
public:
    void StartBand(int32_t top, int32_t bottom) {
        EndBand();
        top_ = top;
        bottom_ = bottom;
    }

    // From left to right.
    void AddSpan(int64_t left, int64_t right) {
        const Rect span{Cut(left), top_, Cut(right), bottom_};
        if (span.Empty()) return;
        if (rects_.size() > band_ && rects_.back().right >= span.left) {
            rects_.back().right = std::max(rects_.back().right, span.right);
        } else {
            rects_.push_back(span);
        }
    }

    Region Finish() {
        EndBand();
        Region region;
        for (const Rect& rect : rects_) region.bounds_ = region.bounds_.United(rect);
        region.rects_ = std::move(rects_);
        return region;
    }

    static int32_t Cut(int64_t coordinate) {
        return static_cast<int32_t>(std::clamp<int64_t>(coordinate, -Region::kReach, Region::kReach));
    }

private:
    void EndBand() {
        if (rects_.size() == band_) return;
        const std::span<Rect> above = std::span(rects_).subspan(bandAbove_, band_ - bandAbove_);
        const auto continues = [](const Rect& upper, const Rect& lower) {
            return upper.bottom == lower.top && upper.left == lower.left && upper.right == lower.right;
        };
        if (std::ranges::equal(above, std::span(rects_).subspan(band_), continues)) {
            for (Rect& rect : above) rect.bottom = bottom_;
            rects_.resize(band_);
        } else {
            bandAbove_ = std::exchange(band_, rects_.size());
        }
    }

    std::vector<Rect> rects_;
    size_t bandAbove_ = 0, band_ = 0;  // where each starts in rects_
    int32_t top_ = 0, bottom_ = 0;
};

}  // namespace platform
