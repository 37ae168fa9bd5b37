// Bounds, handles and hit tests of the shapes.
#include <gtest/gtest.h>

#include <numbers>

#include "core/object/archive.h"
#include "model/shapes/line_geometry.h"
#include "model/shapes/pie.h"
#include "platform/graphics/region.h"
#include "title_builder/title_builder.h"

namespace {

using namespace title_builder;
using std::numbers::pi;
using Points = std::vector<Point>;

// The page keeps the objects, so references to them stay good after the builder that made them is
// gone.
struct Geometry : testing::Test {
    TitleBuilder title;
    PageBuilder page = title.Page("page");
};

TEST_F(Geometry, ClicksHitTheShapeAndNotItsBox) {
    const Rect box{0, 0, 100, 60};
    const Points zigzag = {{0, 0}, {100, 0}, {100, 60}};
    auto group = page.Group("group");
    group.Members().Rectangle("", {0, 0, 10, 10});
    group.Members().Ellipse("", {50, 0, 100, 60});
    // Right and bottom edges are exclusive, and a reversed box is hit like an ordinary one. The
    // pen counts as part of the shape: line type 5 is 6 pixels wide and reaches 3 beyond the
    // ellipse, so (50, -2) is a hit there but not with the thin pen.
    const struct {
        const DrawOBJ& shape;
        Points hits;
        Points misses;
    } cases[] = {
        {*page.Rectangle("", box), {{0, 0}, {99, 59}}, {{100, 30}, {50, 60}, {-1, 0}}},
        {*page.Rectangle("", {100, 60, 0, 0}), {{50, 30}}, {{100, 30}}},
        {*page.RoundRect("", box, 40), {{50, 0}, {0, 30}, {7, 7}}, {{4, 4}, {96, 56}}},
        {*page.Ellipse("", box), {{50, 1}, {1, 30}, {16, 10}}, {{12, 7}, {50, -2}}},
        {*page.Ellipse("", box).Pen(kRed, 5), {{50, -2}}, {{50, -4}}},
        {*page.Pie("", box, 0, 90), {{50, 30}, {80, 12}}, {{80, 48}, {20, 12}, {95, 3}}},
        {*page.Arc("", box, 270, 90), {{80, 12}, {80, 30}, {80, 48}}, {{20, 12}, {20, 48}}},
        {*page.Line("", {10, 0}, {10, 20}), {{9, 5}, {10, 5}}, {{12, 5}, {10, 23}}},
        {*page.Line("", {0, 0}, {100, 60}), {{50, 30}, {51, 29}}, {{50, 35}, {110, 66}}},
        {*page.PolyLine("", zigzag), {{50, 0}, {100, 0}, {100, 30}}, {{50, 30}, {80, 10}}},
        {*page.PolyLine("", zigzag, true), {{75, 15}}, {{100, 0}}},
        {*page.Polygon("", zigzag), {{80, 10}, {98, 2}}, {{20, 40}}},
        {*page.Polygon("", zigzag, true), {{70, 20}}, {{98, 2}}},
        {*group, {{5, 5}, {75, 30}}, {{30, 30}, {52, 2}}},
        {*page.Group("empty"), {}, {{0, 0}}},
        {*page.Polygon("", {}), {}, {{0, 0}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // A click is a rectangle of one pixel, so it takes the same route as a selection by area.
        const auto click = [&](Point at) { return each.shape.IntersectsRect(Rect::At(at, {1, 1})); };
        for (const Point at : each.hits) EXPECT_TRUE(click(at)) << at.x << ',' << at.y;
        for (const Point at : each.misses) EXPECT_FALSE(click(at)) << at.x << ',' << at.y;
    }
}

TEST_F(Geometry, APolygonIsHitOnThePixelsOfItsRegionHoweverTallItIs) {
    const Points star = {{-20, -7}, {23, -7}, {-13, 18}, {1, -22}, {16, 19}};
    // The star's sides cross each other, so under the alternate rule its middle is a hole. The
    // region is the reference for this.
    const auto region = platform::Region::Polygon(star, platform::FillRule::Alternate);
    const ShapePOLYGON& shape = *page.Polygon("", star);
    for (int32_t y = -25; y < 25; ++y) {
        for (int32_t x = -25; x < 25; ++x) {
            // The larger area can touch the star without its first pixel doing so, which a test of
            // single points would miss.
            for (const Rect& area : {Rect::At({x, y}, {1, 1}), Rect::At({x, y}, {3, 2})})
                ASSERT_EQ(shape.IntersectsRect(area), region.Overlaps(area)) << x << ',' << y;
        }
    }

    // As a region, these slanting teeth are some hundred million rectangles.
    Points comb;
    // Each of the 5,000 teeth leans 30,000 pixels to the right over 60,000 rows. At row 0 they are
    // halfway, from about -15,000 to 15,000, so x 0 is among them and 20,000 is past the last. The
    // areas are 6 wide, one tooth with its gap.
    for (int32_t x = -30'000; x < 0; x += 6) comb.insert(comb.end(), {{x, -30'000}, {x + 30'000, 30'000}});
    const ShapePOLYGON& teeth = *page.Polygon("", comb);
    EXPECT_TRUE(teeth.IntersectsRect({0, 0, 6, 1}));
    EXPECT_FALSE(teeth.IntersectsRect({20'000, 0, 20'006, 1}));
}

TEST_F(Geometry, ShapesAreInsideARectangleOnlyAsAWhole) {
    // One pixel larger than the first rectangle each way, which leaves room for the outline on its
    // right and bottom edges.
    const Rect area{0, 0, 101, 31};
    EXPECT_TRUE(page.Rectangle("", {0, 0, 100, 30})->IsInsideRect(area));
    EXPECT_FALSE(page.Rectangle("", {0, 0, 100, 60})->IsInsideRect(area));
    // From 10 to 170 degrees only the upper half of the box is used, which ends at the centre in
    // row 30 and fits. From 170 to 10 the sector runs through the bottom.
    EXPECT_TRUE(page.Pie("", {0, 0, 100, 60}, 10, 170)->IsInsideRect(area));
    EXPECT_FALSE(page.Pie("", {0, 0, 100, 60}, 170, 10)->IsInsideRect(area));
    EXPECT_TRUE(page.Line("", {0, 0}, {100, 30})->IsInsideRect(area));
    EXPECT_FALSE(page.PolyLine("", {{0, 0}, {101, 0}})->IsInsideRect(area));
    EXPECT_FALSE(page.Group("")->IsInsideRect(area));
}

TEST_F(Geometry, PenWidthsComeFromTheLineType) {
    ShapeRECT shape;
    DrawOBJ::SetMinPenWidth(3);
    // The minimum of 3 raises type 1 but not type 4. Types from 5 on give 6, and zero or negative
    // ones no pen.
    const std::pair<int, int> widths[] = {{0, 0}, {1, 3}, {4, 4}, {5, 6}, {6, 6}, {INT32_MAX, 6}, {-1, 0}};
    for (const auto& [type, width] : widths) {
        shape.SetPenLineType(type);
        EXPECT_EQ(shape.GetPenWidth(), width) << type;
    }
    // The minimum is shared by all shapes, so it is put back for the other tests.
    DrawOBJ::SetMinPenWidth(1);
}

TEST_F(Geometry, BoxHandlesMoveTheirEdgesAndScaleAGroupAlike) {
    // Handles 1 to 4 are the corners and 5 to 8 the sides. A side ignores the move along itself:
    // handle 6 takes the 2 to the right and drops the 4 down. A plain box has no handle 9, so the
    // point is a far one and the move does nothing.
    const std::pair<Point, Rect> handles[] = {
        {{10, 10}, {12, 14, 30, 50}}, {{30, 10}, {10, 14, 32, 50}}, {{10, 50}, {12, 10, 30, 54}},
        {{30, 50}, {10, 10, 32, 54}}, {{20, 10}, {10, 14, 30, 50}}, {{30, 30}, {10, 10, 32, 50}},
        {{20, 50}, {10, 10, 30, 54}}, {{10, 30}, {12, 10, 30, 50}}, {{-100, -100}, {10, 10, 30, 50}},
    };
    int handle = 0;
    for (const auto& [point, after] : handles) {
        ++handle;
        auto group = page.Group("");
        // Together the members have the bounds of the single rectangle, so one table serves both.
        group.Members().Rectangle("", {10, 10, 20, 20});
        group.Members().Line("", {20, 20}, {30, 50});
        for (DrawOBJ* shape : std::array<DrawOBJ*, 2>{&*page.Rectangle("", {10, 10, 30, 50}), &*group}) {
            EXPECT_EQ(shape->GetHandlePoint(handle), point) << handle;
            shape->MoveHandle(handle, {2, 4});
            EXPECT_EQ(shape->GetBoundRect(), after) << handle;
        }
    }
}

TEST_F(Geometry, ADraggedBoxMayReverseButNeverCollapses) {
    ShapeRECT shape({0, 0, 10, 10});
    // The left edge goes from 0 to 20, past the right one at 10. GetBounds gives the box in order,
    // but handle 1 now lies at the upper right, hence the other diagonal cursor.
    shape.MoveHandle(8, {20, 0});
    BoundsRECORD record;
    shape.GetBounds(record);
    EXPECT_EQ(Rect::At(record.origin, record.size), (Rect{10, 0, 20, 10}));
    EXPECT_EQ(shape.GetHandleCursor(1), HandleCursor::SizeNeSw);
    EXPECT_EQ(shape.HitTest({15, 5}, false), 0);

    shape.SetBounds({.size = {10, 2}});
    EXPECT_EQ(shape.HitTest({10, 1}, true), 6);  // the highest of 2, 4 and 6
    // The right edge would land on the left one at 0. One pixel of width is kept.
    shape.MoveHandle(6, {-10, 0});
    EXPECT_EQ(shape.GetBoundRect(), (Rect{0, 0, 1, 2}));
}

TEST_F(Geometry, ScalingKeepsEighthsAndSkipsAZeroDenominator) {
    auto card = page.RoundRect("", {-3, 5, 21, 9}, 10);
    // The left edge is -24 eighths, halved -12, which reads as -1 pixel but is kept as -1.5.
    // Doubling it therefore gives -3 again. The zero denominator leaves the height alone.
    card->ScaleAbout({{0, 0}, {1, 2}, {1, 0}});
    EXPECT_EQ(card->GetBoundRect(), (Rect{-1, 5, 10, 9}));
    EXPECT_EQ(card->round, 40);
    card->ScaleAbout({{0, 0}, {2, 1}, {}});
    EXPECT_EQ(card->GetBoundRect(), (Rect{-3, 5, 21, 9}));

    auto roof = page.Polygon("", {{0, 10}, {10, 0}, {20, 10}});
    // The new bounds stretch the points to (100, 105), (120, 100) and (140, 105). Point numbers
    // start at 1, so number 4 does not exist and is ignored, while number 1 puts the first point
    // at 90 * 8 = 720.
    roof->SetBounds({.origin = {100, 100}, .size = {40, 5}});
    roof->SetBounds({.pointIndex = 4, .point = {0, 0}});
    roof->SetBounds({.pointIndex = 1, .point = {90, 90}});
    EXPECT_EQ(roof->path, (IntList{720, 720, 960, 800, 1120, 840}));
}

TEST_F(Geometry, CornerAndAngleHandlesFollowTheMouse) {
    auto card = page.RoundRect("", {0, 0, 100, 40}, 0);
    // The handle moves equally in both directions, and by no more than 100 here. A move of 30
    // gives a rounding of 60 pixels, kept as 480 eighths.
    EXPECT_EQ(card->ConstrainHandleMove(9, {0, 300}), (Point{100, 100}));
    card->MoveHandle(9, card->ConstrainHandleMove(9, {0, 30}));
    EXPECT_EQ(card->round, 480);
    EXPECT_EQ(card->GetHandlePoint(9), (Point{25, 30}));

    auto pie = page.Pie("", {0, 0, 200, 100}, 0, 90);
    EXPECT_EQ(pie->GetHandlePoint(9), (Point{197, 50}));
    EXPECT_EQ(pie->GetHandlePoint(10), (Point{100, 3}));
    // The centre has no direction, so the angle stays as it was.
    pie->MoveHandle(9, {-97, 0});     // onto the centre
    pie->MoveHandle(10, {-100, -3});  // onto the box's corner
    EXPECT_EQ(pie->startAng, 0);
    // The angle is measured as if the box were square: the corner is a full half width and half
    // height away, which makes 135 degrees although the box is twice as wide as high.
    EXPECT_DOUBLE_EQ(pie->endAng, 3 * pi / 4);
}

TEST_F(Geometry, AnglesReachTheDeviceInTruncatedTenThousandthsOfADegree) {
    // One radian is 572957.79 units. Rounding down would turn -1 into -572958, so the cut must go
    // towards zero on both sides.
    const std::pair<double, int32_t> angles[] = {
        {1.0, 572957}, {-1.0, -572957}, {1.7e-6, 0}, {-1.7e-6, 0}, {pi, 1800000}};
    for (const auto& [radians, units] : angles) EXPECT_EQ(geoRadiansToAngle(radians), units) << radians;
}

TEST_F(Geometry, ArrowheadsRoundTowardsZero) {
    EXPECT_EQ(geoLineEndPoints({100, 0}, {100, 0}, 1),
              (std::array<Point, 5>{{{100, 0}, {95, 4}, {106, 0}, {95, -3}, {100, 0}}}));
    // The head grows with the pen only up to a limit: even at 1000 the tip is 16 pixels ahead. A
    // direction of no length leaves it on the point itself.
    EXPECT_EQ(geoLineEndPoints({0, 0}, {0, 1}, 1000)[2], (Point{0, 16}));
    EXPECT_EQ(geoLineEndPoints({3, 4}, {0, 0}, 1)[2], (Point{3, 4}));
}

TEST_F(Geometry, ASmoothVertexBecomesAControlPoint) {
    const PointPath path = page.PolyLine("", {{0, 0}, {10, 0}, {10, 10}, {10, 10}}, true)->BuildPath();
    // The start appears twice and both ends stay on the curve. The two inner vertices carry the
    // flag 8, also where the last two points coincide.
    EXPECT_EQ(path.points, (Points{{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}}));
    EXPECT_EQ(path.flags, (std::vector<uint8_t>{6, 2, 8, 8, 2}));
}

TEST_F(Geometry, OldFilesHoldWholePixelsAndNoCurveFlags) {
    // Version 1.3 holds whole pixels, so the 1 is read as 8 eighths; 1.4 already holds eighths.
    for (const auto& [minor, first] : {std::pair{3, 8}, {4, 1}}) {
        ByteWriter block;
        block.Zeros(6 * 4).U32(1).U32(7);  // style without a fill; a path of seven numbers
        for (int i = 1; i <= 7; ++i) block.I32(i);
        block.Zeros(2 * 4);
        ByteReader reader(block.View());
        ShapePolyLINE shape;
        ScriptARCHIVE(reader, MakeFormatVersion(1, minor)).TransferObject(shape);
        EXPECT_EQ(shape.path[0], first);
        // Seven numbers make three points, the odd one being left over, and each point gets a flag
        // of 0.
        EXPECT_EQ(shape.curveFlag, (IntList{0, 0, 0}));
    }
}

TEST_F(Geometry, AGroupHasTheStyleOfItsLastMemberAndPassesChangesOn) {
    auto group = page.Group("");
    EXPECT_EQ(group->GetFill(), nullptr);
    EXPECT_EQ(group->GetHandleCount(), 0);
    auto first = group.Members().Rectangle("", {}).Pen(kRed, 4);
    auto last = group.Members().Group("").Members().Line("", {}, {}).Pen(kBlue, 2);
    // The last member is itself a group, so the colour comes from the line inside it. The widest
    // line type is sought among all members, and is the rectangle's.
    EXPECT_EQ(group->GetPenColor(), kBlue.Bgr());
    EXPECT_EQ(group->GetMaxLineType(), 4);

    group->SetPenColor(7);
    group->SetLineEnd(LineEnd::AtBoth);
    EXPECT_EQ(first->penColor, 7u);
    EXPECT_EQ(last->end, LineEnd::AtBoth);
}

}  // namespace
