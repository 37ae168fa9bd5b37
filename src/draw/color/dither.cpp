/*
 * Turns colours into pixels for screens of few colours by comparing them with thresholds that
 * repeat in a small cell. Each screen struct holds the rule for one pixel, and the row templates
 * pack its results into bytes. True-colour rows ask the rule for each pixel; indexed rows look the
 * answer up in a table, which must be built first from the picture's palette. Both ways give the
 * same pixel for the same colour and place.
 */
#include "draw/color/dither.h"

#include <algorithm>

namespace {

// ---- The 8 x 8 cell: at level L, the L pixels whose threshold is at most L are set.

constexpr int kCellSide = 8;
constexpr int kCellPixels = kCellSide * kCellSide;

constexpr uint8_t kThresholds[kCellSide][kCellSide] = {
    {1, 49, 16, 61, 3, 51, 14, 63},    //
    {41, 26, 35, 20, 43, 28, 33, 18},  //
    {11, 59, 7, 55, 9, 57, 5, 53},     //
    {39, 22, 45, 32, 37, 24, 47, 30},  //
    {4, 52, 13, 64, 2, 50, 15, 62},    //
    {44, 27, 34, 17, 42, 25, 36, 19},  //
    {10, 58, 6, 54, 12, 60, 8, 56},    //
    {38, 23, 48, 29, 40, 21, 46, 31},
};

// A negative phase becomes a huge size_t, yet its remainder stays right because 8 divides the
// range of that type: -1 gives row 7.
int ThresholdAt(size_t x, size_t y) {
    return kThresholds[y % kCellSide][x % kCellSide];
}

// ---- One struct for each kind of screen: its pixel size, its cell, and the pixel for a colour.

struct MonoScreen {
    static constexpr size_t kBits = 1;
    static constexpr size_t kPeriod = kCellSide;

    // A luminance of 0..65407 becomes one of the cell's 65 levels, rounded.
    static constexpr int kLevelShift = 10;

    static uint8_t Pixel(Channels color, size_t x, size_t y) {
        // Grey 128 has luminance 32895, and (32895 + 512) >> 10 is 32, so half of the cell is set.
        // Black gives level 0 and white 64, the ends at which no pixel or the whole cell is set.
        const int level = (color.Luminance() + (1 << (kLevelShift - 1))) >> kLevelShift;
        return level >= ThresholdAt(x, y);
    }
};

struct SixteenColorScreen {
    static constexpr size_t kBits = 4;
    static constexpr size_t kPeriod = kCellSide;
    static constexpr int kBright = 8, kRed = 4, kGreen = 2, kBlue = 1;

    // Channels are halved to 0..128, so a dark pixel of the cell gives one unit of light and a bright
    // pixel two. The strongest channel decides how many pixels are bright (those of low threshold);
    // every channel then lights dark pixels first and makes up the rest with bright ones.
    static uint8_t Pixel(Channels color, size_t x, size_t y) {
        const int red = Halved(color.red), green = Halved(color.green), blue = Halved(color.blue);
        const int strongest = std::max({red, green, blue});
        const int threshold = ThresholdAt(x, y);
        const auto lit = [&](int units) {
            if (strongest <= kCellPixels) return units >= threshold;
            // Here the whole cell is bright and a pixel counts two units. An odd unit has no dark
            // pixel to go to and is dropped.
            if (strongest == 2 * kCellPixels) return units / 2 >= threshold;
            const int darkPixels = 2 * kCellPixels - strongest;
            // With strongest 100, 36 pixels are bright and 28 dark. A channel of 51 gets (51 - 28
            // + 1) >> 1 = 12 bright pixels, worth 24 units, and the other 27 units go to the
            // thresholds above 64 - 51 + 24 = 37. Rounding up keeps that dark share within the 28
            // dark pixels; rounding down would make it 29.
            const int brightLit = std::max(0, (units - darkPixels + 1) >> 1);
            return brightLit >= threshold || kCellPixels - units + 2 * brightLit < threshold;
        };
        const bool bright = strongest - kCellPixels >= threshold;
        return bright * kBright | lit(red) * kRed | lit(green) * kGreen | lit(blue) * kBlue;
    }

    static int Halved(int channel) { return (channel + 1) >> 1; }
};

struct CubeScreen {
    static constexpr size_t kBits = 8;
    static constexpr size_t kPeriod = 4;
    static constexpr int kLevels = 6;
    static constexpr int kLevelStep = 51;

    // A channel moves up one level at this offset into each step.
    static constexpr uint8_t kOffsets[kPeriod][kPeriod] = {
        {2, 28, 8, 34}, {40, 15, 47, 21}, {12, 37, 5, 31}, {50, 24, 44, 18}};

    static uint8_t Pixel(Channels color, size_t x, size_t y) {
        const int offset = kOffsets[y % kPeriod][x % kPeriod];
        // Channel 25 goes up to level 1 where the offset is at most 25, which is 8 of the 16
        // places. A multiple of 51 keeps its own level at all places, because the offsets lie
        // between 1 and 51.
        const auto level = [&](int channel) { return (channel + kLevelStep - offset) / kLevelStep; };
        return (level(color.red) * kLevels + level(color.green)) * kLevels + level(color.blue);
    }
};

// ---- Rows.

template <class Screen>
constexpr size_t kPixelsPerByte = 8 / Screen::kBits;

template <class Screen>
int ShiftOf(size_t x) {
    return (kPixelsPerByte<Screen> - 1 - x % kPixelsPerByte<Screen>)*Screen::kBits;
}

// Packs `count` pixels; `bitsAt(x)` gives pixel x already shifted to its place in its byte.
template <class Screen>
void PackRow(TargetRow target, size_t count, const auto& bitsAt) {
    for (size_t x = 0; x < count; ++x) {
        uint8_t& byte = target[x / kPixelsPerByte<Screen>];
        // The first pixel of a byte clears it, so the target needs no clearing beforehand, and the
        // unused low bits of a last byte end as 0.
        byte = (x % kPixelsPerByte<Screen> == 0 ? 0 : byte) | bitsAt(x);
    }
}

template <class Screen>
void DitherColors(int phase, TargetRow target, size_t count, const auto& colorAt) {
    PackRow<Screen>(target, count,
                    [&](size_t x) { return Screen::Pixel(colorAt(x), x, phase) << ShiftOf<Screen>(x); });
}

template <class Screen>
void DitherTrueColor(int phase, TargetRow target, SourceRow source) {
    DitherColors<Screen>(phase, target, source.size() / Channels::kRowBytes,
                         [&](size_t x) { return Channels::InRow(source, x); });
}

template <class Screen, class Table>
Table BuildTable(std::span<const uint32_t> palette) {
    // Entries that a short palette does not have stay at pixel value 0.
    Table table{};
    for (size_t y = 0; y < Screen::kPeriod; ++y) {
        for (size_t entry = 0; entry < std::min(palette.size(), kPaletteEntries); ++entry) {
            DitherColors<Screen>(y, table[y][entry], Screen::kPeriod,
                                 [&](size_t) { return Channels::OfWord(palette[entry]); });
        }
    }
    return table;
}

template <class Screen, class Table>
void DitherIndexed(int phase, TargetRow target, const Table& table, SourceRow source) {
    constexpr int kPixelMask = (1 << Screen::kBits) - 1;
    const auto& cellRows = table[static_cast<size_t>(phase) % Screen::kPeriod];
    // The cell's row fills whole bytes, so the pixel already stands at its place in the table's
    // byte and is only masked out. On a 16-colour screen pixel 13 is place 5 of the cell: byte 2,
    // low nibble.
    PackRow<Screen>(target, source.size(), [&](size_t x) {
        return cellRows[source[x]][x % Screen::kPeriod / kPixelsPerByte<Screen>] & kPixelMask
                                                                                       << ShiftOf<Screen>(x);
    });
}

}  // namespace

std::array<uint32_t, 16> gkSixteenColors() {
    using Screen = SixteenColorScreen;
    std::array<uint32_t, 16> colors;
    for (size_t i = 0; i < colors.size(); ++i) {
        const auto channel = [&](int bit) -> uint8_t {
            // Index 12 is red at 255 and index 4 red at 128; index 8 has no channel bit and is
            // black like 0.
            return !(i & bit) ? 0 : i & Screen::kBright ? 255 : 128;
        };
        colors[i] = Channels{channel(Screen::kRed), channel(Screen::kGreen), channel(Screen::kBlue)}.Word();
    }
    return colors;
}

std::array<uint32_t, kCubeColors> gkCubeColors() {
    constexpr int kLevels = CubeScreen::kLevels;
    std::array<uint32_t, kCubeColors> colors;
    for (size_t i = 0; i < colors.size(); ++i) {
        const auto channel = [&](int weight) -> uint8_t {
            return i / weight % kLevels * CubeScreen::kLevelStep;
        };
        colors[i] = Channels{channel(kLevels * kLevels), channel(kLevels), channel(1)}.Word();
    }
    return colors;
}

DitherTable1 gkDitherTable1(std::span<const uint32_t> palette) {
    return BuildTable<MonoScreen, DitherTable1>(palette);
}

DitherTable4 gkDitherTable4(std::span<const uint32_t> palette) {
    return BuildTable<SixteenColorScreen, DitherTable4>(palette);
}

DitherTable8 gkDitherTable8(std::span<const uint32_t> palette) {
    return BuildTable<CubeScreen, DitherTable8>(palette);
}

void gkDitherRow8To1(int phase, TargetRow target, const DitherTable1& table, SourceRow source) {
    DitherIndexed<MonoScreen>(phase, target, table, source);
}

void gkDitherRow8To4(int phase, TargetRow target, const DitherTable4& table, SourceRow source) {
    DitherIndexed<SixteenColorScreen>(phase, target, table, source);
}

void gkDitherRow8To8(int phase, TargetRow target, const DitherTable8& table, SourceRow source) {
    DitherIndexed<CubeScreen>(phase, target, table, source);
}

void gkDitherRow24To1(int phase, TargetRow target, SourceRow source) {
    DitherTrueColor<MonoScreen>(phase, target, source);
}

void gkDitherRow24To4(int phase, TargetRow target, SourceRow source) {
    DitherTrueColor<SixteenColorScreen>(phase, target, source);
}

void gkDitherRow24To8(int phase, TargetRow target, SourceRow source) {
    DitherTrueColor<CubeScreen>(phase, target, source);
}

std::array<uint8_t, kCellPixels> gkMakeDitherBrush(uint32_t color) {
    std::array<uint8_t, kCellPixels> cell;
    for (size_t i = 0; i < cell.size(); ++i) {
        // The cube's cell is only 4 x 4, so it appears four times in the brush.
        cell[i] = CubeScreen::Pixel(Channels::OfWord(color), i % kCellSide, i / kCellSide);
    }
    return cell;
}

void gkRgbRowsToGray(TargetRow target, SourceRow source) {
    for (size_t x = 0; x < source.size() / Channels::kRowBytes; ++x) {
        // The weights add up to 256, so a neutral pixel of level v keeps it: (256 * v + 127) >> 8
        // is v. Byte x is written after bytes 3x to 3x + 2 are read, which lets the rows share
        // their start.
        target[x] = Channels::InRow(source, x).Luminance() >> 8;
    }
}
