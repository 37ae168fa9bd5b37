/*
 * Describes each handle by the edge it sits on along each axis, and derives both its position and
 * the effect of dragging it from that one table entry.
 */
#include "model/shapes/box_handles.h"

namespace {

using enum HandleSide;

// The index is the handle number, so the order has to follow the numbering of the handles.
constexpr BoxHandle kBoxHandles[kBoxHandleCount + 1] = {
    {Middle, Middle, HandleCursor::None},  // no handle
    {Start, Start, HandleCursor::SizeNwSe}, {End, Start, HandleCursor::SizeNeSw},
    {Start, End, HandleCursor::SizeNeSw},   {End, End, HandleCursor::SizeNwSe},
    {Middle, Start, HandleCursor::SizeNs},  {End, Middle, HandleCursor::SizeWe},
    {Middle, End, HandleCursor::SizeNs},    {Start, Middle, HandleCursor::SizeWe},
};

constexpr int32_t Pick(HandleSide side, int32_t start, int32_t middle, int32_t end) {
    return side == Start ? start : side == End ? end : middle;
}

}  // namespace

const BoxHandle& BoxHandleAt(int handle) {
    return kBoxHandles[IsBoxHandle(handle) ? handle : 0];
}

Point BoxHandlePoint(const Rect& box, int handle) {
    const BoxHandle& at = BoxHandleAt(handle);
    return {Pick(at.x, box.left, box.Center().x, box.right), Pick(at.y, box.top, box.Center().y, box.bottom)};
}

Rect WithHandleMoved(Rect box, int handle, Point by) {
    const BoxHandle& at = BoxHandleAt(handle);
    const auto ofEdge = [&](HandleSide edge) {
        // A middle side matches neither edge and so moves nothing. Handle 6 moved by (5, 3) shifts
        // the bottom right by (5, 0) and the top left by (0, 0).
        return Point{at.x == edge ? by.x : 0, at.y == edge ? by.y : 0};
    };
    return Rect::Between(box.TopLeft() + ofEdge(Start), box.BottomRight() + ofEdge(End));
}
