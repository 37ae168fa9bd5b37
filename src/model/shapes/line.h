// A straight line, with arrowheads if wanted.
#pragma once

#include "model/shapes/draw_object.h"

class ShapeLINE : public DrawOBJ {
public:
    static constexpr ClassCode kClassCode = ClassCode::Line;
    const PropertyTable& GetPropTable() const override;

    LineEnd GetLineEnd() const override { return end; }
    void SetLineEnd(LineEnd style) override { end = style; }

    // Normalized, and at least a pixel wide and high.
    Rect GetBoundRect() const override;
    Rect GetInvalidRect() const override;
    void GetBounds(BoundsRECORD& record) const override;
    void SetBounds(const BoundsRECORD& record) override;
    void Offset(Point by) override;
    void ScaleAbout(const Scaling& scaling) override;

    bool IntersectsRect(const Rect& rect) const override;
    bool IsInsideRect(const Rect& rect) const override;

    int GetHandleCount() const override { return kSecondHandle; }
    Point GetHandlePoint(int handle) const override;
    HandleCursor GetHandleCursor(int handle) const override;
    void MoveHandle(int handle, Point by) override;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
    void DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) override;
    void DrawTracker(WinDC& device, int handle, Point by) override;

    Point first;  // both in eighths
    Point second;
    LineEnd end = LineEnd::None;

private:
    static constexpr int kFirstHandle = 1;
    static constexpr int kSecondHandle = 2;

    void ConvertOldUnits() override;
};
