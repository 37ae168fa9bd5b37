/*
 * Checks the position and the end of a move at chosen instants, without a window or a running
 * clock. MoveOf builds the effect from a straight path, and the tests ask it directly.
 */
#include "player/nodes/move_info.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect kBounds{-5, -5, 5, 5};

// One run is 100 pixels to the right and, at the usual speed, takes a second.
MoveINFO MoveOf(MoveMode mode, int32_t runs, int32_t speed = 100) {
    SimpleMOVE move;
    move.mode = static_cast<int32_t>(mode);
    move.times = runs;
    move.speed = speed;
    move.path = {0, 0, 100, 0};
    move.curveFlag = {0, 0};
    // The effect is copied out of the result, so one has to be made even for a speed of 0.
    return *playMakeObjectEffect(kBounds, move, PathAnchor::First, 0);
}

// At 1250 ms a quarter of the second run is done: 25 pixels when repeating, 100 + 25 when going
// on, 100 - 25 on the way back. Three runs back and forth finish at the far end, two at the start.
TEST(MoveInfo, ModesDifferAfterTheFirstRun) {
    const struct {
        MoveMode mode;
        int32_t runs;
        int32_t inSecondRun, atEnd;
    } cases[] = {
        {MoveMode::StayAtEnd, 2, 100, 100},   {MoveMode::GoOn, 2, 125, 200},
        {MoveMode::Repeat, 2, 25, 0},         {MoveMode::BackAndForth, 2, 75, 0},
        {MoveMode::BackAndForth, 3, 75, 100},
    };
    for (const auto& each : cases) {
        const MoveINFO move = MoveOf(each.mode, each.runs);
        // The corner starts at -5, so the left edge is taken off to get the distance alone.
        const auto travelled = [&](PlayTime now) { return move.CornerAt(now).x - kBounds.left; };
        EXPECT_EQ(travelled(250), 25);
        EXPECT_EQ(travelled(1250), each.inSecondRun);
        EXPECT_FALSE(move.IsOverAt(1999));
        // However late the tick that notices the end.
        for (const PlayTime late : {3000, 4500}) {
            EXPECT_TRUE(move.IsOverAt(late));
            EXPECT_EQ(travelled(late), each.atEnd);
        }
    }
}

TEST(MoveInfo, WithoutRunsOrSpeedItNeverEnds) {
    EXPECT_FALSE(MoveOf(MoveMode::StayAtEnd, 0).IsOverAt(1'000'000));
    const MoveINFO still = MoveOf(MoveMode::Repeat, 1, 0);
    EXPECT_FALSE(still.IsOverAt(1'000'000));
    EXPECT_EQ(still.CornerAt(1'000'000), kBounds.TopLeft());
}

}  // namespace
