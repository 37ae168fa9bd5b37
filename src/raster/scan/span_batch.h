// Collects the spans of one shape and hands them to a device in batches, the last when it goes away.
#pragma once

#include <array>
#include <utility>

#include "raster/device/device_info.h"

class SpanBatch {
public:
    SpanBatch(DeviceINFO& device, Ink ink) : device_(device), ink_(ink) {}
    ~SpanBatch() { Flush(); }
    SpanBatch(const SpanBatch&) = delete;
    SpanBatch& operator=(const SpanBatch&) = delete;

    // An empty span is dropped.
    void Add(int32_t row, RowSpan span) {
        spans_[count_] = {span.x1, span.x2, row};
        count_ += !span.Empty();
        if (count_ == spans_.size()) Flush();
    }

private:
    void Flush() {
        if (count_ != 0) device_.FillSpans(std::span(spans_).first(std::exchange(count_, 0)), ink_);
    }

    DeviceINFO& device_;
    Ink ink_;
    size_t count_ = 0;
    std::array<PixelRun, 256> spans_;
};
