// Where an object may be dragged: anywhere, within a rectangle, or along a path.
#pragma once

#include <optional>
#include <variant>

#include "draw/motion/track.h"
#include "model/title/page_script.h"

class DragINFO {
public:
    // Nothing for an object that cannot be dragged.
    static std::optional<DragINFO> Create(const ObjectSCRIPT& script);

    // The place nearest to `center` at which the object's centre may be.
    Point Confine(Point center) const;

private:
    std::variant<std::monostate, Rect, MovingTRACK> range_;
};
