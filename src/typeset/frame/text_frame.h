// The page object that shows rich text: a rectangle with a text block, hot texts and a scroll bar.
//
// Points and rectangles are client pixels. The text is laid out when it is first needed and again after it
// has been invalidated; its lines are counted from a corner of the frame, so moving the frame costs nothing.
#pragma once

#include "model/shapes/rectangle.h"
#include "typeset/frame/frame_info.h"
#include "typeset/frame/hot_text.h"
#include "typeset/layout/text_plane.h"

enum class TextFrameAttr : uint32_t {
    LayoutReset = 1,  // Since the frame was loaded or copied.
    BackArrowPressed = 2,
    ForwardArrowPressed = 4,
};

// "Back" is towards the start of the text: up, or in vertical text, to the right.
struct ScrollParts {
    Rect bar;
    Rect backArrow;
    Rect forwardArrow;
    Rect thumb;
    Rect backPage;
    Rect forwardPage;
};

struct TextHit {
    TextPosition position;   // The boundary between elements that is nearest to the point.
    int32_t hotTextId = -1;  // Of the element under it.
};

class ShapeTxtFRAME : public ShapeRECT {
public:
    static constexpr ClassCode kClassCode = ClassCode::TextFrame;
    const PropertyTable& GetPropTable() const override;

    explicit ShapeTxtFRAME(const Rect& pixels = {});

    void Serialize(ScriptARCHIVE& archive) override;
    void Copy(const ScriptBASE& source) override;
    FrameINFO* GetFrameINFO() override { return &frameInfo; }

    Rect GetInvalidRect() const override;
    bool IntersectsRect(const Rect& rect) const override;
    void SetBounds(const BoundsRECORD& record) override;
    void ScaleAbout(const Scaling& scaling) override;
    void OnGeometryChanged() override;

    Point GetHandlePoint(int handle) const override;
    HandleCursor GetHandleCursor(int handle) const override;
    void MoveHandle(int handle, Point by) override;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
    void Paint(WinDC& device, EditMarks marks) override;
    void DrawTracker(WinDC& device, int handle, Point by) override;
    void DrawHandles(WinDC& device, int activeHandle) override;

    // ---- Text

    void SetText(StringINFO text);
    // The bounds less the scroll bar.
    Rect GetTextRect() const;
    TextPlane Plane() const { return TextPlane::Of(GetTextRect(), frameInfo.Vertical()); }
    // Lays the text out if need be, which also sets `totalLines`. Null for a frame without text.
    LineBlock* Lines();

    // ---- Hot text

    // Whether the text marks any.
    bool HasHotText() const;
    // Nothing when the point is on no line; with `nearest`, only when there are no lines.
    std::optional<TextHit> HitTestHotText(Point point, bool nearest = false);
    // The entry of `hotTxtArray` whose text is under the point, or null. Of several with that id, the first
    // that has a feedback.
    HotTXT* GetHitHotText(Point point);
    // Deletes the entries that the text no longer marks.
    void PruneHotTexts();

    // ---- Scroll bar

    // Only a frame that is large enough shows one.
    bool HasScrollBar() const;
    std::optional<ScrollParts> GetScrollParts() const;
    // The line for a thumb whose centre is dragged to the point: from 0 to `totalLines`.
    int32_t ThumbToLine(Point point) const;

    Flags<TextFrameAttr> attr;
    FrameINFO frameInfo;
    int32_t startLine = 0;
    int32_t totalLines = 0;
    int32_t scrollBar = 0;  // Non-zero asks for one.
    ScriptArrayOf<HotTXT> hotTxtArray;

private:
    void DrawText(WinDC& device, DrawPass pass, EditMarks marks);
    void DrawScrollBar(WinDC& device, DrawPass pass) const;
};

// To be called by whoever has changed the frame's text. The frame keeps its start line.
void txtInvalidateFrame(ShapeTxtFRAME& frame);

// Scrolls by `count` lines, as far as the text goes; with `reset`, to line `count`. True when lines moved.
bool txtScrollLines(ShapeTxtFRAME& frame, int32_t count, bool reset = false);

// The start lines of the next and the previous screenful. The first is -1 for a frame without lines.
int32_t txtPageDownLine(ShapeTxtFRAME& frame);
int32_t txtPageUpLine(ShapeTxtFRAME& frame);
