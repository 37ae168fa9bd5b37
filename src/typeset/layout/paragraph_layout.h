// Flows the paragraphs of a section into one region, line by line.
#pragma once

#include "typeset/layout/line_records.h"
#include "typeset/layout/line_space.h"

struct TextExtent {
    int32_t top = kMaxTextPosition;
    int32_t bottom = -kMaxTextPosition;
    int32_t bottomWithSpacing = -kMaxTextPosition;
};

// How far a section has come.
struct LayoutProgress {
    TextPosition position;
    std::vector<LineRecord> records;
    TextExtent extent;
};

struct LayoutPass {
    const CorvinDocINFO& formats;
    bool vertical = false;
    bool atFrameTop = false;
};

// Goes on from `progress`. Lines that have to stay together with text that no longer fits are left out.
LayoutStop txtLayoutParagraphs(const LayoutPass& pass, const ParaSECTION& section, FlowREGION region,
                               LayoutProgress& progress);
