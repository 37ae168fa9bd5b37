#include <gtest/gtest.h>

#include <bit>
#include <numeric>

#include "draw/color/color_record.h"
#include "draw/color/dither.h"
#include "draw/color/level_map.h"
#include "draw/color/separation.h"

namespace {

using Bytes = std::vector<uint8_t>;
using enum ColorRecordFlag;

TEST(ColorRecord, PacksTheFirstChannelLowest) {
    EXPECT_EQ(clrToColorref({.rgb = {0x12FF, 0x3480, 0x5601}}), 0x563412u);
    EXPECT_EQ(clrToColorref({.flags = HasCmyk, .rgb = {0xFF00, 0, 0}, .cmyk = {.black = 65535}}), 0x0000FFu);
    EXPECT_EQ(clrToColorref({.flags = NoRgb}), 0xFFFFFFu);
    EXPECT_EQ(clrToColorref({.flags = NoRgb, .cmyk = {.cyan = 900, .black = 65535}}), 0u);
    EXPECT_EQ(clrToColorref({.flags = NoRgb, .cmyk = {.cyan = 32768, .yellow = 65535, .black = 32768}}),
              0x007F40u);
}

TEST(ColorRecord, ComparesOnlyTheWordsThatCount) {
    const struct {
        ColorRECORD a, b;
        bool same;
    } cases[] = {
        {{{}, {1, 2, 3}, {1}}, {{}, {1, 2, 3}, {2}}, true},
        {{{}, {1, 2, 3}}, {{}, {1, 2, 4}}, false},
        {{{}, {1, 2, 3}}, {Separable, {1, 2, 3}}, false},
        {{NoRgb, {1}, {5}}, {NoRgb, {2}, {5}}, true},
        {{HasCmyk, {1}, {5}}, {HasCmyk, {1}, {6}}, false},
        {{Spot, {1, 2, 3}, {5}}, {Spot, {1, 2, 4}, {6}}, true},
        {{Spot, {1, 2}}, {Spot, {1, 3}}, false},
        {{Any, {1}}, {Any, {2}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(clrSameColor(c.a, c.b), c.same) << &c - cases;
}

TEST(ColorRecord, ReplacesOnlyTheSpotOfThatKey) {
    const ColorRECORD replacement{{}, {7, 8, 9}};
    ColorRECORD spot{Spot, {1, 2}}, otherSpot{Spot, {2, 1}}, plain{{}, {1, 2}};
    for (ColorRECORD* record : {&spot, &otherSpot, &plain}) clrReplaceSpot(0x20001, *record, replacement);
    EXPECT_EQ(spot, replacement);
    EXPECT_NE(otherSpot, replacement);
    EXPECT_NE(plain, replacement);
}

TEST(Separation, PutsColoursOnTheirPlates) {
    using enum SeparationMode;
    const struct {
        SeparationMode mode;
        uint32_t color, expected;
    } cases[] = {
        {Composite, 0x123456, 0x123456}, {Yellow, 0x0000FF, 0xFFFFFF}, {Yellow, 0xFFFF00, 0},
        {Magenta, 0xFF00FF, 0},          {Cyan, 0x00FFFF, 0},          {Cyan, 0x808080, 0xFFFFFF},
        {Black, 0x808080, 0x808080},     {Black, 0x800000, 0xDFDFDF},  {Black, 0x000100, 0x030303},
        {Cyan, 0x800000, 0x929292},
    };
    for (const auto& c : cases) EXPECT_EQ(sepFunctionsOf(c.mode).color(c.color), c.expected) << &c - cases;

    const Bytes blackAndRed = {0, 0, 0, 0, 0, 255};
    Bytes plate(2);
    sepRowsFromRed(plate, blackAndRed);
    EXPECT_EQ(plate, (Bytes{85, 255}));
    sepRowsFromBlue(plate, blackAndRed);
    EXPECT_EQ(plate, (Bytes{85, 0}));
    sepRowsBlack(plate, blackAndRed);
    EXPECT_EQ(plate, (Bytes{0, 255}));
}

TEST(LevelMap, RaisesLevelsToThePowerWhileItIsOn) {
    LevelMap identity;
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(gkBuildLevelMap(1), identity);

    Bytes levels = {0, 51, 128, 255};
    gkSetLevelTable(2 * 16384);
    gkApplyLevelTable(levels);
    EXPECT_EQ(levels, (Bytes{0, 10, 64, 255}));
    gkSetLevelTable(16384);
    gkApplyLevelTable(levels);
    EXPECT_EQ(levels, (Bytes{0, 10, 64, 255}));
}

Bytes RowOf(uint32_t color, int count) {
    Bytes row;
    for (int x = 0; x < count; ++x)
        row.insert(row.end(), {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)});
    return row;
}

TEST(Dither, MonoCellsAreAsLightAsTheColour) {
    for (auto [color, whitePixels] :
         {std::pair{0, 0}, {0xFFFFFF, 64}, {0x808080, 32}, {0xFF0000, 19}, {0xFF, 7}}) {
        int count = 0;
        for (int y = -4; y < 4; ++y) {
            Bytes row(1);
            gkDitherRow24To1(y, row, RowOf(color, 8));
            count += std::popcount(row[0]);
        }
        EXPECT_EQ(count, whitePixels) << std::hex << color;
    }
}

TEST(Dither, ColourCellsAverageToTheColour) {
    const auto sixteen = gkSixteenColors();
    const auto cube = gkCubeColors();
    for (uint32_t color : {0u, 0x402010u, 0x808080u, 0xC86414u, 0x90A0B0u, 0x10FF80u, 0xFFFFFFu}) {
        const auto brush = gkMakeDitherBrush(color);
        for (int shift : {0, 8, 16}) {
            int sum16 = 0, sum256 = 0;
            for (int y = 0; y < 8; ++y) {
                Bytes nibbles(4);
                gkDitherRow24To4(y, nibbles, RowOf(color, 8));
                for (int pair : nibbles)
                    sum16 += (sixteen[pair >> 4] >> shift & 255) + (sixteen[pair & 15] >> shift & 255);
            }
            for (int index : brush) sum256 += cube.at(index) >> shift & 255;
            EXPECT_NEAR(sum16 / 64.0, color >> shift & 255, 2.5) << std::hex << color;
            EXPECT_NEAR(sum256 / 64.0, color >> shift & 255, 2) << std::hex << color;
        }
    }
}

// Eleven pixels end inside a byte, a word and a cell; the targets have no byte to spare.
TEST(Dither, PaletteRowsEqualTrueColourRows) {
    const std::vector<uint32_t> palette = {0x102030, 0xC86414, 0x808080, 0x10FF80};
    const Bytes indices = {0, 1, 2, 3, 3, 1, 0, 2, 1, 3, 2};
    Bytes pixels;
    for (int index : indices) std::ranges::copy(RowOf(palette[index], 1), std::back_inserter(pixels));

    const auto expectSame = [&](size_t bytes, const auto& table, auto fromIndices, auto fromPixels) {
        for (int y = 0; y < 8; ++y) {
            Bytes a(bytes, 0xFF), b(bytes);
            fromIndices(y, a, table, indices);
            fromPixels(y, b, pixels);
            EXPECT_EQ(a, b) << bytes << " bytes, row " << y;
        }
    };
    expectSame(2, gkDitherTable1(palette), gkDitherRow8To1, gkDitherRow24To1);
    expectSame(6, gkDitherTable4(palette), gkDitherRow8To4, gkDitherRow24To4);
    expectSame(11, gkDitherTable8(palette), gkDitherRow8To8, gkDitherRow24To8);
}

}  // namespace
