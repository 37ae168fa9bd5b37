#include "player/rig/play_test.h"

namespace {

using ObjectTransition = PlayTest;

// One effect of each kind: through a region, by rectangles, and in pieces. Each has reached the left of
// the ellipse at half time, and not yet its right.
TEST_F(ObjectTransition, KeepsToTheObjectsMask) {
    constexpr int32_t kWipe = 2, kColumnByColumn = 30, kSqueeze = 3, kEachInTime = 2;
    constexpr Point kPitch{120, 0};
    auto page = title.Page("A");
    page.Script().enterOption = kEachInTime;
    Box(page, "ground", kBlue, {0, 0, 600, 300});
    Rect place = kBox;
    for (const int32_t effect : {kWipe, kColumnByColumn, kSqueeze}) {
        page.Ellipse("ellipse", place).NoPen().Brush(kRed).Enter({effect, 20});
        place = place.Moved(kPitch);
    }
    Start();
    Wait(1000);
    for (Rect box = kBox; box != place; box = box.Moved(kPitch)) {
        EXPECT_EQ(Pixel(box.TopLeft() + Point{20, 50}), kRed) << box.left;
        EXPECT_EQ(Pixel(box.TopLeft() + Point{3, 3}), kBlue) << box.left;
        EXPECT_EQ(Pixel(box.TopLeft() + Point{80, 50}), kBlue) << box.left;
    }
}

}  // namespace
