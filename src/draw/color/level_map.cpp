/*
 * Passes levels through a table that is built once, when the factor is set, and leaves them alone
 * while there is none.
 */
#include "draw/color/level_map.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kWhite = 255;

std::optional<LevelMap> activeMap;

// Single precision, which decides the levels that fall on a boundary.
float LogOfLevel(double level) {
    return static_cast<float>(std::log(level / kWhite));
}

}  // namespace

LevelMap gkBuildLevelMap(double exponent) {
    LevelMap map{};
    for (int level = 1; level < kWhite; ++level) {
        const double target = exponent * LogOfLevel(level);
        // Counts up to the first level whose upper edge lies beyond the target: exponent 2 takes
        // 128 to 64.25, so it stops at 64, whose edge is 64.5. Level 0 has no finite logarithm and
        // keeps its 0.
        int mapped = 0;
        while (mapped < kWhite && LogOfLevel(mapped + 0.5) <= target) ++mapped;
        map[level] = mapped;
    }
    map[kWhite] = kWhite;
    return map;
}

void gkSetLevelTable(int32_t factor) {
    activeMap.reset();
    if (factor != kNeutralLevelFactor)
        activeMap = gkBuildLevelMap(static_cast<double>(factor) / kNeutralLevelFactor);
}

bool gkLevelTableIsOn() {
    return activeMap.has_value();
}

void gkApplyLevelTable(std::span<uint8_t> levels) {
    if (!activeMap) return;
    for (uint8_t& level : levels) level = (*activeMap)[level];
}
