/*
 * Turns an object's drag settings into a range and confines a dragged centre to it.
 */
#include "player/nodes/drag_info.h"

namespace {

enum class RangeMode : int32_t { Free, Rectangle, Path };

// The range's first four numbers: x, y, width, height.
constexpr size_t kRectangleNumbers = 4;

}  // namespace

std::optional<DragINFO> DragINFO::Create(const ObjectSCRIPT& script) {
    if (!script.dragDrop) return std::nullopt;
    DragINFO drag;
    const SimpleMOVE* range = script.dragDrop->moveRange.get();
    if (!range) return drag;

    const auto mode = static_cast<RangeMode>(script.dragDrop->rangeMode);
    const IntList& path = range->path;
    if (mode == RangeMode::Rectangle && path.size() >= kRectangleNumbers) {
        // Confine's std::clamp needs left <= right and top <= bottom. An x of 100 with a width of
        // -40 has to become 60 to 100.
        drag.range_ = Rect::At({path[0], path[1]}, {path[2], path[3]}).Normalized();
    } else if (mode == RangeMode::Path && range->GetPointCount() > 0) {
        drag.range_ = pathBuildMovePath(range->Vertices());
    }
    // A rectangle with fewer than four numbers, or a path without points, leaves the range empty,
    // and Confine then returns the centre unchanged.
    return drag;
}

Point DragINFO::Confine(Point center) const {
    if (const Rect* box = std::get_if<Rect>(&range_)) {
        return {std::clamp(center.x, box->left, box->right), std::clamp(center.y, box->top, box->bottom)};
    }
    if (const MovingTRACK* track = std::get_if<MovingTRACK>(&range_)) return track->NearestPoint(center);
    return center;
}
