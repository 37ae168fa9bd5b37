// An open path through a list of points, and its closed and filled form. A smooth vertex is not passed
// through: it is the control point of a curve that rounds the corner.
#pragma once

#include "draw/motion/smooth_path.h"
#include "model/shapes/draw_object.h"
#include "raster/path/point_path.h"

class ShapePolyLINE : public DrawOBJ {
public:
    static constexpr ClassCode kClassCode = ClassCode::PolyLine;
    const PropertyTable& GetPropTable() const override;
    void Serialize(ScriptARCHIVE& archive) override;

    LineEnd GetLineEnd() const override { return end; }
    void SetLineEnd(LineEnd style) override { end = style; }

    // Of the points; inside out when there are none.
    Rect GetBoundRect() const override;
    Rect GetInvalidRect() const override;
    void GetBounds(BoundsRECORD& record) const override;
    void SetBounds(const BoundsRECORD& record) override;
    void Offset(Point by) override;
    void ScaleAbout(const Scaling& scaling) override;

    bool IntersectsRect(const Rect& rect) const override;
    bool IsInsideRect(const Rect& rect) const override;

    // One for each point.
    int GetHandleCount() const override { return static_cast<int>(PointCount()); }
    Point GetHandlePoint(int handle) const override;
    HandleCursor GetHandleCursor(int handle) const override;
    void MoveHandle(int handle, Point by) override;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
    void DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) override;
    void DrawTracker(WinDC& device, int handle, Point by) override;

    size_t PointCount() const { return path.size() / 2; }
    // In eighths.
    std::vector<PathVertex> Vertices() const { return PathVerticesOf(path, curveFlag); }
    // What is drawn, in pixels.
    PointPath BuildPath() const;

    IntList path = std::vector<int32_t>();  // x, y pairs in eighths
    LineEnd end = LineEnd::None;
    IntList curveFlag = std::vector<int32_t>();  // one for each point; not 0 for a smooth vertex

protected:
    virtual bool IsClosed() const { return false; }

private:
    void ConvertOldUnits() override;

    std::vector<Point> PixelPoints() const;
};

class ShapePOLYGON : public ShapePolyLINE {
public:
    static constexpr ClassCode kClassCode = ClassCode::Polygon;

    ShapePOLYGON() { fill = std::make_unique<FillSTRUCT>(); }

    void SetFill(std::unique_ptr<FillSTRUCT> newFill) override { ReplaceFill(std::move(newFill)); }
    bool IntersectsRect(const Rect& rect) const override;
    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;

private:
    bool IsClosed() const override { return true; }
};
