// The level (gamma) map that lightens or darkens pictures while they are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>

using LevelMap = std::array<uint8_t, 256>;

// map[i] = 255 * (i / 255)^exponent, rounded; black and white stay.
LevelMap gkBuildLevelMap(double exponent);

// The factor of exponent 1, which switches the map off.
constexpr int32_t kNeutralLevelFactor = 16384;

// Sets the process-wide map to the exponent factor / 16384.
void gkSetLevelTable(int32_t factor);
bool gkLevelTableIsOn();

// Passes grey levels or colour channels through the process-wide map, if it is on.
void gkApplyLevelTable(std::span<uint8_t> levels);
