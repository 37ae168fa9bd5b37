// The rectangle, which is the base of every box-shaped object, and its rounded and elliptic forms.
#pragma once

#include "model/shapes/draw_object.h"
#include "raster/path/point_path.h"

// Holds the box and everything that follows from it alone: bounds, handles, moving, scaling and
// trackers. A derived shape that overrides DrawOutline gets matching trackers without further
// work, because the inherited ones call it with the box they want shown. Hit tests know only the
// rectangle, so a shape that leaves out corners has to override them.
class ShapeRECT : public DrawOBJ {
public:
    static constexpr ClassCode kClassCode = ClassCode::Rectangle;
    const PropertyTable& GetPropTable() const override;

    // Takes pixels, although the box is stored in eighths.
    explicit ShapeRECT(const Rect& pixels = {});

    void SetFill(std::unique_ptr<FillSTRUCT> newFill) override { ReplaceFill(std::move(newFill)); }

    // Keeps the direction of the stored box, so it may be reversed; use PixelBox where the edges
    // must be in order.
    Rect GetBoundRect() const override { return ToPixels(bounds); }
    Rect GetInvalidRect() const override;
    void GetBounds(BoundsRECORD& record) const override;
    void SetBounds(const BoundsRECORD& record) override;
    void Offset(Point by) override;
    void ScaleAbout(const Scaling& scaling) override;

    bool IntersectsRect(const Rect& rect) const override;
    bool IsInsideRect(const Rect& rect) const override;
    bool ContainsPoint(Point point) const override;

    // See box_handles.h.
    int GetHandleCount() const override;
    Point GetHandlePoint(int handle) const override;
    HandleCursor GetHandleCursor(int handle) const override;
    void MoveHandle(int handle, Point by) override;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
    void DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) override;
    void DrawTracker(WinDC& device, int handle, Point by) override;

    // Normalized.
    Rect PixelBox() const { return GetBoundRect().Normalized(); }

    Rect bounds;  // in eighths; a dragged handle may leave it reversed

protected:
    // A derived class with lengths of its own extends this and calls it, as ShapeRoundRECT does
    // for its corners.
    void ConvertOldUnits() override;

    // The shape's outline as if its bounds were `stored`.
    virtual void DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const;

    // Judged in eighths, so a box narrower than a pixel still has area, and so does a reversed
    // one.
    bool HasArea() const { return bounds.left != bounds.right && bounds.top != bounds.bottom; }
};

// Adds a corner size and a handle to drag it by. Members that depend on the corner are overridden;
// other handles are passed on to ShapeRECT.
class ShapeRoundRECT : public ShapeRECT {
public:
    static constexpr ClassCode kClassCode = ClassCode::RoundRect;
    const PropertyTable& GetPropTable() const override;

    // Also serves as the handle count, so it has to stay the last handle.
    static constexpr int kCornerHandle = 9;

    using ShapeRECT::ShapeRECT;

    Rect GetInvalidRect() const override;
    void GetBounds(BoundsRECORD& record) const override;
    void SetBounds(const BoundsRECORD& record) override;
    void ScaleAbout(const Scaling& scaling) override;

    bool IntersectsRect(const Rect& rect) const override;
    bool ContainsPoint(Point point) const override;

    int GetHandleCount() const override { return kCornerHandle; }
    Point GetHandlePoint(int handle) const override;
    HandleCursor GetHandleCursor(int handle) const override;
    // For the corner handle the result is no longer a pointer move but the change in diameter, in
    // both coordinates; MoveHandle reads it from x.
    Point ConstrainHandleMove(int handle, Point by) const override;
    void MoveHandle(int handle, Point by) override;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
    void DrawTracker(WinDC& device, int handle, Point by) override;

    int32_t round = 0;  // the diameter of the corners, in eighths

private:
    void ConvertOldUnits() override;
    void DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const override;
};

// Has no state beyond the box, so properties, handles and scaling are those of the rectangle.
class ShapeELLIPSE : public ShapeRECT {
public:
    static constexpr ClassCode kClassCode = ClassCode::Ellipse;

    using ShapeRECT::ShapeRECT;

    Rect GetInvalidRect() const override;
    bool IntersectsRect(const Rect& rect) const override;
    bool ContainsPoint(Point point) const override;
    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;

private:
    // Serves the inherited trackers; Draw strokes the ellipse by itself in finer units.
    void DrawOutline(WinDC& device, const Rect& stored, const Pen& pen) const override;
};
