#include "platform/graphics/rop_kernels.h"

#include <array>
#include <utility>

#include "platform/graphics/pixel_rows.h"

namespace platform {
namespace {

// Splits the table on its first operand. With the table a constant, the compiler folds this down to
// the one to four instructions that the operation needs.
template <unsigned kTable, class... Rest>
constexpr uint32_t Evaluate(uint32_t first, Rest... rest) {
    constexpr unsigned kHalf = 1U << sizeof...(Rest);
    constexpr unsigned kWhenClear = kTable & ((1U << kHalf) - 1);
    constexpr unsigned kChange = kWhenClear ^ kTable >> kHalf;
    if constexpr (sizeof...(Rest) == 0) {
        return (0 - kWhenClear) ^ (first & (0 - kChange));
    } else {
        return Evaluate<kWhenClear>(rest...) ^ (first & Evaluate<kChange>(rest...));
    }
}

template <unsigned kTable>
void Kernel(uint32_t* __restrict destination, const uint32_t* source, const uint32_t* pattern, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = UsesPattern(kTable) ? pattern[i] : 0;
        const uint32_t s = UsesSource(kTable) ? source[i] : 0;
        destination[i] = Evaluate<kTable>(p, s, destination[i]) & kRgbBits;
    }
}

template <unsigned... kTables>
constexpr auto MakeKernels(std::integer_sequence<unsigned, kTables...>) {
    return std::array<RopKernel, sizeof...(kTables)>{Kernel<kTables>...};
}

}  // namespace

RopKernel KernelOf(uint8_t truthTable) {
    static constexpr auto kKernels = MakeKernels(std::make_integer_sequence<unsigned, 256>());
    return kKernels[truthTable];
}

}  // namespace platform
