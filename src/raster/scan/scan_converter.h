// The scan converter: turns a path of 24.8 points, every sub-path closed, into spans. It keeps no state
// between calls, so a primitive may use it while it is being handed the spans of another path.
#pragma once

#include <cstdint>

#include "raster/device/device_info.h"
#include "raster/path/point_path.h"
#include "raster/scan/span_rows.h"

enum class ScanMode : uint8_t {
    // Spans are in the path's own x units, taken where its edges cross the centre line of each row.
    Exact = 0,
    // Spans are pixel columns, and include the pixels of a thin line along the outline.
    Pixels = 1,
};

// The spans of rows firstRow..lastRow, both included. Row r has its centre line at y = r * 256.
// Neighbouring spans of a row may touch or overlap.
SpanRows gkScanConvertPath(int32_t firstRow, int32_t lastRow, PathView path, FillRule rule,
                           ScanMode mode = ScanMode::Pixels);

// Hands the same spans to the device, from the top down. The form is what the caller knows of the path's
// shape.
void gkDrawSpans(DeviceINFO& device, int32_t firstRow, int32_t lastRow, PathView path, FillRule rule, Ink ink,
                 PathForm form = PathForm::Unknown);
