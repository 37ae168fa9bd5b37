#include "model/shapes/group.h"

#include <algorithm>

#include "model/shapes/box_handles.h"
#include "model/shapes/button.h"
#include "model/shapes/shape_drawing.h"

std::vector<DrawOBJ*> ShapeGROUP::Members() const {
    std::vector<DrawOBJ*> objects;
    for (const ObjectNODE& node : *members_) {
        if (node.GetDrawOBJ()) objects.push_back(node.GetDrawOBJ());
    }
    return objects;
}

std::vector<DrawOBJ*> ShapeGROUP::MembersToChange() {
    for (ObjectNODE& node : *members_) node.flags.Set(LayoutFlag::Changed);
    return Members();
}

template <class Value>
Value ShapeGROUP::OfLastMember(Value (DrawOBJ::*get)() const, Value withoutMembers) const {
    const std::vector<DrawOBJ*> members = Members();
    return members.empty() ? withoutMembers : (members.back()->*get)();
}

void ShapeGROUP::LoadImages(const VelmoraDoc& document) {
    for (const ObjectNODE& node : *members_) {
        if (auto* group = node.ItemAs<ShapeGROUP>()) group->LoadImages(document);
        if (auto* image = node.ItemAs<ShapeIMAGE>()) image->LoadImage(document);
        if (auto* button = node.ItemAs<ShapeBUTTON>()) button->LoadImages(document);
    }
}

void ShapeGROUP::ReloadImage(const VelmoraDoc& document) {
    for (DrawOBJ* member : MembersToChange()) member->ReloadImage(document);
}

uint32_t ShapeGROUP::GetPenColor() const {
    return OfLastMember(&DrawOBJ::GetPenColor, 0u);
}

int32_t ShapeGROUP::GetPenLineType() const {
    return OfLastMember(&DrawOBJ::GetPenLineType, 1);
}

int32_t ShapeGROUP::GetPenWidth() const {
    return OfLastMember(&DrawOBJ::GetPenWidth, 1);
}

LineEnd ShapeGROUP::GetLineEnd() const {
    return OfLastMember(&DrawOBJ::GetLineEnd, LineEnd::AtLast);
}

uint32_t ShapeGROUP::GetBrushColor1() const {
    return OfLastMember(&DrawOBJ::GetBrushColor1, kDefaultBrushColor);
}

uint32_t ShapeGROUP::GetBrushColor2() const {
    return OfLastMember(&DrawOBJ::GetBrushColor2, 0u);
}

int32_t ShapeGROUP::GetBrushPattern() const {
    return OfLastMember(&DrawOBJ::GetBrushPattern, 0);
}

FillSTRUCT* ShapeGROUP::GetFill() const {
    return OfLastMember<FillSTRUCT*>(&DrawOBJ::GetFill, nullptr);
}

int32_t ShapeGROUP::GetMaxLineType() const {
    int32_t widest = 0;
    for (const DrawOBJ* member : Members()) widest = std::max(widest, member->GetMaxLineType());
    return widest;
}

void ShapeGROUP::SetPenColor(uint32_t color) {
    for (DrawOBJ* member : MembersToChange()) member->SetPenColor(color);
}

void ShapeGROUP::SetPenLineType(int32_t type) {
    for (DrawOBJ* member : MembersToChange()) member->SetPenLineType(type);
}

void ShapeGROUP::SetLineEnd(LineEnd style) {
    for (DrawOBJ* member : MembersToChange()) member->SetLineEnd(style);
}

void ShapeGROUP::SetBrushColor1(uint32_t color) {
    for (DrawOBJ* member : MembersToChange()) member->SetBrushColor1(color);
}

void ShapeGROUP::SetBrushColor2(uint32_t color) {
    for (DrawOBJ* member : MembersToChange()) member->SetBrushColor2(color);
}

void ShapeGROUP::SetBrushPattern(int32_t pattern) {
    for (DrawOBJ* member : MembersToChange()) member->SetBrushPattern(pattern);
}

Rect ShapeGROUP::GetBoundRect() const {
    Rect all;
    for (const DrawOBJ* member : Members()) all = all.United(member->GetBoundRect().Normalized());
    return all;
}

Rect ShapeGROUP::GetInvalidRect() const {
    Rect all;
    for (const DrawOBJ* member : Members()) all = all.United(member->GetInvalidRect());
    return all;
}

void ShapeGROUP::GetBounds(BoundsRECORD& record) const {
    DescribeBox(GetBoundRect(), record);
}

void ShapeGROUP::SetBounds(const BoundsRECORD& record) {
    StretchTo(record);
}

void ShapeGROUP::Offset(Point by) {
    for (DrawOBJ* member : MembersToChange()) {
        member->Offset(by);
        member->OnGeometryChanged();
    }
}

void ShapeGROUP::ScaleAbout(const Scaling& scaling) {
    for (DrawOBJ* member : MembersToChange()) member->ScaleAbout(scaling);
}

bool ShapeGROUP::IntersectsRect(const Rect& rect) const {
    return std::ranges::any_of(Members(),
                               [&](const DrawOBJ* member) { return member->IntersectsRect(rect); });
}

bool ShapeGROUP::IsInsideRect(const Rect& rect) const {
    return !members_->Empty() &&
           std::ranges::all_of(Members(), [&](const DrawOBJ* member) { return member->IsInsideRect(rect); });
}

bool ShapeGROUP::ContainsPoint(Point point) const {
    return std::ranges::any_of(Members(),
                               [&](const DrawOBJ* member) { return member->ContainsPoint(point); });
}

int ShapeGROUP::GetHandleCount() const {
    return members_->Empty() ? 0 : kBoxHandleCount;
}

Point ShapeGROUP::GetHandlePoint(int handle) const {
    return HasHandle(handle) ? BoxHandlePoint(GetBoundRect(), handle) : kNowhere;
}

HandleCursor ShapeGROUP::GetHandleCursor(int handle) const {
    return BoxHandleAt(handle).cursor;
}

// Scales the members about the edges that stay where they are.
void ShapeGROUP::MoveHandle(int handle, Point by) {
    if (!HasHandle(handle)) return;
    const Rect box = GetBoundRect();
    const Rect moved = WithHandleMoved(box, handle, by);
    const BoxHandle& at = BoxHandleAt(handle);
    const Point anchor{at.x == HandleSide::Start ? box.right : box.left,
                       at.y == HandleSide::Start ? box.bottom : box.top};
    ScaleAbout({anchor, {moved.Width(), box.Width()}, {moved.Height(), box.Height()}});
}

void ShapeGROUP::Draw(WinDC& device, DrawPass pass, EditMarks marks) {
    for (DrawOBJ* member : Members()) member->Draw(device, pass, marks);
}

void ShapeGROUP::DrawMoveTracker(WinDC& device, Point by, bool gray, WriteMode mode) {
    for (DrawOBJ* member : Members()) member->DrawMoveTracker(device, by, gray, mode);
}

void ShapeGROUP::DrawTracker(WinDC& device, int handle, Point by) {
    device.DrawRect(CornersOf(WithHandleMoved(GetBoundRect(), handle, by)), HandleTrackerPen());
}
