#include "platform/time/clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform {
namespace {

// Without a display the ticks are the host's, counted from the start of this test program.
TEST(Clock, HostTicksStartSmallButNotAtZeroAndFollowTheHost) {
    const uint32_t first = TickCount();
    EXPECT_GE(first, 1000u);
    EXPECT_LT(first, 1000u + 60'000u);  // whatever the machine's uptime
    EXPECT_GT(static_cast<int32_t>(first), 0);

    const auto before = std::chrono::steady_clock::now();
    Sleep(30);
    const auto slept = std::chrono::steady_clock::now() - before;
    EXPECT_GE(slept, std::chrono::milliseconds(30));
    EXPECT_NEAR(TickCount() - first, std::chrono::duration_cast<std::chrono::milliseconds>(slept).count(), 2);
}

}  // namespace
}  // namespace platform
