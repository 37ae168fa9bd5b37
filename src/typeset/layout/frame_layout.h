// Lays a text out in a frame: section below section, each in its columns.
#pragma once

#include "typeset/layout/flow_region.h"
#include "typeset/layout/line_records.h"

class CorvinDocINFO;

// Text keeps this far from the frame's edges, and as far again from the edge at which it begins.
constexpr int32_t kFrameInset = 2;

// The area for text, as it lies on the page.
struct FrameGeometry {
    bool operator==(const FrameGeometry&) const = default;

    Size size;
    Rect margins;
    bool vertical = false;
};

// In the text plane. The region runs on beyond the frame's end.
FlowREGION flowBuildFrameRegion(const FrameGeometry& geometry);

struct FrameLayout {
    LineBlock lines;   // Not yet scrolled.
    TextPosition end;  // Of the text that was set; its section is kNothingLeft when all of it was.
};

// Also brings the measures that formulas keep in the text up to date.
FrameLayout txtLayoutFrame(StringINFO& text, TextPosition start, const FrameGeometry& geometry,
                           const CorvinDocINFO& formats);
