#include "platform/graphics/rop_kernels.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/graphics/pixel_rows.h"
#include "platform/graphics/wide_vectors.h"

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
[[gnu::always_inline]] inline void Combine(uint32_t* __restrict destination, const uint32_t* source,
                                           const uint32_t* pattern, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = UsesPattern(kTable) ? pattern[i] : 0;
        const uint32_t s = UsesSource(kTable) ? source[i] : 0;
        destination[i] = Evaluate<kTable>(p, s, destination[i]) & kRgbBits;
    }
}

template <unsigned kTable>
void NarrowKernel(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, size_t count) {
    Combine<kTable>(destination, source, pattern, count);
}

template <unsigned kTable>
PLATFORM_WIDE_VECTORS void WideKernel(uint32_t* destination, const uint32_t* source, const uint32_t* pattern,
                                      size_t count) {
    Combine<kTable>(destination, source, pattern, count);
}

template <unsigned... kTables>
constexpr auto MakeKernels(std::integer_sequence<unsigned, kTables...>, bool wide) {
    return std::array<RopKernel, sizeof...(kTables)>{(wide ? WideKernel<kTables> : NarrowKernel<kTables>)...};
}

// The words from the first to the last by stores that may overlap, each as wide as the words allow.
[[gnu::always_inline]] inline void Fill(uint32_t* words, size_t count, uint32_t value) {
    constexpr size_t kWide = sizeof(EightWords) / sizeof value, kNarrow = sizeof(FourWords) / sizeof value;
    if (count >= kWide) {
        const EightWords wide = EightWords{} + value;
        uint32_t* const last = words + count - kWide;
        StoreWords(words, wide);
        // The stores in between start on boundaries of their own width, so that none spans two lines
        // of the cache.
        const size_t misalignment = reinterpret_cast<uintptr_t>(words) / sizeof value % kWide;
        uint32_t* at = words + (kWide - misalignment);
        for (; at + 3 * kWide < last; at += 4 * kWide) {
            StoreWords(at, wide);
            StoreWords(at + kWide, wide);
            StoreWords(at + 2 * kWide, wide);
            StoreWords(at + 3 * kWide, wide);
        }
        for (; at < last; at += kWide) StoreWords(at, wide);
        StoreWords(last, wide);
    } else if (count >= kNarrow) {
        const FourWords narrow = FourWords{} + value;
        StoreWords(words, narrow);
        StoreWords(words + count - kNarrow, narrow);
    } else if (count != 0) {
        words[0] = value;
        words[count / 2] = value;
        words[count - 1] = value;
    }
}

void NarrowFill(uint32_t* words, size_t count, uint32_t value) {
    Fill(words, count, value);
}

PLATFORM_WIDE_VECTORS void WideFill(uint32_t* words, size_t count, uint32_t value) {
    Fill(words, count, value);
}

[[gnu::always_inline]] inline void FillWithin(std::span<const PixelRun> runs, const Rect& limit,
                                              uint32_t* rows, size_t wordsPerRow, uint32_t value) {
    // The limit is copied, for a store of a pixel might change it as far as the compiler can tell.
    const Rect within = limit;
    for (const PixelRun& run : runs) {
        const int32_t left = std::max(run.x1, within.left);
        const int32_t right = std::min(run.x2, within.right - 1) + 1;
        if (left >= right || run.y < within.top || run.y >= within.bottom) continue;
        Fill(rows + static_cast<size_t>(run.y) * wordsPerRow + left, right - left, value);
    }
}

void NarrowFillWithin(std::span<const PixelRun> runs, const Rect& limit, uint32_t* rows, size_t wordsPerRow,
                      uint32_t value) {
    FillWithin(runs, limit, rows, wordsPerRow, value);
}

PLATFORM_WIDE_VECTORS void WideFillWithin(std::span<const PixelRun> runs, const Rect& limit, uint32_t* rows,
                                          size_t wordsPerRow, uint32_t value) {
    FillWithin(runs, limit, rows, wordsPerRow, value);
}

}  // namespace

RopKernel KernelOf(uint8_t truthTable) {
    static constexpr auto kNarrow = MakeKernels(std::make_integer_sequence<unsigned, 256>(), false);
    static constexpr auto kWide = MakeKernels(std::make_integer_sequence<unsigned, 256>(), true);
    static const auto* const kernels = ForThisProcessor(&kNarrow, &kWide);
    return (*kernels)[truthTable];
}

WordFill WordFiller() {
    static const WordFill fill = ForThisProcessor(NarrowFill, WideFill);
    return fill;
}

RunFill RunFiller() {
    static const RunFill fill = ForThisProcessor(NarrowFillWithin, WideFillWithin);
    return fill;
}

}  // namespace platform
