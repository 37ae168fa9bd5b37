// A group set as n small lines inside one line, as notes are in classical Chinese:
//
//   text text first half of it  text
//             and second half
#pragma once

#include <vector>

#include "typeset/layout/element_reader.h"
#include "typeset/layout/text_run.h"

// How much of a group goes on a line, and the glue of its widest small line.
struct GroupFit {
    size_t count = 0;
    Glue glue;
};

class GroupLines {
public:
    // Of a longer group, the rest goes on the next line.
    static constexpr size_t kMaxCodes = 2047;

    // Measures `count` codes, or fewer once they fill small lines that are `width` wide.
    GroupLines(const TypesetSTATUS& state, const GroupText& text, size_t count = kMaxCodes,
               int32_t width = kMaxTextLength);

    const TextState& Font() const { return metrics_.font; }

    // All that was measured, split so that the widest line is as narrow as it can be.
    GroupFit Whole() const { return FitOf(count_); }
    // As much as fits `width`. With `cutShort`, never all of it.
    GroupFit txtFitLine(int32_t width, bool cutShort) const;

    // The small lines of Whole(), each justified to `width` but for the group's last.
    std::vector<MeasuredRun> txtFillLines(int32_t width) const;

private:
    struct Entry {
        char16_t code = 0;
        GapBreak gap = GapBreak::Allowed;  // Before it. InsideWord is a hyphenation point.
        Glue glue;
        int32_t width = 0;
        int64_t end = 0;  // From the first code's start.
    };
    struct Line {
        size_t from = 0;
        size_t to = 0;
    };

    void txtMeasureCodes(const TypesetSTATUS& state, CodeView codes, size_t count, int64_t totalWidth);
    void MarkHyphenPoints(const TypesetSTATUS& state, CodeView codes);

    bool EndsInHyphen(Line line) const;
    Glue GlueOf(Line line) const;
    size_t txtGreedyBreak(size_t from, size_t count, int64_t width) const;
    std::vector<Line> GreedyLines(size_t count, int64_t width) const;
    std::vector<Line> txtSplitBalanced(size_t count) const;
    GroupFit FitOf(size_t count) const;

    RunMetrics metrics_;
    int lineCount_;
    int32_t hyphenWidth_;
    std::vector<Entry> entries_;  // One more than count_, if the group has more.
    size_t count_ = 0;
};
