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

    static constexpr size_t kSpans = 256;

    // An empty span is dropped.
    void Add(int32_t row, RowSpan span) {
        spans_[count_] = {span.x1, span.x2, row};
        count_ += !span.Empty();
        if (count_ == spans_.size()) Flush();
    }

    // A span that is known not to be empty.
    void AddFilled(int32_t row, RowSpan span) {
        spans_[count_] = {span.x1, span.x2, row};
        if (++count_ == spans_.size()) Flush();
    }

    // Room for up to kSpans spans, taken back with Take once they are added. A loop that adds spans through
    // it keeps its place in a register, where one of Add stores the count and reads it back for every span.
    class Room {
    public:
        // A span that is known not to be empty.
        void AddFilled(int32_t row, RowSpan span) { *next_++ = {span.x1, span.x2, row}; }

    private:
        friend class SpanBatch;
        explicit Room(PixelRun* next) : next_(next) {}
        PixelRun* next_;
    };

    // Room for up to kSpans spans, handing the batch over first where it has less.
    Room MakeRoom(size_t spans) {
        if (spans > spans_.size() - count_) Flush();
        return Room(spans_.data() + count_);
    }
    // A full batch is handed over at once, as Add does, so that an Add after a room finds a free place.
    void Take(Room room) {
        count_ = static_cast<size_t>(room.next_ - spans_.data());
        if (count_ == spans_.size()) Flush();
    }

private:
    void Flush() {
        if (count_ != 0) device_.FillSpans(std::span(spans_).first(std::exchange(count_, 0)), ink_);
    }

    DeviceINFO& device_;
    Ink ink_;
    size_t count_ = 0;
    std::array<PixelRun, kSpans> spans_;
};
