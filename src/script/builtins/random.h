// The program's one random generator. Rnd draws from it, and so do the transitions.
#pragma once

#include <cstdint>

constexpr int32_t kSysRandMax = 0x7FFF;

// 0 to kSysRandMax.
int32_t sysRand();

// The seed is 1 when the program starts.
void sysSeedRand(uint32_t seed);
