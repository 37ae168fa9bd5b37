// A sector of the ellipse in a box, and the open arc of that sector.
#pragma once

#include <numbers>

#include "model/shapes/rectangle.h"

// To the device's 1/10000 degree, truncated.
int32_t geoRadiansToAngle(double radians);

class ShapePIE : public ShapeRECT {
public:
    static constexpr ClassCode kClassCode = ClassCode::Pie;
    const PropertyTable& GetPropTable() const override;

    static constexpr int kStartHandle = 9;
    static constexpr int kEndHandle = 10;

    using ShapeRECT::ShapeRECT;

    Rect GetInvalidRect() const override;
    void GetBounds(BoundsRECORD& record) const override;
    void SetBounds(const BoundsRECORD& record) override;

    bool IntersectsRect(const Rect& rect) const override;
    bool IsInsideRect(const Rect& rect) const override;
    bool ContainsPoint(Point point) const override;

    int GetHandleCount() const override { return kEndHandle; }
    Point GetHandlePoint(int handle) const override;
    HandleCursor GetHandleCursor(int handle) const override;
    void MoveHandle(int handle, Point by) override;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
    void DrawTracker(WinDC& device, int handle, Point by) override;

    // Radians, anticlockwise from the right, on the circle that the ellipse is a stretching of. The
    // sector runs anticlockwise from the start to the end, through 0 if need be.
    double startAng = std::numbers::pi / 4;
    double endAng = 3 * std::numbers::pi / 4;

private:
    void DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const override;

    bool Spans(double angle) const;
    double AngleOf(Point point) const;
    double AngleAfterDrag(int handle, Point by) const;
    Rect pieQuadrantRect(double angle) const;
    Rect pieExtentRect() const;
};

// Differs from the pie in its drawing alone.
class ShapeARC : public ShapePIE {
public:
    static constexpr ClassCode kClassCode = ClassCode::Arc;

    using ShapePIE::ShapePIE;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
};
