/*
 * Builds the two fixed screen palettes at compile time and searches a palette for the entry at the
 * least squared RGB distance. ScreenPalette hands out views of static arrays, so its spans stay
 * valid while the program runs.
 */
#include "platform/graphics/color.h"

#include <algorithm>
#include <array>
#include <limits>

namespace platform {
namespace {

constexpr auto kSixteenColors = [] {
    std::array<Color, 16> colors;
    for (int i = 0; i < 16; ++i) {
        const int level = i < 8 ? 128 : 255;
        colors[i] = Color(i & 4 ? level : 0, i & 2 ? level : 0, i & 1 ? level : 0);
    }
    return colors;
}();

constexpr auto k256Colors = [] {
    constexpr int kLevels = 6, kStep = 255 / (kLevels - 1);
    std::array<Color, 256> colors;
    auto next = colors.begin();
    for (int i = 0; i < kLevels * kLevels * kLevels; ++i) {
        *next++ = Color(i / kLevels / kLevels * kStep, i / kLevels % kLevels * kStep, i % kLevels * kStep);
    }
    std::ranges::copy(std::array{kLightGray, kGray, kHighlightColor}, next);
    // The twenty go to 256 - 20 = 236 onwards. Entries 219 to 235 keep the default black, and
    // NearestIndex never picks them, since index 0 wins that tie.
    std::ranges::copy(kStandardColors, colors.end() - kStandardColors.size());
    return colors;
}();

constexpr int Distance(Color a, Color b) {
    const int red = a.Red() - b.Red(), green = a.Green() - b.Green(), blue = a.Blue() - b.Blue();
    return red * red + green * green + blue * blue;
}

}  // namespace

std::span<const Color> ScreenPalette(int depth) {
    if (depth == 4) return kSixteenColors;
    if (depth == 8) return k256Colors;
    return {};
}

uint8_t NearestIndex(std::span<const Color> palette, Color color) {
    size_t nearest = 0;
    int least = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const int distance = Distance(palette[i], color);
        // White stands at 215, the cube's last entry, and again at 255; the second test moves the
        // choice on to 255.
        if (distance < least || (distance == least && palette[i] == kWhite)) {
            least = distance;
            nearest = i;
        }
    }
    return static_cast<uint8_t>(nearest);
}

}  // namespace platform
