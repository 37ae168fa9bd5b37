// An object under way along a path: its entry or exit motion, its hold motion, or a move action.
#pragma once

#include <optional>

#include "draw/motion/track.h"
#include "model/actions/motion.h"
#include "player/base/play_time.h"

// What follows the first run along the path. Any other number stays at the end.
enum class MoveMode : int32_t { StayAtEnd, GoOn, Repeat, BackAndForth };

enum class Passage { Entering, Leaving };

struct MoveINFO {
    // The way in or out of an object with these bounds; nothing when the script has none.
    static std::optional<MoveINFO> Build(const Rect& bounds, const EnterSCRIPT& script, Passage passage,
                                         const Rect& client, PlayTime start);

    // Where the top left of the bounds is at `now`, which is not before the start.
    Point CornerAt(PlayTime now) const;
    bool IsOverAt(PlayTime now) const { return runs != 0 && (now - start) / period >= runs; }

    MovingTRACK track;
    Point reference;  // the point of the bounds that lies on the track, from their top left
    PlayTime start = 0;
    PlayTime period = 1;  // of one run; never 0
    int32_t speed = 0;    // pixels a second
    int32_t runs = 1;     // 0 for ever
    MoveMode mode = MoveMode::StayAtEnd;
};

// Nothing when there is no path. The anchor is the end of the path that the centre of the bounds replaces.
std::optional<MoveINFO> playMakeObjectEffect(const Rect& bounds, const SimpleMOVE& move, PathAnchor anchor,
                                             PlayTime start);
std::optional<MoveINFO> playMakeNodeEffect(const Rect& bounds, const MotionSCRIPT& script, PathAnchor anchor,
                                           PlayTime start);
