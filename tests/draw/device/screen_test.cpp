#include "draw/device/screen.h"

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"

namespace {

// A screen of 16 colours has one bit in each of four planes, and is not monochrome.
TEST(Screen, StartsMonochromeOnlyWithOneBitInOnePlane) {
    for (const auto& [depth, kind] : {std::pair{1, ScreenKind::Monochrome},
                                      {4, ScreenKind::Color},
                                      {8, ScreenKind::Color},
                                      {32, ScreenKind::Color}}) {
        platform::SetScreenDepth(depth);
        EXPECT_EQ(gdiInitScreen(), kind) << depth;
    }
    platform::SetScreenDepth(32);
}

}  // namespace
