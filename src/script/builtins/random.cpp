/*
 * Keeps one 32-bit state, which sysSeedRand replaces and each sysRand call steps forward.
 */
#include "script/builtins/random.h"

namespace {

constexpr uint32_t kMultiplier = 0x15A4E35;

uint32_t state = 1;

}  // namespace

int32_t sysRand() {
    state = state * kMultiplier + 1;
    return static_cast<int32_t>(state >> 16) & kSysRandMax;
}

void sysSeedRand(uint32_t seed) {
    state = seed;
}
