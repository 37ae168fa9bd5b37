/*
 * Draws small outlines through vctOutlineEffects and compares the result with pictures written as
 * rows of characters, where # is ink. AddRectangle builds the shapes in pixels and Render turns a
 * list of effect records into a picture of a chosen window. The stem tests move the points of an
 * outline first and then render it the same way. The last two tests look at the settings and pens
 * worked out before drawing, without rendering.
 */
#include "raster/text/outline_effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mono_pictures.h"
#include "raster/font/stem_hints.h"

namespace {

using enum EffectPass;

// In pixels, whose centres are whole numbers.
void AddRectangle(PointPath& path, double left, double top, double right, double bottom) {
    const auto at = [](double x, double y) { return TruncatedPoint(x * kOnePixel, y * kOnePixel); };
    path.MoveTo(at(left, top));
    // Returning to the top left closes the contour, so a rectangle adds five points. The stem test
    // takes the first five points as its first rectangle and depends on this.
    for (Point corner : {at(right, top), at(right, bottom), at(left, bottom), at(left, top)})
        path.LineTo(corner);
}

// Both ends of the window are inclusive: {0, 0, 7, 6} gives eight columns and seven rows.
Picture Render(const GlyphOutline& outline, std::vector<EffectRecord> records, Box window = {0, 0, 7, 6}) {
    return PictureOf(vctOutlineEffects(outline, records, window));
}

TEST(OutlineEffects, FillsTracesHollowsAndSweeps) {
    GlyphOutline square;
    // Edges at 0.6 and 5.4 enclose the pixel centres 1 to 5, hence five inked columns and rows.
    AddRectangle(square.path, 0.6, 0.6, 5.4, 5.4);
    EXPECT_EQ(Render(square, {{Fill}}),
              (Picture{"........", ".#####..", ".#####..", ".#####..", ".#####..", ".#####..", "........"}));
    EXPECT_EQ(Render(square, {{Pen, {}, {1, 1}}}),
              (Picture{"........", ".#####..", ".#...#..", ".#...#..", ".#...#..", ".#####..", "........"}));
    // The wide pen inks both sides of the edge, then the fill clears rows and columns 1 to 5,
    // which leaves ink in columns 0 and 6.
    EXPECT_EQ(Render(square, {{{Pen, Fill, FillClears}, {}, {3, 3}}}),
              (Picture{"######..", "#.....#.", "#.....#.", "#.....#.", "#.....#.", "#.....#.", "######.."}));
    // The square covers columns 1 to 5 and its copy two pixels further covers 3 to 7. Columns 3 to
    // 5, covered by both, come out empty.
    EXPECT_EQ(Render(square, {{{Sweep, Fill}, {2 * kOnePixel, 0}}}),
              (Picture{"........", ".##...##", ".##...##", ".##...##", ".##...##", ".##...##", "........"}));
}

TEST(OutlineEffects, OverlapsFollowTheGlyphsFillRule) {
    GlyphOutline outline;
    AddRectangle(outline.path, -0.5, -0.5, 4.5, 0.5);
    AddRectangle(outline.path, 2.5, -0.5, 6.5, 0.5);
    // The rectangles share columns 3 and 4, which stay empty until the Winding flag is set.
    EXPECT_EQ(Render(outline, {{Fill}}, {0, 0, 7, 0}), Picture{"###..##."});
    outline.flags = GlyphFlag::Winding;
    EXPECT_EQ(Render(outline, {{Fill}}, {0, 0, 7, 0}), Picture{"#######."});
}

TEST(OutlineEffects, HairlinesDoNotDropOut) {
    GlyphOutline outline{.flags = GlyphFlag::Winding};
    // This bar lies between the centres of rows 1 and 2, so it shows only once GuardHairlines is
    // set. The upright bar misses the column centres too, yet shows without the flag.
    AddRectangle(outline.path, 0.5, 1.1, 6.5, 1.3);
    AddRectangle(outline.path, 3.1, -0.5, 3.3, 2.5);
    EXPECT_EQ(Render(outline, {{Fill}}, {0, 0, 7, 2}), (Picture{"...#....", "...#....", "...#...."}));
    outline.flags.Set(GlyphFlag::GuardHairlines);
    EXPECT_EQ(Render(outline, {{Fill}}, {0, 0, 7, 2}), (Picture{"...#....", ".######.", "...#...."}));
}

TEST(OutlineEffects, ARowMayCrossAnyNumberOfEdges) {
    GlyphOutline comb;
    std::string teeth;
    for (int tooth = 0; tooth < 200; ++tooth, teeth += "#.")
        AddRectangle(comb.path, 2 * tooth - 0.5, -1, 2 * tooth + 0.5, 1);
    EXPECT_EQ(Render(comb, {{Fill}}, {0, 0, 399, 0}), Picture{teeth});
}

TEST(OutlineEffects, AWidePenCoversWhatLiesWithinItsRadius) {
    GlyphOutline line;
    line.path.MoveTo({15 * kOnePixel, 15 * kOnePixel});
    line.path.LineTo({55 * kOnePixel, 45 * kOnePixel});
    // The pen is 21 pixels wide, a radius of 10.5. The line is 50 long with direction (0.8, 0.6).
    const Picture picture = Render(line, {{Pen, {}, {21, 21}}}, {0, 0, 69, 59});
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 70; ++x) {
            // Clamping to the line's length measures from its ends beyond them, so the caps are
            // expected to be round.
            const double along = std::clamp((x - 15) * 0.8 + (y - 15) * 0.6, 0.0, 50.0);
            const double distance = std::hypot(x - 15 - along * 0.8, y - 15 - along * 0.6);
            // Pixels this close to the rim may go either way.
            if (std::abs(distance - 10.5) < 1.2) continue;
            ASSERT_EQ(picture[y][x] == '#', distance < 10.5) << x << ", " << y;
        }
    }
}

TEST(StemHints, EqualStemsComeOutEqual) {
    GlyphOutline stems;
    // Both stems are 1.4 wide, but the first encloses centres 1 and 2 and the second just 6.
    AddRectangle(stems.path, 0.8, -5, 2.2, 5);
    AddRectangle(stems.path, 5.2, -5, 6.6, 5);
    EXPECT_EQ(Render(stems, {{Fill}}, {0, 0, 7, 0}), Picture{".##...#."});
    // Copied now because the hinting below changes the points in place.
    GlyphOutline given = stems;

    vctHintStraightRuns(stems.path, {16 * kOnePixel, 16 * kOnePixel});
    EXPECT_EQ(Render(stems, {{Fill}}, {0, 0, 7, 0}), Picture{".#....#."});

    const Box first = grPointsBoundingBox(std::span(given.path.points).first(5));
    vctHintGivenStems(given.path.points, std::vector(5, Box{first.x1, 0, first.x2, 0}));
    EXPECT_EQ(Render(given, {{Fill}}, {0, 0, 7, 0}), Picture{".#....#."});
}

TEST(TextEffects, KindsSayWhichSettingsTheyNeed) {
    constexpr uint32_t kNeeds[] = {0, 0, 1, 1, 1, 3, 2, 3, 3, 3, 3, 3, 3, 4, 5, 4, 5, 5, 0};
    for (uint32_t kind = 0; kind < std::size(kNeeds); ++kind)
        EXPECT_EQ(grStyleFlags(kind).Bits(), kNeeds[kind]) << kind;
}

TEST(TextEffects, PensFollowTheEffectSizes) {
    // A plain size gives twice the size plus one: {2, 3} becomes {5, 7}. The last two pens equal
    // twice effectSize2 plus or minus effectSize1: 20 + 2 and 40 + 3, then 20 - 2 and 40 - 3.
    const TextState state{.effectSize1 = {2, 3}, .effectOffset = {512, 256}, .effectSize2 = {10, 20}};
    const std::pair<EffectLayer, Size> cases[] = {
        {{1}, {}}, {{1, 0, 1}, {1, 1}}, {{5}, {5, 7}}, {{5, 1}, {1, 1}}, {{13}, {22, 43}}, {{14}, {18, 37}},
    };
    for (const auto& [layer, pen] : cases)
        EXPECT_EQ(grBuildEffectRecords(state, layer).at(0).pen, pen) << int{layer.kind};
}

}  // namespace
