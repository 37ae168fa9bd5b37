// The drawing steps that shapes share. All coordinates and pen widths are pixels.
#pragma once

#include "draw/device/win_dc.h"
#include "draw/paint/fill_area.h"
#include "model/shapes/draw_object.h"

// A title's colour as the device takes it; black in the mask pass.
DeviceColor DrawnColor(uint32_t titleColor, DrawPass pass);

// The object's own fill in its brush colours, and a plain colour.
FillPaint InteriorOf(const DrawOBJ& object, DrawPass pass);
FillPaint SolidPaint(DeviceColor color);

// The box whose corners are the rectangle's, so that it includes the right and bottom edges.
constexpr Box CornersOf(const Rect& rect) {
    return Box::Between(rect.TopLeft(), rect.BottomRight());
}

// These hand the device fractions of a pixel, which makes wide and curved outlines rounder.
void dcDrawInQuarterUnits(DeviceCONTEXT& device, Point from, Point to, Pen pen);
void drawPathShape(DeviceCONTEXT& device, PointPath path, Pen pen, bool closed);
void dcDrawInEighthUnits(DeviceCONTEXT& device, const Rect& ellipse, Pen pen);

// Black text on white, as masks need, for as long as it lives; then the canvas has its colours back.
class MaskColors {
public:
    explicit MaskColors(platform::Canvas& canvas);
    ~MaskColors();
    MaskColors(const MaskColors&) = delete;
    MaskColors& operator=(const MaskColors&) = delete;

private:
    platform::Canvas& canvas_;
    platform::Color text_;
    platform::Color background_;
};
