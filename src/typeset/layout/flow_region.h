// Where lines may go: an area cut into bands 32 units high, each with a few free intervals. Text fills one
// *run* at a time, that is, the first intervals of consecutive bands that form one column.
//
//   |         run 1         |
//   | run 2 |#######| run 3 |    an obstacle
//   | run 2 |#######| run 3 |
//   |         run 3         |
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "raster/path/point_path.h"
#include "typeset/text/stored_text.h"

// Text may run this far beyond the start of its frame, and is scrolled into view.
constexpr int32_t kFlowLength = 30000;

class FlowBAND {
public:
    explicit FlowBAND(int32_t top) : start(top) {}

    bool Empty() const { return count_ == 0; }
    std::span<const LineInterval> Intervals() const { return std::span(intervals_).first(count_); }
    const LineInterval& First() const { return intervals_[0]; }
    // Far to the right when there is none.
    int32_t SecondStart() const { return count_ > 1 ? intervals_[1].x0 : INT32_MAX; }

    // A full band ignores it.
    void Add(LineInterval interval);
    void DropFirst();
    // Removes everything left of x; or else the intervals that begin left of it, whole.
    void CutAt(int32_t x);
    void StripAt(int32_t x);
    // Takes a stretch out of the first interval, which may become empty or split in two.
    void CutOut(LineInterval taken);

    int32_t start;  // The y at which its free space begins.

private:
    std::array<LineInterval, 7> intervals_{};
    size_t count_ = 0;
};

class FlowREGION {
public:
    static constexpr int32_t kBandHeight = 32;
    static constexpr int32_t BandOf(int32_t y) { return static_cast<int32_t>(FloorDiv(y, kBandHeight)); }

    // The inside of `outline` between the box's top and bottom, each interval narrowed by the insets.
    FlowREGION(const Rect& box, PathView outline, int32_t leftInset, int32_t rightInset);
    // The part of `whole` inside `box`, with its first run prepared.
    FlowREGION(const FlowREGION& whole, const Rect& box);

    const Rect& Bounds() const { return box_; }
    bool Empty() const { return first_ >= end_; }
    void flowSetTop(int32_t y);

    // Where the next line may start, and the y above which it has to start to be in this run.
    int32_t CurrentY() const { return y_; }
    int32_t RunLimit() const;
    bool AtRunStart() const { return atRunStart_; }
    bool InLastRun() const;
    // What the first intervals from y down to y + height have in common; nothing past the last band.
    std::optional<LineInterval> FreeInterval(int32_t y, int32_t height) const;

    // Gives up what is left of the run.
    void flowNextRun();
    // Marks the run used down to y. True when that ends the run; the next one is then prepared.
    bool flowConsume(int32_t y);
    void flowCutObstacle(const Rect& obstacle);

private:
    FlowBAND& Band(int32_t index) { return bands_[index - base_]; }
    const FlowBAND& Band(int32_t index) const { return bands_[index - base_]; }

    void flowTrim();
    void SkipSliver();
    void flowFirstRun();
    bool flowPrepareRun(int32_t index);
    void DropFirstIntervals(int32_t until);
    void ConsumeBelowRun(int32_t y);

    Rect box_;
    std::vector<FlowBAND> bands_;
    int32_t base_ = 0;   // The index of bands_[0].
    int32_t first_ = 0;  // Bands first_ to end_ - 1 are left.
    int32_t end_ = 0;

    int32_t y_ = 0;
    int32_t band_ = 0;  // The run goes from here to runEnd_ - 1.
    int32_t runEnd_ = 0;
    bool atRunStart_ = true;
};
