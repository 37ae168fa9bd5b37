/*
 * Draws transition effects step by step into a bitmap and checks which pixel of the source picture
 * shows where. The picture's colours hold coordinates, so a pixel read back from the screen tells
 * its origin, and the ground colour means that nothing is drawn there. A test sets the size and
 * the script, calls Draw, and then reads points, counts pixels or compares whole screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ranges>

#include "platform/fonts/plain_text.h"
#include "platform/resources/resource_library.h"
#include "player/transition/cell_orders.h"
#include "player/transition/effect_painter.h"
#include "player/transition/effect_table.h"
#include "player/transition/transition.h"
#include "support/png.h"

using namespace platform;

namespace {

constexpr int32_t kEffectCount = 82;
constexpr Color kGround{255, 0, 255};
constexpr std::optional<Point> kHidden;

// Each pixel's colour says where in the picture it is.
Bitmap CoordinatePicture(Size size) {
    Bitmap picture = Bitmap::Create(size).value();
    for (int32_t y = 0; y < size.height; ++y) {
        // Red holds x and green holds y, each in eight bits, so sides must stay within 256. Blue
        // is 0 here and 255 in the ground, so the two cannot be confused.
        for (int32_t x = 0; x < size.width; ++x) picture.Words(y)[x] = Color(x, y, 0).Rgb();
    }
    return picture;
}

// Each test gets a fresh fixture, but within a test script_ keeps its values from one Draw to the
// next.
class Effects : public testing::Test {
protected:
    Effects() {
        UseResourceLibrary("run_eng.dll");
        effMakeShuffleTables();
        SetSize({240, 120});
    }
    ~Effects() override { effFreeShuffleTables(); }

    void SetSize(Size size) {
        // The margins are 10 pixels left, right and below and 20 above, so that drawing outside
        // the area shows too. For 240 x 120 the screen is 260 x 150.
        area_ = Rect::At({10, 20}, size);
        picture_ = CoordinatePicture(size);
        screen_ = Bitmap::Create({size.width + 20, size.height + 30}).value();
    }

    void Draw(int32_t effect, PlayTime step, PlayTime total = 1000) {
        script_.mode = effect;
        Canvas canvas(screen_);
        // Clearing first makes the picture depend on this step alone.
        canvas.FillRect(screen_.Bounds(), kGround);
        effDrawStep(canvas, PictureSubject(picture_, area_), script_, step, total);
    }

    // Which pixel of the picture shows at a point of the area.
    std::optional<Point> SourceAt(Point point) const {
        const Color color = screen_.Pixel(area_.TopLeft() + point);
        return color == kGround ? kHidden : Point{color.Red(), color.Green()};
    }

    int64_t ShownPixels() const {
        int64_t count = 0;
        for (int32_t y = 0; y < screen_.Height(); ++y) {
            count += screen_.Width() - std::ranges::count(screen_.Words(y), kGround.Rgb());
        }
        return count;
    }

    MotionSCRIPT script_;
    Rect area_;
    Bitmap picture_, screen_;
};

TEST_F(Effects, EveryEffectStaysInItsAreaAndEndsWithTheWholePicture) {
    ASSERT_EQ(std::ssize(effectTable), kEffectCount);
    for (const Size size : {Size{61, 47}, Size{1, 1}, Size{200, 1}, Size{2, 150}}) {
        SetSize(size);
        Draw(0, 0);
        const Bitmap whole = screen_;
        for (int32_t effect = -1; effect <= kEffectCount; ++effect) {
            // The rate is also tried out of its range, and a large step times a width overflows 32
            // bits at the last total. The total 7 gives the steps 0, 1, 2, 3 and 6.
            for (const auto& [rate, total] : {std::pair(-5, 1000), {4, 7}, {INT32_MAX, INT32_MAX}}) {
                script_.blockRate = rate;
                script_.fade = rate == 4;
                for (const PlayTime step : {0, 1, total / 3, total / 2, total - 1}) {
                    Draw(effect, step, total);
                    // Painting the picture over the area hides what the effect drew there, so a
                    // difference from the whole screen can only lie in the margins.
                    Canvas(screen_).Blit(area_, picture_);
                    ASSERT_EQ(screen_, whole) << effect << " left its area at " << step << " of " << total;
                }
                Draw(effect, total, total);
                ASSERT_EQ(screen_, whole) << effect;
            }
        }
    }
}

// Each row's kind (F for 0xFF) by id, and the ids whose builders go by the block rate.
TEST_F(Effects, RowsCarryTheKindAndBlockRateMarkOfTheirEffect) {
    constexpr std::string_view kKinds =
        "F113131313"
        "1111111"
        "2"
        "11111111111"
        "2222222222222222"
        "111111"
        "33333333333"
        "11"
        "333333333"
        "11111111"
        "0";
    constexpr uint32_t kKindBits = 0xFF, kTakesBlockRate = 0x10000;
    ASSERT_EQ(std::ssize(kKinds), kEffectCount);
    for (int32_t id = 0; id < kEffectCount; ++id) {
        const bool byBlockRate =
            (id >= 29 && id <= 44) || id == 55 || id == 56 || (id >= 58 && id <= 61) || id == 64;
        const uint32_t flags = effFindEntry(id).EffectFlags();
        EXPECT_EQ(effFindEntry(id).id, id);
        EXPECT_EQ(flags & kKindBits, kKinds[id] == 'F' ? 0xFFu : uint32_t(kKinds[id] - '0')) << id;
        EXPECT_EQ(flags & ~kKindBits, byBlockRate ? kTakesBlockRate : 0) << id;
    }
}

TEST_F(Effects, UnknownIdsShowAtOnceAndBlockRatesAreKeptInRange) {
    for (const int32_t id : {-1, kEffectCount, INT32_MIN, INT32_MAX}) {
        Draw(id, 1);
        EXPECT_EQ(ShownPixels(), 240 * 120) << id;
    }
    constexpr int32_t kUprightBlinds = 31;
    const auto blindsAt = [&](int32_t rate) {
        script_.blockRate = rate;
        Draw(kUprightBlinds, 500);
        return screen_;
    };
    // Rates below 0 count as 0 and those above 9 as 9. The last check shows that the rate matters
    // here, without which the first two would prove little.
    EXPECT_EQ(blindsAt(-3), blindsAt(0));
    EXPECT_EQ(blindsAt(12), blindsAt(9));
    EXPECT_NE(blindsAt(0), blindsAt(9));
}

// The area is 240 x 120 with its centre at (120, 60); the grid is 6 x 6, or 2 x 1 blocks.
TEST_F(Effects, PixelsShowWhereTheFormulasPutThem) {
    // Each row has a point already shown and one still hidden at that step of 1000. Effect 2 at
    // 500 has uncovered 240 * 500 / 1000 = 120 columns, so 119 shows and 120 does not. Effect 31
    // at 250 opens a quarter of each 40 pixel cell, so in the second one 40 to 49 show and 50 does
    // not.
    const struct {
        int32_t effect, step;
        Point shown, hidden;
    } cases[] = {
        {2, 500, {119, 0}, {120, 0}},    {4, 250, {180, 0}, {179, 0}},    {8, 250, {0, 90}, {0, 89}},
        {10, 500, {5, 29}, {5, 30}},     {13, 500, {60, 0}, {59, 0}},     {14, 500, {59, 60}, {60, 30}},
        {15, 500, {179, 89}, {180, 89}}, {16, 500, {120, 0}, {5, 5}},     {17, 250, {90, 0}, {89, 44}},
        {18, 500, {120, 59}, {120, 60}}, {22, 166, {200, 45}, {200, 53}}, {74, 166, {200, 74}, {200, 66}},
        {76, 500, {0, 61}, {0, 58}},     {23, 100, {120, 0}, {80, 0}},    {24, 250, {118, 5}, {124, 5}},
        {77, 250, {122, 5}, {116, 5}},   {25, 500, {0, 2}, {120, 60}},    {26, 250, {120, 70}, {130, 55}},
        {78, 250, {140, 60}, {100, 60}}, {27, 500, {170, 33}, {120, 15}}, {28, 100, {130, 2}, {110, 2}},
        {29, 250, {119, 39}, {120, 20}}, {30, 250, {79, 59}, {40, 60}},   {31, 250, {49, 0}, {50, 0}},
        {32, 500, {0, 29}, {0, 30}},     {33, 200, {0, 110}, {0, 109}},   {35, 250, {180, 0}, {180, 20}},
        {36, 250, {40, 29}, {39, 29}},   {45, 100, {120, 30}, {120, 75}}, {46, 100, {5, 5}, {120, 46}},
        {47, 250, {61, 60}, {80, 45}},   {48, 200, {40, 40}, {80, 60}},   {49, 500, {61, 60}, {58, 60}},
        {50, 125, {120, 70}, {120, 55}}, {50, 750, {40, 0}, {39, 0}},     {59, 250, {50, 5}, {70, 5}},
        {62, 50, {70, 18}, {120, 90}},   {63, 950, {70, 18}, {120, 90}},  {60, 500, {119, 119}, {120, 0}},
    };
    script_.blockRate = 0;
    for (const auto& c : cases) {
        Draw(c.effect, c.step);
        EXPECT_EQ(SourceAt(c.shown), c.shown) << c.effect;
        EXPECT_EQ(SourceAt(c.hidden), kHidden) << c.effect;
    }
}

TEST_F(Effects, PiecesComeFromWhereTheFormulasSay) {
    // Effect 5 at 500 squeezes the 240 columns into the right half. Point 130 lies 10 columns into
    // it and stands for the source columns 20 and 21, of which 21 shows. Effect 65 at 250 has the
    // last quarter in view, so the left edge shows column 180.
    const struct {
        int32_t effect, step;
        Point at, source;
    } cases[] = {
        {5, 500, {130, 7}, {21, 7}},   {7, 500, {7, 10}, {7, 21}},     {51, 500, {60, 30}, {1, 1}},
        {65, 250, {0, 0}, {180, 0}},   {68, 250, {3, 90}, {3, 0}},     {71, 500, {120, 0}, {0, 60}},
        {52, 250, {180, 0}, {0, 90}},  {52, 750, {120, 60}, {60, 30}}, {53, 500, {180, 90}, {120, 60}},
        {54, 500, {180, 0}, {121, 0}}, {55, 250, {59, 4}, {60, 4}},    {56, 250, {4, 20}, {4, 39}},
        {57, 250, {10, 20}, {79, 69}}, {58, 500, {61, 30}, {1, 1}},    {60, 250, {120, 60}, {1, 1}},
        {61, 250, {0, 0}, {0, 40}},    {61, 250, {40, 40}, {40, 0}},
    };
    script_.blockRate = 0;
    for (const auto& c : cases) {
        Draw(c.effect, c.step);
        EXPECT_EQ(SourceAt(c.at), c.source) << c.effect;
    }
}

// Two cards of 120 x 120 turn over in 500 ms each: the first is upside down and 60 high at 125 ms,
// upright and 60 high at 375 ms, and lies in the middle of its cell. Cards keep to cw x chh.
TEST_F(Effects, CardsFlipFromUpsideDownToUprightInTheirTurn) {
    constexpr int32_t kCardFlip = 64;
    script_.blockRate = 0;
    // The order decides which cell turns first: cell 0 gives 5 for first and 125 for second, and
    // cell 1 the other way round.
    const int32_t first = cell_orders::OfCards(2, 1)[0] * 120 + 5, second = 130 - first;
    // Halved in height, a row shows one of the two source rows that it stands for.
    const auto rowAt = [&](int32_t y) {
        const std::optional<Point> source = SourceAt({first, y});
        // A hidden point gives x 0, which is neither 5 nor 125, so this also fails when the row
        // does not show.
        EXPECT_EQ(source.value_or(Point{}).x, first);
        return source ? source->y / 2 : -1;
    };
    // The card now spans rows 30 to 89. Row 30 stands for the source rows 0 and 1, which halve to
    // 0, and row 89 for 118 and 119, which halve to 59.
    Draw(kCardFlip, 375);
    EXPECT_EQ(rowAt(30), 0);
    EXPECT_EQ(rowAt(89), 59);
    EXPECT_EQ(SourceAt({first, 29}), kHidden);
    EXPECT_EQ(SourceAt({first, 90}), kHidden);
    EXPECT_EQ(SourceAt({second, 60}), kHidden);
    Draw(kCardFlip, 125);
    EXPECT_EQ(rowAt(30), 59);
    EXPECT_EQ(rowAt(89), 0);
    EXPECT_EQ(SourceAt({first, 90}), kHidden);

    SetSize({243, 120});  // cards 121 wide, with the last column to spare
    Draw(kCardFlip, 999);
    EXPECT_TRUE(SourceAt({241, 60}) || SourceAt({0, 60}));
    EXPECT_EQ(SourceAt({242, 60}), kHidden);
}

// A cell is never swapped with itself, so the uniform order walks all cells in one cycle.
TEST_F(Effects, UniformCellOrdersAreSingleCyclesAndBiasedDrawsFavourSmallValues) {
    for (int32_t rate = 0; rate < EffectStep::kBlockRates; ++rate) {
        const std::span<const uint16_t> cells = cell_orders::OfDissolve(effects::CellOrder::Uniform, rate);
        const size_t size = EffectStep::GridSizeOf(rate);
        ASSERT_EQ(cells.size(), size * size);
        size_t length = 0;
        // Follows the order from cell 0 until it comes back there. Only a single cycle through all
        // cells makes the length equal to the count. The test of length lets the first round start
        // at 0.
        for (uint16_t cell = 0; length == 0 || cell != 0; cell = cells[cell]) ++length;
        EXPECT_EQ(length, cells.size()) << rate;
        for (const auto order : {effects::CellOrder::ByRows, effects::CellOrder::ByDiagonals}) {
            const std::span<const uint16_t> shuffled = cell_orders::OfDissolve(order, rate);
            std::vector<uint16_t> sorted(shuffled.begin(), shuffled.end());
            std::ranges::sort(sorted);
            std::vector<uint16_t> every(size * size);
            std::iota(every.begin(), every.end(), uint16_t{0});
            EXPECT_EQ(sorted, every) << rate;
        }
    }
    EXPECT_EQ(effBiasedRandom(0), 0);
    int64_t sum = 0;
    for (int i = 0; i < 3000; ++i) {
        const int32_t value = effBiasedRandom(600);
        ASSERT_TRUE(value >= 0 && value < 600);
        sum += value;
    }
    EXPECT_LT(sum / 3000, 600 / 4);  // about a sixth
}

TEST_F(Effects, DissolvesShowEachCellOnceAndCometsKeepTheirDirection) {
    script_.blockRate = 7;  // 40 x 40 cells of 6 x 3
    const struct {
        int32_t effect;
        Point first, last;
    } comets[] = {{37, {0, 60}, {239, 60}},   {38, {239, 60}, {0, 60}}, {39, {120, 0}, {120, 119}},
                  {40, {120, 119}, {120, 0}}, {41, {0, 0}, {239, 119}}, {42, {239, 119}, {0, 0}},
                  {43, {0, 119}, {239, 0}},   {44, {239, 0}, {0, 119}}};
    for (const auto& comet : comets) {
        Draw(comet.effect, 500);
        EXPECT_EQ(ShownPixels(), 240 * 120 / 2) << comet.effect;
        EXPECT_TRUE(SourceAt(comet.first) && !SourceAt(comet.last)) << comet.effect;
    }
    // With 1600 steps for 1600 cells, a single cell of 18 pixels is missing one step before the
    // end.
    Draw(34, 1599, 1600);
    EXPECT_EQ(ShownPixels(), 240 * 120 - 6 * 3);
    // Cells are numbered along the diagonals. In a grid of 3 these hold 1, 2, 3, 2 and 1 cells, so
    // 4 is the middle of the third and 6 the first of the fourth.
    EXPECT_EQ(effDiagonalCell(4, 3), (Point{1, 1}));
    EXPECT_EQ(effDiagonalCell(6, 3), (Point{2, 1}));
}

TEST_F(Effects, FadeAddsAnEighthAtATime) {
    script_.fade = 1;
    for (int32_t eighths = 1; eighths <= 8; ++eighths) {
        // Each eighth appears at the start of its 125 ms: step 124 already shows 3600 pixels, and
        // step 999 all 28800.
        Draw(1, eighths * 125 - 1);
        EXPECT_EQ(ShownPixels(), 240 * 120 * eighths / 8);
    }
    Draw(81, 999);
    EXPECT_EQ(ShownPixels(), 0);
}

TEST_F(Effects, AnotherTransitionInBetweenChangesNothing) {
    for (const int32_t effect : {24, 25, 26, 45, 64}) {
        SetSize({240, 120});
        Draw(effect, 600);
        const Bitmap alone = screen_;
        // The draw in between has another size and an earlier step, so an effect that carried
        // positions or progress over from it would differ in the third draw.
        SetSize({50, 200});
        Draw(effect, 100);
        SetSize({240, 120});
        Draw(effect, 600);
        EXPECT_EQ(screen_, alone) << effect;
    }
}

// The sheet shows each effect at a quarter, a half and three quarters.
TEST_F(Effects, AllButThePlainOnesAreUnderWayAtAQuarter) {
    constexpr Size kCell{96, 72};
    constexpr int32_t kPerRow = 6, kPitch = 3 * (kCell.width + 2) + 24;
    SetSize(kCell);
    Canvas lettering(picture_);
    DrawTextLine(lettering, {8, 12}, "Pag", *InterfaceFont(48), kWhite);
    Bitmap sheet = Bitmap::Create({kPerRow * kPitch, 14 * (kCell.height + 4)}).value();
    Canvas canvas(sheet);
    script_.blockRate = 1;
    for (int32_t effect = 0; effect < kEffectCount; ++effect) {
        const Point corner{effect % kPerRow * kPitch, effect / kPerRow * (kCell.height + 4)};
        DrawTextLine(canvas, corner + Point{4, 28}, std::to_string(effect), *InterfaceFont(16), kWhite);
        // The quarters run downwards so that the screen is left at the first one for the check
        // below.
        for (const int32_t quarter : {3, 2, 1}) {
            Draw(effect, quarter * 300, 1200);
            canvas.Blit(Rect::At(corner + Point{24 + (quarter - 1) * (kCell.width + 2), 0}, kCell), screen_,
                        area_.TopLeft());
        }
        const Bitmap early = screen_;
        const bool begun = ShownPixels() > 0;
        Draw(0, 0);
        // At a quarter, ids 0, 1 and 81 must show either nothing or the whole picture, and the
        // others something in between.
        EXPECT_EQ(begun && early != screen_, effect > 1 && effect < 81) << effect;
    }
    SaveSheet("effects", sheet);
}

}  // namespace
