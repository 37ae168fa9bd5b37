/*
 * Computes the colour of a single spot in each scene, from the spot alone, so pixels and frames
 * can be painted in any order. Most shapes are described by a depth, positive inside and negative
 * outside, which Over turns into a blended edge. Scenes are built from back to front, each step
 * taking the colour so far as its ground. FindScene gives the function for a name; the four
 * landscapes there differ only in how they derive the light from the time.
 */
#include "sample_title/art/scenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sample_art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

constexpr Rgb kNavy{27, 42, 65}, kTeal{38, 132, 140}, kCoral{217, 88, 59}, kGold{233, 180, 76};
constexpr Rgb kCream{255, 244, 220}, kWhite{255, 255, 255}, kHairline{221, 215, 203};
constexpr Rgb kKeyColor{255, 0, 255};

Rgb Mix(Rgb from, Rgb to, double share) {
    // Callers count on this clamp and pass shares below 0 or above 1.
    share = std::clamp(share, 0.0, 1.0);
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share)};
}

// Lays a shape over `ground`; `depth` is how far inside the shape the spot lies.
Rgb Over(Rgb ground, Rgb shape, double depth, const Spot& spot) {
    // On the edge itself the shares are equal. Half a pixel further in the shape covers fully, and
    // half a pixel out not at all.
    return Mix(ground, shape, 0.5 + depth / spot.pixel);
}

// `light` runs from 0 at night to 1 in the morning.
Rgb Haze(double light) {
    return Mix({74, 92, 130}, {250, 190, 130}, light);
}

Rgb Sky(const Spot& spot, double light) {
    constexpr double kHorizon = 0.62, kSunRadius = 0.085, kGlowRadius = 0.22;
    const Rgb zenith = Mix({14, 22, 40}, {30, 66, 104}, light);
    // Below the horizon the share passes 1 and the sky stays plain haze.
    const Rgb sky = Mix(zenith, Haze(light), std::pow(spot.y / kHorizon, 2));
    // The sun climbs from 0.85 to 0.43. At night its top, at 0.765, lies below even the farthest
    // ridge, so the mountains hide it.
    const double fromSun = std::hypot(spot.x - 0.78 * spot.width, spot.y - std::lerp(0.85, 0.43, light));
    const Rgb glowing = Mix(sky, {255, 206, 140}, 0.8 * light * std::exp(-fromSun / kGlowRadius));
    return Over(glowing, kCream, kSunRadius - fromSun, spot);
}

// The y of a mountain ridge: sharp-crested waves, each finer and lower than the one before.
double Ridge(int ridge, double x) {
    constexpr int kWaves = 5;
    // As y grows downwards, the waves only lower the ridge; the zeros of the sine become its sharp
    // peaks. Later ridges start lower in the picture.
    double y = 0.47 + 0.105 * ridge, height = 0.105, frequency = 2.1;
    for (int wave = 0; wave < kWaves; ++wave, height *= 0.4, frequency *= 2.27)
        y += height * std::abs(std::sin(frequency * x + 2.4 * ridge + 1.7 * wave * (ridge + 1) + 1.2));
    return y - 0.04;
}

Rgb Mountains(const Spot& spot, double light) {
    constexpr int kRidges = 5;
    Rgb color = Sky(spot, light);
    // From the farthest ridge to the nearest, each covering what lies behind it.
    for (int ridge = 0; ridge < kRidges; ++ridge) {
        const double depth = spot.y - Ridge(ridge, spot.x);
        const double nearness = (ridge + 1.0) / kRidges;
        const Rgb far = Mix({52, 68, 104}, {206, 122, 108}, light);
        // The share of the near colour runs from about 0.05 for the farthest ridge to exactly 1
        // for the nearest.
        const Rgb rock = Mix(far, Mix({12, 19, 34}, kNavy, light), std::pow(nearness, 1.1) * 1.15 - 0.15);
        // Haze thickens down the slope, less so on nearer ridges and not at all on the nearest,
        // where 1 - nearness is 0.
        color = Over(color, Mix(rock, Haze(light), 1.3 * depth * (1 - nearness)), depth, spot);
    }
    return color;
}

// Overlapping circles, which join up when the picture is repeated.
Rgb Tile(const Spot& spot) {
    constexpr double kRadius = 0.5, kStroke = 0.035;
    // Folds the four quadrants into one, so that a single distance serves the quarter circles
    // around all four corners. The tile is taken to be square.
    const double x = std::abs(spot.x - 0.5), y = std::abs(spot.y - 0.5);
    const double offLine =
        std::min(std::abs(std::hypot(x, y) - kRadius), std::abs(std::hypot(x - 0.5, y - 0.5) - kRadius));
    return Over(kTeal, kCream, kStroke - offLine, spot);
}

// Its edge is hard, since only the exact key colour turns transparent.
Rgb Balloon(const Spot& spot) {
    constexpr double kRadius = 0.36, kCenter = 0.38, kMouth = 0.83, kBasket = 0.9, kNeck = 0.065;
    constexpr int kGores = 7;
    const double x = spot.x - spot.width / 2;
    if (spot.y > kBasket) return std::abs(x) < kNeck && spot.y < 0.98 ? Rgb{150, 100, 60} : kKeyColor;
    // Two cords, about a pixel wide, between mouth and basket.
    if (spot.y > kMouth) return std::abs(std::abs(x) - 0.8 * kNeck) < spot.pixel / 2 ? kGold : kKeyColor;

    // 0 at the widest point and 1 at the mouth; negative in the dome above.
    const double below = (spot.y - kCenter) / (kMouth - kCenter);
    // Both branches give kRadius at the widest point, so the outline has no step there. The max
    // keeps the root valid above the top.
    const double half = below < 0
                            ? std::sqrt(std::max(0.0, kRadius * kRadius - std::pow(spot.y - kCenter, 2)))
                            : std::lerp(kRadius, kNeck, 1 - std::cos(below * kTurn / 4));
    // Also leaves when `half` is 0, so the divisions and the arcsine below get a ratio strictly
    // between -1 and 1.
    if (std::abs(x) >= half) return kKeyColor;
    // The arcsine is the angle around the balloon, which makes the stripes narrower towards the
    // sides.
    const double gore = std::cos(std::asin(x / half) * kGores);
    // The factor turns the cosine into roughly a length, as Over expects.
    const Rgb cloth = Over(kCream, kCoral, gore * half / kGores, spot);
    return Mix(cloth, kNavy, 0.3 * std::pow(std::hypot(x / half + 0.4, spot.y - 0.25) / 1.4, 3));
}

Rgb Orbit(const Spot& spot) {
    struct Planet {
        double orbit, radius, rounds, phase;
        Rgb color;
    };
    // Whole numbers of rounds bring each planet back to its start at time 1, so the film loops.
    constexpr Planet kPlanets[] = {{0.26, 0.045, 2, 0.3, kCoral}, {0.42, 0.06, 1, 0, kTeal}};
    const double x = spot.x - 0.5, y = spot.y - 0.5;
    Rgb color = Over(kWhite, kGold, 0.13 - std::hypot(x, y), spot);
    for (const Planet& planet : kPlanets) {
        const double angle = kTurn * (planet.phase + planet.rounds * spot.time);
        const double fromPlanet =
            std::hypot(x - planet.orbit * std::cos(angle), y - planet.orbit * std::sin(angle));
        // The orbit goes down before its planet, which then covers the line.
        color = Over(color, kHairline, spot.pixel / 2 - std::abs(std::hypot(x, y) - planet.orbit), spot);
        color = Over(color, planet.color, planet.radius - fromPlanet, spot);
    }
    return color;
}

constexpr std::pair<std::string_view, Scene> kScenes[] = {
    {"night", [](const Spot& spot) { return Mountains(spot, 0); }},
    {"morning", [](const Spot& spot) { return Mountains(spot, 1); }},
    {"sunrise", [](const Spot& spot) { return Mountains(spot, spot.time); }},
    {"sunset", [](const Spot& spot) { return Mountains(spot, 1 - spot.time); }},
    {"tile", Tile},
    {"balloon", Balloon},
    {"orbit", Orbit},
};

}  // namespace

Scene FindScene(std::string_view name) {
    for (const auto& [sceneName, scene] : kScenes)
        if (sceneName == name) return scene;
    return nullptr;
}

}  // namespace sample_art
