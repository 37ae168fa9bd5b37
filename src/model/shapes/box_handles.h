// The eight handles of a box.
//
//     1---5---2
//     8       6
//     3---7---4
#pragma once

#include "model/shapes/draw_object.h"

constexpr int kBoxHandleCount = 8;

constexpr bool IsBoxHandle(int handle) {
    return handle >= 1 && handle <= kBoxHandleCount;
}

// Which edge a handle sits on, along one axis.
enum class HandleSide { Start, Middle, End };

struct BoxHandle {
    HandleSide x;
    HandleSide y;
    HandleCursor cursor;
};

// Any other number than 1-8 sits on no edge and has no cursor.
const BoxHandle& BoxHandleAt(int handle);

Point BoxHandlePoint(const Rect& box, int handle);

// The box with the handle's edges moved, and not normalized.
Rect WithHandleMoved(Rect box, int handle, Point by);
