/*
 * Splits colours into the grey levels of four printing plates, by a curve that says how much black
 * replaces the coloured inks. A colour's strongest channel picks the black plate's level from the
 * curve, and the colour plates divide by that level to make up for the black. Single colours and
 * rows share one process-wide curve, so it must stay the same while the plates of one picture are
 * made.
 */
#include "draw/color/separation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWhite = 255;
constexpr uint8_t kStartUpBlackGeneration = 128;

struct BlackCurve {
    // The black plate's grey for a colour, by the colour's strongest channel.
    std::array<uint8_t, 256> density;
    // What a colour plate shows under pure black.
    uint8_t underBlack;

    explicit BlackCurve(uint8_t amount) {
        constexpr double kSteepest = 1e10;
        // Amount 0 would divide by zero; the steep curve in its place keeps all but pure black off
        // the black plate.
        const double g = amount == 0 ? kSteepest : (256.0 - amount) / amount;
        for (int level = 0; level <= kWhite; ++level) {
            const double darkness = static_cast<double>(kWhite - level) / kWhite;
            // For amount 128, g is 1 and the ink is the cube of the darkness: level 100 gives (155
            // / 255)^3, about 0.225, and so density 198.
            density[level] = LightLeftBy((darkness * darkness * g + 1 - g) * darkness);
        }
        underBlack = LightLeftBy(g / (0.5 + g));
    }

    static uint8_t LightLeftBy(double ink) {
        return kWhite - std::lround(kWhite * std::clamp(ink, 0.0, 1.0));
    }
};

BlackCurve blackCurve(kStartUpBlackGeneration);

uint8_t BlackPlateLevel(Channels color) {
    return blackCurve.density[std::max({color.red, color.green, color.blue})];
}

// What is left of a channel's ink when the black plate has taken its share.
template <uint8_t Channels::*channel>
uint8_t ColorPlateLevel(Channels color) {
    const int density = BlackPlateLevel(color);
    // Density is 0 only for pure black, which cannot be divided by. If 100 is the strongest
    // channel, the start-up curve turns it into 100 * 255 / 198 = 128.
    return density == 0 ? blackCurve.underBlack : std::min(kWhite, color.*channel * kWhite / density);
}

template <uint8_t Channels::*channel>
uint32_t ColorOnPlate(uint32_t word) {
    const Channels color = Channels::OfWord(word);
    // A neutral colour goes to the black plate alone, where sepColorBlack passes it unchanged;
    // rows make no such exception.
    return Channels::Gray(color.IsNeutral() ? kWhite : ColorPlateLevel<channel>(color)).Word();
}

template <uint8_t (*levelOf)(Channels)>
void RowOnPlate(TargetRow target, SourceRow source) {
    for (size_t x = 0; x < source.size() / Channels::kRowBytes; ++x)
        target[x] = levelOf(Channels::InRow(source, x));
}

}  // namespace

void clrSetBlackGeneration(uint8_t amount) {
    blackCurve = BlackCurve(amount);
}

void clrInitBlackGeneration() {
    clrSetBlackGeneration(kStartUpBlackGeneration);
}

uint32_t sepColorNone(uint32_t color) {
    return color;
}

uint32_t sepColorFromBlue(uint32_t color) {
    return ColorOnPlate<&Channels::blue>(color);
}

uint32_t sepColorFromGreen(uint32_t color) {
    return ColorOnPlate<&Channels::green>(color);
}

uint32_t sepColorFromRed(uint32_t color) {
    return ColorOnPlate<&Channels::red>(color);
}

uint32_t sepColorBlack(uint32_t color) {
    const Channels channels = Channels::OfWord(color);
    return channels.IsNeutral() ? color : Channels::Gray(BlackPlateLevel(channels)).Word();
}

void sepRowsFromRed(TargetRow target, SourceRow source) {
    RowOnPlate<ColorPlateLevel<&Channels::red>>(target, source);
}

void sepRowsFromGreen(TargetRow target, SourceRow source) {
    RowOnPlate<ColorPlateLevel<&Channels::green>>(target, source);
}

void sepRowsFromBlue(TargetRow target, SourceRow source) {
    RowOnPlate<ColorPlateLevel<&Channels::blue>>(target, source);
}

void sepRowsBlack(TargetRow target, SourceRow source) {
    RowOnPlate<BlackPlateLevel>(target, source);
}

SeparationFunctions sepFunctionsOf(SeparationMode mode) {
    // Rows and single colours count the three colour plates from opposite ends of the pixel.
    static constexpr SeparationFunctions kByMode[] = {
        {sepColorNone, nullptr},                //
        {sepColorFromBlue, sepRowsFromRed},     //
        {sepColorFromGreen, sepRowsFromGreen},  //
        {sepColorFromRed, sepRowsFromBlue},     //
        {sepColorBlack, sepRowsBlack},
    };
    // The table must keep the order of the SeparationMode enumerators.
    return kByMode[static_cast<int>(mode)];
}
