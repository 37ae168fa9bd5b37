/*
 * Cuts an outlined area into bands of free intervals and hands it out to lines one run at a time.
 * The outline constructor leaves no run prepared; the one that clips a region to a box does, and
 * copies the bands, so the whole region can be clipped again. FreeInterval tells a line its room,
 * and flowConsume is then told how far down the line reached. Used first intervals are dropped, so
 * that second intervals move up and form later runs.
 */
#include "typeset/layout/flow_region.h"

#include <algorithm>

#include "raster/scan/scan_converter.h"
#include "typeset/lengths.h"

void FlowBAND::Add(LineInterval interval) {
    if (count_ < intervals_.size()) intervals_[count_++] = interval;
}

void FlowBAND::DropFirst() {
    if (Empty()) return;
    std::shift_left(intervals_.begin(), intervals_.end(), 1);
    --count_;
}

void FlowBAND::CutAt(int32_t x) {
    while (!Empty() && First().x1 <= x) DropFirst();
    if (!Empty()) intervals_[0].x0 = std::max(First().x0, x);
}

void FlowBAND::StripAt(int32_t x) {
    while (!Empty() && First().x0 < x) DropFirst();
}

void FlowBAND::CutOut(LineInterval taken) {
    if (Empty()) return;
    const LineInterval whole = First();
    if (whole.x0 >= taken.x0) {
        // An interval covered whole is left with no width, for flowPrepareRun to drop.
        intervals_[0].x0 = std::max(whole.x0, std::min(whole.x1, taken.x1));
        return;
    }
    // {0, 300} less {100, 200} becomes {0, 100} and {200, 300}. A full band has no slot for the
    // right part and loses it.
    if (whole.x1 > taken.x1 && count_ < intervals_.size()) {
        std::shift_right(intervals_.begin(), intervals_.end(), 1);
        intervals_[1] = {taken.x1, whole.x1};
        ++count_;
    }
    intervals_[0] = {whole.x0, std::min(whole.x1, taken.x0)};
}

FlowREGION::FlowREGION(const Rect& box, PathView outline, int32_t leftInset, int32_t rightInset) : box_(box) {
    const Box extent = grPathBoundingBox(outline);
    box_.top = std::max(box.top, extent.y1);
    box_.bottom = std::min(box.bottom, extent.y2);
    if (box_.Empty()) return;
    base_ = first_ = BandOf(box_.top);
    end_ = BandOf(box_.bottom - 1) + 1;

    // One band is one row to the scan converter, which looks along the middle of each.
    PointPath rows = PointPath::CopyOf(outline);
    for (Point& point : rows.points) point.y = gkMulDiv(point.y, kOnePixel, kBandHeight) - kHalfPixel;
    const SpanRows spans = gkScanConvertPath(first_, end_ - 1, rows, FillRule::Alternate, ScanMode::Exact);

    for (int32_t index = first_; index < end_; ++index) {
        FlowBAND& band = bands_.emplace_back(std::max(box_.top, index * kBandHeight));
        for (const RowSpan span : spans.Row(index)) {
            const LineInterval inside = {span.x1 + leftInset, span.x2 - rightInset};
            if (inside.Width() > 0) band.Add(inside);
        }
    }
    flowTrim();
    SkipSliver();
}

FlowREGION::FlowREGION(const FlowREGION& whole, const Rect& box) : box_(box.Intersected(whole.box_)) {
    if (box_.Empty()) return;
    base_ = first_ = std::max(whole.first_, BandOf(box_.top));
    end_ = std::min(whole.end_, BandOf(box_.bottom - 1) + 1);
    // A box that lies wholly in trimmed bands makes the difference negative, which as a size would
    // be huge.
    bands_.reserve(std::max(end_ - first_, 0));
    for (int32_t index = first_; index < end_; ++index) {
        FlowBAND& band = bands_.emplace_back(std::max(box_.top, whole.Band(index).start));
        for (const LineInterval interval : whole.Band(index).Intervals()) {
            const LineInterval inside = {std::max(interval.x0, box_.left), std::min(interval.x1, box_.right)};
            if (inside.Width() > 0) band.Add(inside);
        }
    }
    flowFirstRun();
}

void FlowREGION::flowTrim() {
    while (!Empty() && Band(first_).Empty()) ++first_;
    while (!Empty() && Band(end_ - 1).Empty()) --end_;
}

// The tip of a round or pointed shape is no place to start.
void FlowREGION::SkipSliver() {
    if (first_ + 1 >= end_ || Band(first_).Intervals().size() != 1 || Band(first_ + 1).Empty()) return;
    // Skips a first band narrower than two thirds of the next: 60 against 100 is skipped, 70 is
    // not.
    if (3 * Band(first_).First().Width() < 2 * Band(first_ + 1).First().Width())
        flowSetTop(Band(first_ + 1).start);
}

void FlowREGION::flowSetTop(int32_t y) {
    if (y <= box_.top) return;
    box_.top = y;
    // The band itself keeps its start; a region clipped from this one takes the greater of that
    // and box_.top.
    first_ = y < box_.bottom ? std::max(first_, BandOf(y)) : end_;
    flowTrim();
}

void FlowREGION::flowFirstRun() {
    // A failed pass has dropped at least one interval, since the trimmed first band was not empty,
    // so the loop ends.
    for (flowTrim(); !Empty() && !flowPrepareRun(first_);) flowTrim();
}

bool FlowREGION::flowPrepareRun(int32_t index) {
    for (; index < end_ && (Band(index).Empty() || Band(index).First().Width() <= 0); ++index) {
        Band(index).DropFirst();
    }
    if (index >= end_) return false;

    band_ = index;
    y_ = Band(index).start;
    atRunStart_ = true;
    for (runEnd_ = index + 1; runEnd_ < end_; ++runEnd_) {
        const FlowBAND& above = Band(runEnd_ - 1);
        const FlowBAND& band = Band(runEnd_);
        // Ends the run where columns merge or split. Below {0, 100} and {200, 300}, a first
        // interval that reaches 300 passes 200; below {0, 300}, a second one from 200 begins
        // before 300.
        if (band.Empty() || band.First().x1 > above.SecondStart() || band.SecondStart() < above.First().x1)
            break;
    }
    return true;
}

int32_t FlowREGION::RunLimit() const {
    return Empty() ? y_ : std::min(runEnd_ * kBandHeight, box_.bottom);
}

bool FlowREGION::InLastRun() const {
    return runEnd_ >= end_ &&
           std::ranges::none_of(bands_, [](const FlowBAND& band) { return band.Intervals().size() > 1; });
}

std::optional<LineInterval> FlowREGION::FreeInterval(int32_t y, int32_t height) const {
    const int32_t last = BandOf(y + height - 1);
    if (BandOf(y) < first_ || last >= end_) return std::nullopt;
    LineInterval common = {-kMaxTextPosition, kMaxTextPosition};
    for (int32_t index = BandOf(y); index <= last; ++index) {
        if (Band(index).Empty()) return std::nullopt;
        // {0, 100} and {150, 300} give {150, 100}: intervals that do not overlap yield a negative
        // width, which the caller has to check for.
        common = {std::max(common.x0, Band(index).First().x0), std::min(common.x1, Band(index).First().x1)};
    }
    return common;
}

void FlowREGION::DropFirstIntervals(int32_t until) {
    for (; band_ < until; ++band_) Band(band_).DropFirst();
}

void FlowREGION::flowNextRun() {
    if (Empty()) return;
    DropFirstIntervals(runEnd_);
    flowFirstRun();
}

// The run's last line may reach into bands that belong to runs still to come.
void FlowREGION::ConsumeBelowRun(int32_t y) {
    const FlowBAND& last = Band(runEnd_ - 1);
    if (runEnd_ < end_ && !Band(runEnd_).Empty() && Band(runEnd_).First().x1 > last.SecondStart()) {
        // The run beside this one comes first, and keeps its own width until it has passed the line.
        for (int32_t index = runEnd_; index < end_ && index <= BandOf(y - 1); ++index) {
            Band(index).CutAt(last.SecondStart());
        }
        return;
    }
    // Bands the line passes whole lose what begins left of the run's right edge; the band that y
    // falls in is kept and starts at y.
    for (int32_t index = runEnd_; index < std::min(end_, BandOf(y)); ++index)
        Band(index).StripAt(last.First().x1);
    if (BandOf(y) >= runEnd_ && BandOf(y) < end_) Band(BandOf(y)).start = y;
}

bool FlowREGION::flowConsume(int32_t y) {
    if (Empty()) return true;
    atRunStart_ = false;
    y_ = std::max(y, y_);
    if (y_ < RunLimit()) {
        DropFirstIntervals(BandOf(y_));
        return false;
    }
    // Must come before flowNextRun, which drops the last band's first interval, the one this call
    // measures by.
    ConsumeBelowRun(y_);
    flowNextRun();
    return true;
}

void FlowREGION::flowCutObstacle(const Rect& obstacle) {
    if (Empty()) return;
    const int32_t last = std::min(BandOf(obstacle.bottom), end_ - 1);
    for (int32_t index = std::max(BandOf(obstacle.top), first_); index <= last; ++index) {
        Band(index).CutOut({obstacle.left, obstacle.right});
    }
    // flowPrepareRun takes y_ from the band's start, so the progress within this band is stored
    // there first; otherwise the run would go back to the band's top.
    Band(band_).start = y_;
    if (!flowPrepareRun(band_)) flowFirstRun();
}
