// Loops over pixels are built twice: for any x86-64 processor, and for one with 256-bit integer
// vectors (AVX2). The second is taken when the processor has them, decided once. The C library and
// Qt pick their own loops by the processor in the same way, so a loop built only for the oldest
// processors would fall behind theirs by as much as the vectors of the processor are wide.
//
//     template <...> [[gnu::always_inline]] inline void Loop(...) { ... }   // the one body
//     void NarrowLoop(...) { Loop(...); }
//     PLATFORM_WIDE_VECTORS void WideLoop(...) { Loop(...); }
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#define PLATFORM_WIDE_VECTORS [[gnu::target("avx2")]]
#else
#define PLATFORM_WIDE_VECTORS
#endif

namespace platform {

bool HasWideVectors();

template <class Function>
Function ForThisProcessor(Function narrow, Function wide) {
    return HasWideVectors() ? wide : narrow;
}

// Eight or four words handled as one value, in the widest registers that the loop is built for.
typedef uint32_t EightWords __attribute__((vector_size(8 * sizeof(uint32_t))));
typedef uint32_t FourWords __attribute__((vector_size(4 * sizeof(uint32_t))));

template <class Vector>
[[gnu::always_inline]] inline void LoadWords(Vector& words, const uint32_t* from) {
    std::memcpy(&words, from, sizeof words);
}

template <class Vector>
[[gnu::always_inline]] inline void StoreWords(uint32_t* to, const Vector& words) {
    std::memcpy(to, &words, sizeof words);
}

}  // namespace platform
