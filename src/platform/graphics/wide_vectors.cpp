/*
 * Asks the processor once whether it has AVX2; builds for other architectures answer false.
 */
#include "platform/graphics/wide_vectors.h"

namespace platform {

bool HasWideVectors() {
#if defined(__x86_64__)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

}  // namespace platform
