// The nested clip paths of a device, and the spans that they leave open.
#pragma once

#include <vector>

#include "raster/path/point_path.h"
#include "raster/scan/span_rows.h"

struct ClipNODE {
    Box box;         // Device pixels: the path's box within the clip box at the push.
    Box pathBox;     // Device pixels: the path's box alone.
    PointPath path;  // 24.8 device points; none when the node leaves nothing open.
    FillRule rule = FillRule::Alternate;
};

struct ClipStack {
    std::vector<ClipNODE> nodes;  // The innermost is the last.
    SpanRows band;                // Built on demand; forgotten at every push and pop.
};
