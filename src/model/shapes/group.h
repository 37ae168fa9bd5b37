// Several objects that act as one. The members are the children of the group's layout node.
#pragma once

#include "model/layout/layout.h"

class ShapeGROUP : public DrawOBJ {
public:
    static constexpr ClassCode kClassCode = ClassCode::Group;

    // Called by the node that holds the group.
    void SetMembers(const ObjectLIST& members) { members_ = &members; }

    // Of the images and buttons among the members, however deep.
    void LoadImages(const VelmoraDoc& document);
    void ReloadImage(const VelmoraDoc& document) override;

    uint32_t GetPenColor() const override;
    int32_t GetPenLineType() const override;
    int32_t GetMaxLineType() const override;
    int32_t GetPenWidth() const override;
    LineEnd GetLineEnd() const override;
    uint32_t GetBrushColor1() const override;
    uint32_t GetBrushColor2() const override;
    int32_t GetBrushPattern() const override;
    FillSTRUCT* GetFill() const override;

    void SetPenColor(uint32_t color) override;
    void SetPenLineType(int32_t type) override;
    void SetLineEnd(LineEnd style) override;
    void SetBrushColor1(uint32_t color) override;
    void SetBrushColor2(uint32_t color) override;
    void SetBrushPattern(int32_t pattern) override;

    // Normalized; empty without members.
    Rect GetBoundRect() const override;
    Rect GetInvalidRect() const override;
    void GetBounds(BoundsRECORD& record) const override;
    void SetBounds(const BoundsRECORD& record) override;
    void Offset(Point by) override;
    void ScaleAbout(const Scaling& scaling) override;

    bool IntersectsRect(const Rect& rect) const override;
    bool IsInsideRect(const Rect& rect) const override;
    bool ContainsPoint(Point point) const override;

    int GetHandleCount() const override;
    Point GetHandlePoint(int handle) const override;
    HandleCursor GetHandleCursor(int handle) const override;
    void MoveHandle(int handle, Point by) override;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;
    void DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) override;
    void DrawTracker(WinDC& device, int handle, Point by) override;

private:
    // The drawing objects, first to last.
    std::vector<DrawOBJ*> Members() const;
    // The same, with their nodes marked as changed.
    std::vector<DrawOBJ*> MembersToChange();
    template <class Value>
    Value OfLastMember(Value (DrawOBJ::*get)() const, Value withoutMembers) const;

    static inline const ObjectLIST kNoMembers;
    const ObjectLIST* members_ = &kNoMembers;
};
