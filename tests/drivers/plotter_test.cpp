// HP-GL/2 files drawn as a plotter draws them. The expected pixels come from the plotter's geometry:
// 40 plotter units a millimetre, y upwards, and each drawing framed by a hairline box of 4000 x 2000
// units, whose natural size on the screen is 378 x 189 pixels. Drawn `scale` times that size, a plotter
// unit is 0.0945 * scale pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "draw/cache/image_cache.h"
#include "draw/picture/vector_drawing.h"
#include "draw/support/surface.h"
#include "drivers/picture_drivers.h"
#include "drivers/vectors/hpgl_labels.h"
#include "drivers/vectors/hpgl_polyline.h"
#include "platform/resources/resource_library.h"
#include "program_fonts.h"
#include "support/files.h"

namespace {

constexpr double kPixelsPerUnit = 378.0 / 4000;
constexpr const char* kFrame = "IN;SP1;PW0;PU0,0;PD4000,0,4000,2000,0,2000,0,0;PU;PW;";

// Encoded polylines, worked out by hand: a number n becomes 2|n|, plus 1 when n < 0, written in base 64
// with the least significant digit first, as 63 + digit for each digit that more follow and 191 + digit
// for the last; in seven-bit mode in base 32, with 95 + digit for the last.
//   0 -> 0: BF.   2 -> 4: C3.   500 -> 1000 = 15*64 + 40: 'g' CE.   -500 -> 1001: 'h' CE.
//   1000 -> 2000 = 31*64 + 16: 'O' DE.   -1000 -> 2001: 'P' DE.   2000 -> 4000 = 62*64 + 32: '_' FD.
//   3000 -> 6000 = 1*4096 + 29*64 + 48: 'o' 5C C0.   4000 -> 8000 = 1*4096 + 61*64 + 0: '?' '|' C0.
//   Seven-bit: 0 -> '_'.   1000 -> 2000 = 1*1024 + 30*32 + 16: 'O' ']' '`'.
//   -500 -> 1001 = 31*32 + 9: 'H' '~'.
// Flags: '<' pen up for the next point, '=' the next point absolute, ':' a pen, '>' fractional bits.

// The same line from 500, 1000 to 3500, 1000 and from 0, 1000 to 4000, 1000, given as points and encoded.
constexpr const char* kMiddleLines[] = {"PU500,1000;PD3500,1000;", "PE<=g\xCEO\xDEo\\\xC0\xBF;"};
constexpr const char* kAcrossLines[] = {"PU0,1000;PD4000,1000;", "PE<=\xBFO\xDE?|\xC0\xBF;"};

struct Drawn {
    std::unique_ptr<Surface> surface;
    int scale;

    DeviceColor At(double x, double y) const {
        return surface->At(int(std::lround(x * kPixelsPerUnit * scale)),
                           int(std::lround((2000 - y) * kPixelsPerUnit * scale)));
    }

    // The pixels that are not white in the column through plotter x, between plotter y1 and y2.
    int InkAcross(double x, double y1, double y2) const {
        int count = 0;
        const int column = int(std::lround(x * kPixelsPerUnit * scale));
        for (int row = int((2000 - y2) * kPixelsPerUnit * scale); row <= (2000 - y1) * kPixelsPerUnit * scale;
             ++row)
            count += surface->At(column, row) != kDeviceWhite;
        return count;
    }

    // Of what is not white inside the frame, in plotter units.
    std::optional<Box> InkBox(double inset = 40) const {
        std::optional<Box> box;
        const int left = int(inset * kPixelsPerUnit * scale),
                  right = int((4000 - inset) * kPixelsPerUnit * scale);
        const int top = int(inset * kPixelsPerUnit * scale),
                  bottom = int((2000 - inset) * kPixelsPerUnit * scale);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (surface->At(x, y) == kDeviceWhite) continue;
                const Point point{x, y};
                box = box ? box->Including(point) : Box::Between(point, point);
            }
        }
        if (!box) return box;
        const auto units = [&](int pixels) { return int(std::lround(pixels / (kPixelsPerUnit * scale))); };
        return Box{units(box->x1), 2000 - units(box->y2), units(box->x2), 2000 - units(box->y1)};
    }
};

class Plotter : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
        InstallPictureDrivers();
        OpenProgramFonts();
    }

    std::string Write(std::string_view text) {
        const std::filesystem::path path = folder_ / ("plot" + std::to_string(files_++) + ".plt");
        WriteHostFile(path, platform::AsBytes(text));
        return path.string();
    }

    // Inside the frame.
    Drawn Draw(std::string_view instructions, int scale = 1) {
        Drawn drawn{std::make_unique<Surface>(Size{378 * scale + 1, 190 * scale + 1}), scale};
        EXPECT_EQ(
            ldrDrawFileInRect(drawn.surface->device, {0, 0, 378 * scale, 190 * scale}, PictureType::Hpgl2,
                              Write(std::string(kFrame) + std::string(instructions))),
            PictureStatus::Ok);
        return drawn;
    }

private:
    TempFolder folder_;
    int files_ = 0;
};

TEST_F(Plotter, PensDrawAtTheirWidthsOnPaperAndScaleWithTheDrawing) {
    // The diagonal from the default P1 to P2 is 14549 units.
    const struct {
        const char* instructions;
        double units;  // Of the line's width.
    } cases[] = {
        {"", 14},  // 0.35 mm
        {"PW1;", 40},
        {"PW2.5;", 100},
        {"PW2,1;PW0.5,2;", 80},  // The width of another pen changes nothing.
        {"SP2;PW3,2;", 120},
        {"WU1;PW0.5;", 72.7},
        {"WU1;", 14.5},  // 0.1 percent
        {"PW0;", 0},     // The thinnest line there is.
    };
    for (const auto& line : cases) {
        for (const char* middle : kMiddleLines) {
            for (int scale : {1, 2}) {
                const Drawn drawn = Draw(std::string(line.instructions) + middle, scale);
                const double expected = std::max(1.0, line.units * kPixelsPerUnit * scale);
                EXPECT_NEAR(drawn.InkAcross(2000, 500, 1500), expected, 1)
                    << line.instructions << middle << " at " << scale;
            }
        }
    }
    // The ends are square, and a corner is mitred: its outer point lies on the two edges' crossing.
    const Drawn corner = Draw("PW4;PU1000,500;PD2000,1500,3000,500;", 2);
    const double miter = 1500 + 80 * std::numbers::sqrt2;
    EXPECT_NE(corner.At(2000, miter - 15), kDeviceWhite);
    EXPECT_EQ(corner.At(2000, miter + 15), kDeviceWhite);
    EXPECT_EQ(corner.At(990, 490), kDeviceWhite);
}

TEST_F(Plotter, LineTypesFollowThePatternsOfTheirNumbers) {
    // Patterns of 400 units: a 10 mm pattern, or 2.75 percent of the diagonal.
    const struct {
        const char* lineType;
        std::vector<int> inked, blank;  // Plotter x on the line from 0.
    } cases[] = {
        {"LT2,10,1;", {100, 500, 900}, {300, 700, 1100}},
        {"LT2,2.7493;", {100, 500, 900}, {300, 700, 1100}},
        {"LT3,10,1;", {20, 260, 420}, {300, 690}},
        {"LT4,10,1;", {10, 310, 360}, {330, 390}},      // 80 dash, 10 gap, a dot, 10 gap
        {"LT1,10,1;", {0, 400, 800}, {100, 200, 300}},  // dots
        {"LT;", {100, 300, 700}, {}},
        // UL gives a type lengths of its own, scaled to a whole pattern: 40 down, 40 up, 120 down, 200 up.
        {"UL2,10,10,30,50;LT2,10,1;", {20, 140, 420, 540}, {60, 300, 460}},
        {"UL3,1,1,3,5;LT3,10,1;", {20, 140}, {60, 300}},
        // An odd number of lengths runs the last dash on into the first of the next pattern.
        {"UL2,25,50,25;LT2,10,1;", {50, 350, 450}, {150, 250, 600}},
        // UL alone brings back the plotter's own.
        {"UL2,10,10,30,50;UL;LT2,10,1;", {100, 500, 900}, {300, 700, 1100}},
    };
    for (const auto& line : cases) {
        for (const char* across : kAcrossLines) {
            const Drawn drawn = Draw(std::string("PW1;") + line.lineType + across, 2);
            for (int x : line.inked)
                EXPECT_NE(drawn.At(x + 1, 1000), kDeviceWhite) << line.lineType << across << " at " << x;
            for (int x : line.blank)
                EXPECT_EQ(drawn.At(x, 1000), kDeviceWhite) << line.lineType << across << " at " << x;
        }
    }

    // A fixed pattern runs on round a corner; an adaptive one starts again on each piece, which holds a
    // whole number of patterns: 700 units take two of 350.
    const Drawn fixed = Draw("PW1;LT2,10,1;PU0,1000;PD300,1000,300,0;", 2);
    // 200 to 400 along is a gap, 400 to 600 a dash and 600 to 800 a gap.
    for (int y : {950, 600}) EXPECT_EQ(fixed.At(300, y), kDeviceWhite) << y;
    for (int y : {850, 450}) EXPECT_NE(fixed.At(300, y), kDeviceWhite) << y;
    const Drawn adaptive = Draw("PW1;LT-2,10,1;PU0,1000;PD700,1000,700,300;", 2);
    for (int x : {80, 430}) EXPECT_NE(adaptive.At(x, 1000), kDeviceWhite) << x;
    for (int x : {260, 610}) EXPECT_EQ(adaptive.At(x, 1000), kDeviceWhite) << x;
    for (int y : {920, 570}) EXPECT_NE(adaptive.At(700, y), kDeviceWhite) << y;
    for (int y : {740, 390}) EXPECT_EQ(adaptive.At(700, y), kDeviceWhite) << y;

    // Type 0 puts dots at the points only.
    const Drawn dots = Draw("PW1;LT0;PU500,1000;PD1500,1000,1500,1500;", 2);
    for (auto [x, y] : {std::pair{500, 1000}, {1500, 1000}, {1500, 1500}})
        EXPECT_NE(dots.At(x, y), kDeviceWhite);
    EXPECT_EQ(dots.At(1000, 1000), kDeviceWhite);
    // LT99 brings back the type before LT; a type outside the table changes nothing.
    const Drawn back = Draw("PW1;LT2,10,1;LT;LT99;LT12;PU0,1000;PD4000,1000;", 2);
    EXPECT_EQ(back.At(300, 1000), kDeviceWhite);
}

// A cubic at t: the de Casteljau point.
std::pair<double, double> CubicAt(const std::array<std::pair<double, double>, 4>& p, double t) {
    const double s = 1 - t;
    const auto mix = [&](auto part) {
        return s * s * s * part(p[0]) + 3 * s * s * t * part(p[1]) + 3 * s * t * t * part(p[2]) +
               t * t * t * part(p[3]);
    };
    return {mix([](auto q) { return q.first; }), mix([](auto q) { return q.second; })};
}

TEST_F(Plotter, BezierCurvesPassThroughTheirDeCasteljauPoints) {
    const std::array<std::pair<double, double>, 4> first = {
        {{400, 400}, {800, 1800}, {1600, 1800}, {2000, 600}}};
    // BR gives each curve from the pen where it starts: the second ends at 3600, 1000.
    const std::array<std::pair<double, double>, 4> second = {
        {{2000, 600}, {2400, 200}, {3000, 200}, {3600, 1000}}};
    for (const char* curves : {"PU400,400;PD;BZ800,1800,1600,1800,2000,600,2400,200,3000,200,3600,1000;",
                               "PU400,400;PD;BR400,1400,1200,1400,1600,200,400,-400,1000,-400,1600,400;"}) {
        const Drawn drawn = Draw(std::string("PW0.5;") + curves, 2);
        for (const auto& curve : {first, second}) {
            for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
                const auto [x, y] = CubicAt(curve, t);
                EXPECT_NE(drawn.At(x, y), kDeviceWhite) << curves << " at " << t;
            }
        }
        EXPECT_EQ(drawn.At(800, 1800), kDeviceWhite);  // Control points are not on the curve.
        EXPECT_EQ(drawn.At(1200, 1350), kDeviceWhite);
    }
    // With the pen up the pen only moves to the end.
    const Drawn up = Draw("PW0.5;PU400,400;BZ800,1800,1600,1800,2000,600;PD2000,1500;");
    EXPECT_EQ(up.At(1200, 1450), kDeviceWhite);
    EXPECT_NE(up.At(2000, 1000), kDeviceWhite);
}

TEST_F(Plotter, WedgesHaveTheirChordPointsOnTheCircle) {
    const double cx = 2000, cy = 1000, r = 800;
    const auto polar = [&](double radius, double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return std::pair{cx + radius * std::cos(radians), cy + radius * std::sin(radians)};
    };
    // Filled from 30 to 150 degrees, in the pen's colour, and nothing outside.
    const Drawn filled = Draw("SP2;PU2000,1000;WG800,30,120;", 2);
    for (double degrees : {35, 90, 145}) {
        const auto [x, y] = polar(r - 40, degrees);
        EXPECT_EQ(filled.At(x, y), 0xFF0000u) << degrees;
    }
    for (double degrees : {25, 155, 270}) {
        const auto [x, y] = polar(r / 2, degrees);
        EXPECT_EQ(filled.At(x, y), kDeviceWhite) << degrees;
    }
    EXPECT_EQ(filled.At(cx, cy + r + 40), kDeviceWhite);

    // An edge from the centre, clockwise from 90 to 0 degrees in five equal chords of no more than 20
    // degrees, and back; a negative radius starts on the far side.
    for (const char* wedge : {"PU2000,1000;EW800,90,-90,20;", "PU2000,1000;EW-800,270,-90,20;"}) {
        const Drawn edged = Draw(std::string("PW0.5;") + wedge, 2);
        for (double degrees : {90, 72, 54, 36, 18, 0}) {
            const auto [x, y] = polar(r, degrees);
            EXPECT_NE(edged.At(x, y), kDeviceWhite) << wedge << degrees;
        }
        EXPECT_NE(edged.At(cx, cy + r / 2), kDeviceWhite);
        EXPECT_NE(edged.At(cx + r / 2, cy), kDeviceWhite);
        const auto [x, y] = polar(r / 2, 45);
        EXPECT_EQ(edged.At(x, y), kDeviceWhite);
        const auto [ox, oy] = polar(r / 2, 200);
        EXPECT_EQ(edged.At(ox, oy), kDeviceWhite);
    }
}

TEST_F(Plotter, LabelsSitOnTheBaselineInCellsOfTheirSize) {
    // The ink of capitals, from the baseline to their height and across their bodies; side bearings
    // take up to 40 units along the baseline.
    const struct {
        const char* instructions;
        Box ink;
        bool upwards = false;  // The baseline runs up the page.
    } cases[] = {
        // SI 0.5,1: bodies 200 units wide, capitals 400 high, cells 300 wide.
        {"PU1000,800;SI0.5,1;LBH\x03", {1000, 800, 1200, 1200}},
        {"PU1000,800;SI0.5,1;LBH H\x03", {1000, 800, 1800, 1200}},
        // SR in percent of P2 - P1: here 2 percent of 5000 across and 10 percent of 4000 up.
        {"IP0,0,5000,4000;PU1000,800;SR2,10;LBH\x03", {1000, 800, 1100, 1200}},
        // DI 0,1 turns the baseline to point up: capitals stand to its left.
        {"PU2000,500;SI0.5,1;DI0,1;LBHH\x03", {1600, 500, 2000, 1000}, true},
        // A line feed goes down two capitals' heights, and a carriage return back to the start.
        {"PU1000,1400;SI0.5,0.5;LBH\r\nH\x03", {1000, 1000, 1200, 1600}},
        // LO puts the pen at the middle of the bottom of the label's cells, at its top right, or half a
        // character to the left of and below its bottom left corner; 10 is no origin.
        {"PU2000,800;SI0.5,1;LO4;LBHH\x03", {1700, 800, 2200, 1200}},
        {"PU2000,800;SI0.5,1;LO9;LO10;LBHH\x03", {1400, 400, 1900, 800}},
        {"PU1000,800;SI0.5,1;LO11;LBH\x03", {1100, 1000, 1300, 1400}},
    };
    for (const auto& label : cases) {
        const std::optional<Box> ink = Draw(label.instructions, 2).InkBox();
        ASSERT_TRUE(ink) << label.instructions;
        const int along = 40, across = 20;
        const int x = label.upwards ? across : along, y = label.upwards ? along : across;
        EXPECT_NEAR(ink->x1, label.ink.x1, x) << label.instructions;
        EXPECT_NEAR(ink->x2, label.ink.x2, x) << label.instructions;
        EXPECT_NEAR(ink->y1, label.ink.y1, y) << label.instructions;
        EXPECT_NEAR(ink->y2, label.ink.y2, y) << label.instructions;
    }
    // The pen ends after the last cell.
    const Drawn pen = Draw("PW0.5;PU1000,1400;SI0.5,0.5;LBH\r\nH\x03PD3000,1000;", 2);
    EXPECT_NE(pen.At(1400, 1000), kDeviceWhite);
    EXPECT_EQ(pen.At(1250, 1000), kDeviceWhite);
}

TEST_F(Plotter, TheLabelTerminatorEndsTheTextAndMayBePrinted) {
    // What follows the terminator is read as instructions again, and what comes before it is not.
    const Drawn ended = Draw("DT*;SI0.5,1;PU1000,500;PW1;LBPD3000,1500*PU500,1800;PD3500,1800;", 2);
    EXPECT_NE(ended.At(2000, 1800), kDeviceWhite);
    EXPECT_EQ(ended.At(2000, 1000), kDeviceWhite);
    const std::optional<Box> quiet = Draw("DT*;SI0.5,1;PU1000,500;LBH*", 2).InkBox();
    const std::optional<Box> printed = Draw("DT*,0;SI0.5,1;PU1000,500;LBH*", 2).InkBox();
    ASSERT_TRUE(quiet && printed);
    EXPECT_NEAR(quiet->x2, 1200, 40);
    EXPECT_GT(printed->x2, 1400);
    // DT alone brings back ETX; IN does too.
    const Drawn back = Draw("DT*;DT;SI0.5,1;PU1000,500;LBH*\x03PW1;PU500,1800;PD3500,1800;", 2);
    EXPECT_NE(back.At(2000, 1800), kDeviceWhite);
}

TEST_F(Plotter, PrinterEscapeSequencesAndTheirDataAreNoInstructions) {
    // A page reset, a line of raster data that could be read as a line from the pen, the language change,
    // transparent print data, a font selection with several values, and the lines of a job, whose words
    // could be read as a line and a label.
    const Drawn drawn = Draw(
        "PW1;PU500,1000;\x1B"
        "E\x1B*b12WPD3500,1800;\x1B%1B\x1B&p8XPD500,0;\x1B(s1p10h4099T"
        "\x1B%-12345X@PJL COMMENT PD500,1800\r\n@PJL COMMENT LBL\r\n\x1B%1BPD3500,1000;",
        2);
    EXPECT_NE(drawn.At(2000, 1000), kDeviceWhite);
    EXPECT_EQ(drawn.At(2000, 1400), kDeviceWhite);
    EXPECT_EQ(drawn.At(500, 500), kDeviceWhite);
    EXPECT_EQ(drawn.At(500, 1400), kDeviceWhite);
}

TEST(PlotterLabels, CharactersComeFromThePlottersCharacterSet) {
    // The upper half as `iconv -f HP-ROMAN8 -t UTF-16LE` gives it; controls and 0xFF draw nothing, and
    // a space takes a cell.
    const LaidOutLabel laidOut =
        hpglLayOutLabel("A\xC5\xB4 \xBB\x01\xFC\xFF\xF6", {.width = 100, .height = 200});
    std::u16string codes;
    std::vector<int32_t> cells;
    for (const PlottedCharacter& character : laidOut.label.characters) {
        codes += character.code;
        cells.push_back(character.at.x / 150);
    }
    EXPECT_EQ(codes, u"A\u00E9\u00C7\u00A3\u25A0\u2014");
    EXPECT_EQ(cells, (std::vector<int32_t>{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(laidOut.penAfter, (Point{7 * 150, 0}));
}

TEST_F(Plotter, TheExtentIsThatOfWhatIsDrawn) {
    // One character of 1 by 2 cm: 400 by 800 units, 38 by 76 pixels on the screen.
    TempFolder folder;
    WriteHostFile(folder / "label.plt", platform::AsBytes(std::string_view("IN;SI1,2;LBH\x03")));
    const SharedImage image = imgCreateImage((folder / "label.plt").string());
    EXPECT_EQ(image->size, (Size{39, 77}));

    // A curve 4000 units across rises to 3000, three quarters of the way to its control points: 378 by
    // 283 pixels, where its control points would make it 378 high.
    WriteHostFile(folder / "curve.plt",
                  platform::AsBytes(std::string_view("IN;PD;BZ0,4000,4000,4000,4000,0;")));
    const SharedImage curve = imgCreateImage((folder / "curve.plt").string());
    EXPECT_EQ(curve->size.width, 379);
    EXPECT_GE(curve->size.height, 284);
    EXPECT_LE(curve->size.height, 300);
}

TEST_F(Plotter, EncodedPolylinesFollowTheirFlags) {
    const struct {
        const char* instructions;
        std::vector<std::pair<int, int>> black, red, blank;
    } cases[] = {
        // From 500, 500 up to 1000, 500 absolute, then from there 2000 across and 1000 up; up by -1000,
        // -500 to 2000, 1000, and in pen 2 500 across. The pen stays down after PE.
        {"PU500,500;PE<=O\xDEg\xCE_\xFD\xBF\xBFO\xDE<P\xDEh\xCE:\xC3g\xCE\xBF;PA3500,1000;",
         {{2000, 500}, {3000, 800}, {3000, 1250}},
         {{2250, 1000}, {3300, 1000}},
         {{750, 500}, {2500, 1250}, {1500, 1000}}},
        // Two fractional bits: 4000 and 2000 are 1000 and 500, and 4000, 4000 from there is 1000, 1000.
        {"PE>\xC3<=?|\xC0_\xFD?|\xC0?|\xC0;", {{1500, 1000}, {1900, 1400}}, {}, {{2500, 1000}, {1000, 1000}}},
        // Seven bits, across line ends: up to 1000, 1000, then 1000 across and -500 up from there.
        {"PE7<=O]`O]`\r\nO]`_\r\n_H~;", {{1500, 1000}, {2000, 750}}, {}, {{1500, 750}, {500, 500}}},
    };
    for (const auto& plot : cases) {
        const Drawn drawn = Draw(std::string("PW0.5;") + plot.instructions, 2);
        for (auto [x, y] : plot.black)
            EXPECT_EQ(drawn.At(x, y), kDeviceBlack) << plot.instructions << x << "," << y;
        for (auto [x, y] : plot.red)
            EXPECT_EQ(drawn.At(x, y), 0xFF0000u) << plot.instructions << x << "," << y;
        for (auto [x, y] : plot.blank)
            EXPECT_EQ(drawn.At(x, y), kDeviceWhite) << plot.instructions << x << "," << y;
    }
}

TEST(PlotterPolylines, FractionalBitsAndSignsGiveTheCoordinates) {
    // One fractional bit (1 -> 2: C1): the point 1, 2 (C1, C3) is 0.5, 1. Minus two (-2 -> 5: C4): 3, -3
    // (C5, C6) is 12, -12. An x alone is dropped.
    const std::vector<EncodedStep> steps = hpglDecodePolyline(">\xC1\xC1\xC3>\xC4\xC5\xC6\xC3");
    ASSERT_EQ(steps.size(), 2u);
    const auto& first = std::get<EncodedPoint>(steps[0]);
    const auto& second = std::get<EncodedPoint>(steps[1]);
    EXPECT_EQ(std::pair(first.x, first.y), std::pair(0.5, 1.0));
    EXPECT_EQ(std::pair(second.x, second.y), std::pair(12.0, -12.0));
}

// Plots of sin and cos from 0 to 6.3, whose border lies on their axes: x from 0 to 6.3, y from -1 to 1.
void ExpectSineAndCosine(const char* fixture, DeviceColor sine, DeviceColor cosine) {
    Surface surface({800, 600});
    ASSERT_EQ(ldrDrawFileInRect(surface.device, {0, 0, 799, 599}, PictureType::Hpgl2,
                                FixturePath(std::string("plots/") + fixture).string()),
              PictureStatus::Ok);
    surface.Save(std::string("plotter_") + fixture);

    // The border, found from outside along a row and a column that no label or tick crosses.
    const auto first = [&](int from, int step, auto at) {
        for (int i = from;; i += step) {
            if (at(i) == kDeviceBlack) return i;
        }
    };
    const int left = first(0, 1, [&](int x) { return surface.At(x, 150); });
    const int right = first(799, -1, [&](int x) { return surface.At(x, 150); });
    const int top = first(0, 1, [&](int y) { return surface.At(200, y); });
    const int bottom = first(599, -1, [&](int y) { return surface.At(200, y); });
    ASSERT_GT(right - left, 700) << fixture;
    ASSERT_GT(bottom - top, 500) << fixture;

    const auto near = [&](double x, double y, DeviceColor color) {
        const double px = left + x / 6.3 * (right - left);
        const double py = bottom - (y + 1) / 2 * (bottom - top);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (surface.At(int(std::lround(px)) + dx, int(std::lround(py)) + dy) == color) return true;
            }
        }
        return false;
    };
    for (double x : {0.5, 1.0, 2.0, 2.5, 3.5, 4.0, 5.0, 6.0}) {  // The border hides the peaks.
        EXPECT_TRUE(near(x, std::sin(x), sine)) << fixture << " sin " << x;
        EXPECT_TRUE(near(x, std::cos(x), cosine)) << fixture << " cos " << x;
    }
    EXPECT_FALSE(near(1.5708, -0.5, sine)) << fixture;
    EXPECT_FALSE(near(4.7, 0.5, cosine)) << fixture;

    // gnuplot puts the labels of y left of the border, ending there: none of their ink lies inside it,
    // above or below the tick, where no curve passes either.
    for (double y : {-0.4, -0.6}) {
        const int row = int(std::lround(bottom - (y + 1) / 2 * (bottom - top)));
        int inked = 0;
        for (int dy : {-4, -3, -2, 2, 3, 4}) {
            for (int x = left + 3; x < left + 40; ++x) inked += surface.At(x, row + dy) != kDeviceWhite;
        }
        EXPECT_EQ(inked, 0) << fixture << " at " << y;
    }
}

TEST_F(Plotter, GnuplotFilesShowTheirCurvesBetweenTheirAxes) {
    ExpectSineAndCosine("gnuplot_sine.plt", 0x00FF00, 0xFFFF00);  // Pens 3 and 4.
    // Lines encoded, in pen 1.
    ExpectSineAndCosine("gnuplot_encoded.plt", kDeviceBlack, kDeviceBlack);
}

TEST_F(Plotter, SheetOfEveryInstruction) {
    const std::string path = FixturePath("plots/sheet.plt").string();
    for (int scale : {1, 2}) {
        Surface surface({756 * scale + 20, 567 * scale + 20});
        surface.device.SetClipRegion({0, 0, 756 * scale + 19, 567 * scale + 19});  // Larger than the screen.
        EXPECT_EQ(ldrDrawFileInRect(surface.device, {10, 10, 10 + 756 * scale, 10 + 567 * scale},
                                    PictureType::Hpgl2, path),
                  PictureStatus::Ok);
        surface.Save("plotter_sheet_" + std::to_string(scale));
    }
}

}  // namespace
