/*
 * Checks gkStretchBits1 on small pictures written as text: turning, uneven enlargement, clipping
 * and shrinking.
 */
#include "raster/font/mono_bits.h"

#include <gtest/gtest.h>

#include "mono_pictures.h"

namespace {

TEST(StretchBits, TurnsAnticlockwise) {
    const MonoImage source = ImageOf({"##.", "#.."});
    // The size given is that after the turn. The top row "##." ends up reading upwards in the left
    // column.
    EXPECT_EQ(PictureOf(gkStretchBits1(source, {{2, 3}, 1})), (Picture{"..", "#.", "##"}));
    EXPECT_EQ(PictureOf(gkStretchBits1(source, {{3, 2}, 2})), (Picture{"..#", ".##"}));
    EXPECT_EQ(PictureOf(gkStretchBits1(source, {{2, 3}, 3})), (Picture{"##", ".#", ".."}));
}

TEST(StretchBits, DoublesEverySecondLineAtOneAndAHalf) {
    const MonoImage source = ImageOf({"#.#.#.#.", ".#.#.#.#"});
    EXPECT_EQ(PictureOf(gkStretchBits1(source, {{12, 3}})),
              (Picture{"#..#..#..#..", ".##.##.##.##", ".##.##.##.##"}));
    // The second box cuts columns 2 to 5 of row 1 out of the whole result; its far edges are
    // exclusive.
    EXPECT_EQ(PictureOf(gkStretchBits1(source, {{12, 3}}, {2, 1, 6, 2})), (Picture{"#.##"}));
}

TEST(StretchBits, ShrinkingKeepsThinLinesOnRequest) {
    const MonoImage source = ImageOf({"....", "....", "#...", "...#"});
    EXPECT_EQ(PictureOf(gkStretchBits1(source, {{2, 2}})), (Picture{"..", ".#"}));
    // Without the flag the ink of "#..." is lost with its row; with it, both rows leave their
    // mark.
    EXPECT_EQ(PictureOf(gkStretchBits1(source, {{2, 2}, 0, true})), (Picture{"..", "##"}));
}

}  // namespace
