/*
 * Turns path settings into a MoveINFO and works out positions from it later. Entries and exits
 * have a fixed duration, from which the speed follows; the other moves have a given speed, from
 * which the period follows. Tracks carry the centre of the bounds while callers place the top left
 * corner, so each MoveINFO built here keeps the difference as its reference. An empty result means
 * that there is no path to follow.
 */
#include "player/nodes/move_info.h"

#include <array>

namespace {

constexpr int32_t kPathModeCustom = 9;

// Path modes 1 to 8: beyond which edges of the client area the object comes from or goes to.
constexpr std::array<Point, 8> kOutsideDirections{{
    {-1, 0},
    {1, 0},
    {0, -1},
    {0, 1},
    {-1, -1},
    {-1, 1},
    {1, -1},
    {1, 1},
}};

// Where the centre of the bounds is when they lie just outside the client area.
Point OutsidePoint(const Rect& bounds, const Rect& client, Point direction) {
    // With a client area from 0 to 800 and bounds 100 wide, the centre goes to -50 or 850, where
    // the bounds just touch the edge. A direction of 0 keeps the centre's own coordinate.
    const Rect outside = client.Inflated(bounds.Width() / 2, bounds.Height() / 2);
    const auto choose = [](int32_t side, int32_t low, int32_t middle, int32_t high) {
        return side < 0 ? low : side > 0 ? high : middle;
    };
    return {choose(direction.x, outside.left, bounds.Center().x, outside.right),
            choose(direction.y, outside.top, bounds.Center().y, outside.bottom)};
}

std::optional<MovingTRACK> PassageTrack(const Rect& bounds, const EnterSCRIPT& script, Passage passage,
                                        const Rect& client) {
    const bool leaving = passage == Passage::Leaving;
    const Point center = bounds.Center();
    if (script.pathMode == kPathModeCustom) {
        if (!script.movePath || script.movePath->GetPointCount() == 0) return std::nullopt;
        return pathBuildMovePath(script.movePath->Vertices(), center,
                                 leaving ? PathAnchor::First : PathAnchor::Last);
    }
    // Modes outside 1 to 9 give no motion; mode 1 takes entry 0, the left edge.
    if (script.pathMode < 1 || script.pathMode > std::ssize(kOutsideDirections)) return std::nullopt;
    const Point outside = OutsidePoint(bounds, client, kOutsideDirections[script.pathMode - 1]);
    return leaving ? MovingTRACK({center, outside}) : MovingTRACK({outside, center});
}

// How far along its path, in milliseconds, the move is.
PlayTime PathTime(const MoveINFO& move, PlayTime now) {
    // Once the move is over, time stands at the end of the last run, so late calls give the same
    // point. A negative number of runs is over at once and stands at 0.
    const PlayTime elapsed = move.IsOverAt(now) ? move.period * std::max(move.runs, 0) : now - move.start;
    const PlayTime intoRun = elapsed % move.period;
    switch (move.mode) {
        case MoveMode::GoOn: return elapsed;
        case MoveMode::Repeat: return intoRun;
        // Odd runs go backwards: with a period of 1000, an elapsed 1300 is 300 into such a run and
        // gives 700.
        case MoveMode::BackAndForth: return elapsed / move.period % 2 ? move.period - intoRun : intoRun;
        default: return std::min(elapsed, move.period);
    }
}

}  // namespace

std::optional<MoveINFO> MoveINFO::Build(const Rect& bounds, const EnterSCRIPT& script, Passage passage,
                                        const Rect& client, PlayTime start) {
    std::optional<MovingTRACK> track = PassageTrack(bounds, script, passage, client);
    if (!track) return std::nullopt;
    const PlayTime period = ObjectStepLength(script.during);
    // 100 pixels in 300 ms give 333 a second, which reaches only 99 pixels by the end. The length
    // has to be read before the track is moved away below.
    const int32_t speed = Saturate32(track->Length() * 1000 / period);
    return MoveINFO{std::move(*track), bounds.Center() - bounds.TopLeft(), start, period, speed};
}

Point MoveINFO::CornerAt(PlayTime now) const {
    const PlayTime time = PathTime(*this, now);
    // Speed and period are both rounded down, so their product would stop short of the end.
    return (time == period ? track.Points().back() : track.PointAtTime(time, speed)) - reference;
}

std::optional<MoveINFO> playMakeObjectEffect(const Rect& bounds, const SimpleMOVE& move, PathAnchor anchor,
                                             PlayTime start) {
    if (move.GetPointCount() == 0) return std::nullopt;
    MovingTRACK track = pathBuildMovePath(move.Vertices(), bounds.Center(), anchor);
    // Read while the track is still here, as the next statement moves it into the result.
    const PlayTime period = track.GetSteps(move.speed);
    return MoveINFO{.track = std::move(track),
                    .reference = bounds.Center() - bounds.TopLeft(),
                    .start = start,
                    .period = period,
                    .speed = move.speed,
                    .runs = move.times,
                    .mode = static_cast<MoveMode>(move.mode)};
}

std::optional<MoveINFO> playMakeNodeEffect(const Rect& bounds, const MotionSCRIPT& script, PathAnchor anchor,
                                           PlayTime start) {
    return script.movePath ? playMakeObjectEffect(bounds, *script.movePath, anchor, start) : std::nullopt;
}
