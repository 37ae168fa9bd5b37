/*
 * Draws each picture by asking a shape function about the centre of every pixel in a square
 * bitmap, so one formula serves all sizes. fontPictogram picks the formula and the size from the
 * code and the style, and Drawn does the sampling.
 */
#include "raster/text/pictograms.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kFirstPictogram = 0x8000;

// Whether there is ink at a place; both coordinates run from -1 to 1 across the picture.
using Figure = bool (*)(double x, double y);

// A triangle with its tip at 0.5 and a half width of 0.9 at its base, -0.5. The table turns it by
// swapping and negating coordinates; y grows downwards, so passing -y points it up.
bool Arrowhead(double along, double across) {
    return along > -0.5 && std::abs(across) < 0.45 - along * 0.9;
}

bool Frame(double x, double y) {
    const double out = std::max(std::abs(x), std::abs(y));
    return out > 0.68 && out < 0.85;
}

bool Tick(double x, double y) {
    return x > -0.55 && x < 0.55 && std::abs(y - (0.35 - std::abs(x + 0.15))) < 0.2;
}

// The position in this table is the code less kFirstPictogram, so reordering entries changes what
// existing codes draw.
constexpr Figure kPictograms[] = {
    [](double x, double y) { return Arrowhead(-y, x); },
    [](double x, double y) { return Arrowhead(y, x); },
    [](double x, double y) { return Arrowhead(-x, y); },
    Arrowhead,
    Tick,
    Frame,
    [](double x, double y) { return Frame(x, y) || Tick(x, y); },
    [](double x, double y) { return std::hypot(x, y) < 0.5; },
    [](double x, double y) { return std::abs(x) + std::abs(y) < 0.7; },
};

bool Ring(double x, double y) {
    return std::hypot(x, y) > 0.6 && std::hypot(x, y) < 1;
}

MonoImage Drawn(Figure figure, int32_t size) {
    MonoImage image({size, size});
    // Gives pixel centres: at size 5, pixel 0 is at -0.8 and pixel 2 at 0.
    const auto place = [size](int32_t pixel) { return (2.0 * pixel + 1) / size - 1; };
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) image.SetSpan(y, {x, x}, figure(place(x), place(y)));
    }
    return image;
}

}  // namespace

std::optional<MonoImage> fontPictogram(KernelCode code, DotTextStyle style) {
    constexpr int32_t kSmallestRing = 5;
    if (code == kDegreeSign) return Drawn(Ring, kSmallestRing + static_cast<int32_t>(style.SizeClass()));
    // A code below the first wraps round to a huge number, so the one comparison below rejects
    // both sides.
    const uint32_t number = code.value - kFirstPictogram;
    if (number >= std::size(kPictograms)) return std::nullopt;
    return Drawn(kPictograms[number], style.Height());
}
