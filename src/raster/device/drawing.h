// Drawing operations that are built on those of a device.
#pragma once

#include "raster/device/device_context.h"

// The column x from y1 to y2, in pixels counted from the device origin.
void gkFillDeviceBox(DeviceCONTEXT& device, int32_t x, int32_t y1, int32_t y2, Ink ink);

// Fills a logical box, through the device matrix but not the warp stack. `halfOpen` leaves out the
// right and bottom edges, so that boxes which share an edge do not overlap.
void gkFillRect(DeviceCONTEXT& device, const Box& box, Ink ink, bool halfOpen);

// Fills a path of 24.8 device points, neither transformed nor mapped, as FillPath fills after mapping.
void gkFillDevicePath(DeviceCONTEXT& device, PathView path, Ink ink, FillRule rule);

// StrokePath and FillPath of a path that first passes a matrix record (null for none).
void gkStrokePathXform(DeviceCONTEXT& device, PathView path, const Pen& pen, bool closed,
                       const MatrixRecord* matrixRecord);
void gkFillPathXform(DeviceCONTEXT& device, PathView path, Ink ink, FillRule rule,
                     const MatrixRecord* matrixRecord);
