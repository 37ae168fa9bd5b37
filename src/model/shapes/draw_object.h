// Everything that is seen on a page is a drawing object.
//
// Geometry is stored in eighths of a pixel, so that repeated scaling does not drift, but every
// operation takes and gives client pixels. Colours are 0x00BBGGRR. Handles count from 1.
#pragma once

#include "core/object/script_base.h"
#include "draw/fill/fill.h"
#include "model/shapes/units.h"
#include "platform/graphics/bitmap.h"
#include "raster/device/pen.h"

class FrameINFO;
class VelmoraDoc;
class WinDC;

// The mask pass draws in black whatever the colour pass would cover.
enum class DrawPass { Color, Mask };

// Whether a text frame shows its paragraph marks and the like. No other class looks at this.
enum class EditMarks { Shown, Hidden };

enum class HandleCursor { None, SizeNwSe, SizeNeSw, SizeNs, SizeWe, Cross };

// Where a line has arrowheads. Any other number gives none.
enum class LineEnd : int32_t { None, AtLast, AtFirst, AtBoth };

// Each class reads and writes only the fields that it has a use for.
struct BoundsRECORD {
    Point origin;  // top left; of a line, its first end
    Size size;
    Point secondEnd;         // of a line
    int32_t corner = 0;      // of a rounded rectangle
    int32_t pointIndex = 0;  // of a polyline: the one point meant, from 1; else the whole bounds
    Point point;
    double startAngle = 0;  // of a pie or arc
    double endAngle = 0;
};

// An object's look, from the top left of its invalid rectangle. Both are empty, or of one size.
struct MaskedImage {
    platform::Bitmap mask;   // 0 where the object is
    platform::Bitmap image;  // black where it is not

    bool Empty() const { return mask.Empty(); }
};

class DrawOBJ : public ScriptBASE {
public:
    // Where the geometry of an object that has none is said to be.
    static constexpr Point kNowhere{-100, -100};
    static constexpr uint32_t kDefaultBrushColor = 0xFFFF00;

    const PropertyTable& GetPropTable() const override;
    void Serialize(ScriptARCHIVE& archive) override;

    // The least width of an outline, the width of trackers, and the unit of handles. At first 1.
    static void SetMinPenWidth(int32_t width);
    static int32_t MinPenWidth();

    // ---- Style. A group answers for its last member, and passes changes on to all.

    virtual uint32_t GetPenColor() const { return penColor; }
    virtual int32_t GetPenLineType() const { return penLineType; }
    virtual int32_t GetMaxLineType() const { return penLineType; }
    virtual int32_t GetPenWidth() const;
    virtual LineEnd GetLineEnd() const { return LineEnd::None; }
    virtual uint32_t GetBrushColor1() const { return brushColor1; }
    virtual uint32_t GetBrushColor2() const { return brushColor2; }
    virtual int32_t GetBrushPattern() const { return brushPattern; }
    // Null for lines, and where the title has none.
    virtual FillSTRUCT* GetFill() const { return fill.get(); }
    // Null except for a text frame.
    virtual FrameINFO* GetFrameINFO() { return nullptr; }

    virtual void SetPenColor(uint32_t color);
    virtual void SetPenLineType(int32_t type);
    virtual void SetLineEnd(LineEnd) {}
    virtual void SetBrushColor1(uint32_t color);
    virtual void SetBrushColor2(uint32_t color);
    virtual void SetBrushPattern(int32_t) {}
    virtual void SetFill(std::unique_ptr<FillSTRUCT>) {}

    // ---- Geometry

    // Not normalized, unless a class says so.
    virtual Rect GetBoundRect() const { return Rect::Between(kNowhere, kNowhere); }
    // What has to be repainted when the object changes: normalized, and with room for the pen.
    virtual Rect GetInvalidRect() const { return Rect::Between(kNowhere, kNowhere); }
    virtual void GetBounds(BoundsRECORD&) const {}
    virtual void SetBounds(const BoundsRECORD&) {}
    virtual void Offset(Point) {}
    virtual void ScaleAbout(const Scaling&) {}
    // To be called by whoever has moved the object.
    virtual void OnGeometryChanged() {}

    // ---- Hit tests

    // The player's test for a click, with a rectangle of one pixel.
    virtual bool IntersectsRect(const Rect&) const { return false; }
    virtual bool IsInsideRect(const Rect&) const { return false; }
    virtual bool ContainsPoint(Point) const { return false; }
    // With `handles` the handle at the point, else 1 if the object is there; 0 for a miss.
    int HitTest(Point point, bool handles) const { return handles ? HitHandle(point) : ContainsPoint(point); }

    // ---- Handles. One that the object does not have lies at kNowhere and moves nothing.

    virtual int GetHandleCount() const { return 0; }
    virtual Point GetHandlePoint(int) const { return kNowhere; }
    virtual HandleCursor GetHandleCursor(int) const { return HandleCursor::None; }
    Rect GetHandleRect(int handle) const;
    // The highest handle at the point, or 0.
    virtual int HitHandle(Point point) const;
    // The move to make when the mouse has moved `by`.
    virtual Point ConstrainHandleMove(int /*handle*/, Point by) const { return by; }
    virtual void MoveHandle(int /*handle*/, Point /*by*/) {}

    // ---- Drawing

    virtual void Draw(WinDC&, DrawPass, EditMarks) {}
    // The colour pass, by way of the cached bitmaps where the fill is slow to draw.
    virtual void Paint(WinDC& device, EditMarks marks);
    virtual void ReloadImage(const VelmoraDoc&) {}

    // The outline that the object would have after a move, or after the move of a handle.
    virtual void DrawMoveTracker(WinDC&, Point /*by*/, bool /*gray*/, WriteMode) {}
    virtual void DrawTracker(WinDC&, int /*handle*/, Point /*by*/) {}
    // Inverts a ring at each handle, and a full square at the active one.
    virtual void DrawHandles(WinDC& device, int activeHandle);

    // Renders the object afresh. Empty when it is too large for a bitmap.
    MaskedImage CreateMaskBitmaps(EditMarks marks);
    const MaskedImage& CachedBitmaps() const { return cached_; }
    void RebuildBitmaps(EditMarks marks);
    void ReleaseBitmaps() { cached_ = {}; }

    uint32_t penColor = 0;
    int32_t penLineType = 1;  // 0 no outline, 1-4 that many pixels, 5 six pixels
    uint32_t brushColor1 = kDefaultBrushColor;
    uint32_t brushColor2 = 0;
    int32_t brushPattern = 0;
    std::unique_ptr<FillSTRUCT> fill;

protected:
    // Files before format 1.4 hold whole pixels.
    virtual void ConvertOldUnits() {}

    Pen OutlinePen(DrawPass pass) const;
    static Pen MoveTrackerPen(bool gray, WriteMode mode);
    static Pen HandleTrackerPen() { return MoveTrackerPen(true, WriteMode::NotXor); }

    bool HasHandle(int handle) const { return handle >= 1 && handle <= GetHandleCount(); }

    // GetBounds and SetBounds for an object whose box only follows from its parts.
    static void DescribeBox(const Rect& box, BoundsRECORD& record);
    void StretchTo(const BoundsRECORD& record);

    // The line type, kept within those that exist.
    int32_t ValidLineType() const;
    void ReplaceFill(std::unique_ptr<FillSTRUCT> newFill);

private:
    MaskedImage cached_;
};
