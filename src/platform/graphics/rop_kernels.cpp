#include "platform/graphics/rop_kernels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/graphics/pixel_rows.h"
#include "platform/graphics/raster_op.h"
#include "platform/graphics/wide_vectors.h"

namespace platform {
namespace {

// Vectors are passed and returned here only between functions that are inlined into one loop, so the
// convention for passing them between functions built for different processors never applies.
#pragma GCC diagnostic ignored "-Wpsabi"

// Splits the table on its first operand. With the table a constant, the compiler folds this down to
// the one to four instructions that the operation needs. The operands are words or vectors of words.
template <unsigned kTable, class Word, class... Rest>
[[gnu::always_inline]] constexpr Word Evaluate(const Word& first, const Rest&... rest) {
    constexpr unsigned kHalf = 1U << sizeof...(Rest);
    constexpr unsigned kWhenClear = kTable & ((1U << kHalf) - 1);
    constexpr unsigned kChange = kWhenClear ^ kTable >> kHalf;
    if constexpr (sizeof...(Rest) == 0) {
        return (0U - kWhenClear) ^ (first & (0U - kChange));
    } else {
        return Evaluate<kWhenClear>(rest...) ^ (first & Evaluate<kChange>(rest...));
    }
}

constexpr bool UsesDestination(uint8_t table) {
    return ((table >> 1 ^ table) & 0x55) != 0;
}

// The operation on one pixel, or on eight at `destination`, the pattern's and the source's words
// given. An operand that the table ignores is not read.
template <unsigned kTable>
[[gnu::always_inline]] inline void CombineOne(uint32_t* destination, uint32_t source,
                                              const uint32_t* pattern) {
    const uint32_t p = UsesPattern(kTable) ? *pattern : 0;
    const uint32_t d = UsesDestination(kTable) ? *destination : 0;
    *destination = Evaluate<kTable>(p, source, d) & kRgbBits;
}

// An operation that gives 0 wherever the source is 0 keeps the top byte of a source whose top byte is
// clear, so that it need not be cleared again.
constexpr bool ZeroWhereSourceIs(uint8_t table) {
    return (table & 0x33) == 0;
}

template <unsigned kTable, bool kSourceTopClear = false>
[[gnu::always_inline]] inline void CombineEight(uint32_t* destination, const EightWords& source,
                                                const uint32_t* pattern) {
    EightWords p{}, d{};
    if constexpr (UsesPattern(kTable)) LoadWords(p, pattern);
    if constexpr (UsesDestination(kTable)) LoadWords(d, destination);
    if constexpr (kSourceTopClear && ZeroWhereSourceIs(kTable)) {
        StoreWords(destination, Evaluate<kTable>(p, source, d));
    } else {
        StoreWords(destination, Evaluate<kTable>(p, source, d) & kRgbBits);
    }
}

// Groups of eight pixels, eight to a turn of the loop so that the loop itself costs little beside them.
constexpr ptrdiff_t kGroup = sizeof(EightWords) / sizeof(uint32_t);
constexpr ptrdiff_t kTurn = 8 * kGroup;

// Keeps the compiler from building vector forms of a loop over the few pixels after the last group,
// which would cost more code than they save time.
[[gnu::always_inline]] inline void KeepScalar() {
    asm("");
}

template <unsigned kTable, bool kWide>
[[gnu::always_inline]] inline void CombineWords(uint32_t* __restrict destination, const uint32_t* source,
                                                const uint32_t* pattern, size_t count) {
    // An operand that the table ignores stays where it is, which may be nowhere.
    const auto forward = [&](ptrdiff_t pixels) {
        destination += pixels;
        if constexpr (UsesSource(kTable)) source += pixels;
        if constexpr (UsesPattern(kTable)) pattern += pixels;
    };
    const auto eight = [&](ptrdiff_t group) {
        EightWords s{};
        if constexpr (UsesSource(kTable)) LoadWords(s, source + group);
        CombineEight<kTable>(destination + group, s, pattern + (UsesPattern(kTable) ? group : 0));
    };
    uint32_t* const end = destination + count;
    // The whole turns first, counted up to zero from behind their end, so that the loop tests one counter.
    // Without wide vectors each group is two halves already, and the loop costs little beside them.
    const ptrdiff_t turns = kWide ? static_cast<ptrdiff_t>(count) / kTurn * kTurn : 0;
    forward(turns);
    for (ptrdiff_t at = -turns; at != 0; at += kTurn) {
#pragma GCC unroll 8
        for (ptrdiff_t group = 0; group < kTurn; group += kGroup) eight(at + group);
    }
    for (; end - destination >= kGroup; forward(kGroup)) eight(0);
    while (destination != end) {
        if constexpr (kWide) KeepScalar();
        CombineOne<kTable>(destination, UsesSource(kTable) ? *source : 0, pattern);
        forward(1);
    }
}

// A mask's pixels are its bits, the leftmost in a byte's high bit. Four bytes loaded as one little-endian
// word and copied into every lane are spread into four groups of eight words, one bit to each: group
// `kByte` takes that byte. A lane is moved so that its bit lands in the sign, where it chooses between the
// two values at once.
constexpr uint32_t ShiftToSign(unsigned byte, unsigned lane) {
    return 24 - 8 * byte + lane;
}
template <unsigned kByte>
constexpr EightWords kShiftToSign{ShiftToSign(kByte, 0), ShiftToSign(kByte, 1), ShiftToSign(kByte, 2),
                                  ShiftToSign(kByte, 3), ShiftToSign(kByte, 4), ShiftToSign(kByte, 5),
                                  ShiftToSign(kByte, 6), ShiftToSign(kByte, 7)};

typedef int32_t EightSignedWords __attribute__((vector_size(sizeof(EightWords))));

template <unsigned kTable, unsigned kByte>
[[gnu::always_inline]] inline void CombineSpread(uint32_t* destination, const EightWords& lanes,
                                                 const EightWords& zero, const EightWords& one,
                                                 const uint32_t* pattern) {
    CombineEight<kTable, true>(
        destination, reinterpret_cast<EightSignedWords>(lanes << kShiftToSign<kByte>) < 0 ? one : zero,
        pattern);
}

// The 32 pixels of the four bytes at `bits`.
template <unsigned kTable>
[[gnu::always_inline]] inline void CombineQuarter(uint32_t* destination, const uint8_t* bits,
                                                  const EightWords& zero, const EightWords& one,
                                                  const uint32_t* pattern) {
    const auto group = [&](ptrdiff_t index) { return pattern + (UsesPattern(kTable) ? index * kGroup : 0); };
    uint32_t word;
    std::memcpy(&word, bits, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
    const EightWords lanes = EightWords{} + word;
    CombineSpread<kTable, 0>(destination, lanes, zero, one, group(0));
    CombineSpread<kTable, 1>(destination + kGroup, lanes, zero, one, group(1));
    CombineSpread<kTable, 2>(destination + 2 * kGroup, lanes, zero, one, group(2));
    CombineSpread<kTable, 3>(destination + 3 * kGroup, lanes, zero, one, group(3));
}

template <unsigned kTable>
[[gnu::always_inline]] inline void CombineBits(uint32_t* __restrict destination, BitRun source,
                                               const uint32_t* pattern, size_t count) {
    // Four bytes of the mask, 32 pixels, are spread from one load; a turn of the loop takes two such.
    constexpr ptrdiff_t kQuarter = 8 * sizeof(uint32_t);
    static_assert(kTurn == 2 * kQuarter);
    const uint8_t* bits = source.row + source.x / 8;
    size_t bit = source.x % 8;
    uint32_t* const end = destination + count;
    const auto forward = [&](ptrdiff_t pixels) {
        destination += pixels;
        if constexpr (UsesPattern(kTable)) pattern += pixels;
    };
    const auto single = [&] {
        KeepScalar();
        CombineOne<kTable>(destination, (*bits >> (7 - bit) & 1) != 0 ? source.one : source.zero, pattern);
        forward(1);
        bits += ++bit / 8;
        bit %= 8;
    };
    while (bit != 0 && destination != end) single();
    // The values are colours or palette indexes, whose top byte is clear; it is cleared here all the
    // same, so that no caller has to promise it.
    const EightWords zero = EightWords{} + (source.zero & kRgbBits),
                     one = EightWords{} + (source.one & kRgbBits);
    // The pattern's pixels at an offset, where the table reads them.
    const auto group = [](ptrdiff_t at) { return UsesPattern(kTable) ? at : 0; };
    const ptrdiff_t turns = (end - destination) / kTurn * kTurn;
    forward(turns);
    for (ptrdiff_t at = -turns; at != 0; at += kTurn, bits += kTurn / 8) {
        CombineQuarter<kTable>(destination + at, bits, zero, one, pattern + group(at));
        CombineQuarter<kTable>(destination + at + kQuarter, bits + kQuarter / 8, zero, one,
                               pattern + group(at + kQuarter));
    }
    for (; end - destination >= kGroup; forward(kGroup), ++bits) {
        CombineSpread<kTable, 0>(destination, EightWords{} + *bits, zero, one, pattern);
    }
    while (destination != end) single();
}

template <unsigned kTable>
void NarrowKernel(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, size_t count) {
    CombineWords<kTable, false>(destination, source, pattern, count);
}

template <unsigned kTable>
PLATFORM_WIDE_VECTORS void WideKernel(uint32_t* destination, const uint32_t* source, const uint32_t* pattern,
                                      size_t count) {
    CombineWords<kTable, true>(destination, source, pattern, count);
}

// For each byte of a mask, its eight pixels as words of all zeros or all ones.
constexpr auto kSpreadBits = [] {
    std::array<std::array<uint32_t, 8>, 256> words{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        for (unsigned x = 0; x < 8; ++x) words[byte][x] = (byte >> (7 - x) & 1) != 0 ? UINT32_MAX : 0;
    }
    return words;
}();

// Without shifts by lane, a mask's bits are spread into words through the table, whole bytes eight
// pixels at a time, the bits before and after them one by one.
void NarrowSpreadBits(uint32_t* __restrict words, const BitRun& source, size_t count) {
    const uint32_t zero = source.zero, difference = source.zero ^ source.one;
    const uint8_t* row = source.row;
    size_t x = source.x;
    const size_t end = x + count;
    const auto single = [&] { *words++ = zero ^ (difference & kSpreadBits[row[x / 8]][x % 8]); };
    for (; x < end && x % kGroup != 0; ++x) single();
    const EightWords zeros = EightWords{} + zero, differences = EightWords{} + difference;
    for (; x + kGroup <= end; x += kGroup, words += kGroup) {
        EightWords spread;
        LoadWords(spread, kSpreadBits[row[x / 8]].data());
        StoreWords(words, zeros ^ (differences & spread));
    }
    for (; x < end; ++x) single();
}

// Without wide vectors, a mask's bits are spread into words a piece at a time, which are then combined
// as any source's words are: one loop for all tables, and the table's own loop.
template <unsigned kTable>
void NarrowBitsKernel(uint32_t* destination, const BitRun& source, const uint32_t* pattern, size_t count) {
    if constexpr (kTable == TruthTable(RasterOp::SrcCopy))
        return NarrowSpreadBits(destination, source, count);
    constexpr size_t kPiece = 256;
    std::array<uint32_t, kPiece> words;
    BitRun piece = source;
    for (size_t done = 0; done < count; done += kPiece, piece.x += kPiece) {
        const size_t length = std::min(kPiece, count - done);
        NarrowSpreadBits(words.data(), piece, length);
        NarrowKernel<kTable>(destination + done, words.data(), UsesPattern(kTable) ? pattern + done : pattern,
                             length);
    }
}

template <unsigned kTable>
PLATFORM_WIDE_VECTORS void WideBitsKernel(uint32_t* destination, const BitRun& source,
                                          const uint32_t* pattern, size_t count) {
    CombineBits<kTable>(destination, source, pattern, count);
}

template <unsigned... kTables>
constexpr auto MakeKernels(std::integer_sequence<unsigned, kTables...>, bool wide) {
    return std::array<RopKernel, sizeof...(kTables)>{(wide ? WideKernel<kTables> : NarrowKernel<kTables>)...};
}

template <unsigned... kTables>
constexpr auto MakeBitsKernels(std::integer_sequence<unsigned, kTables...>, bool wide) {
    return std::array<BitsKernel, sizeof...(kTables)>{
        (wide ? WideBitsKernel<kTables> : NarrowBitsKernel<kTables>)...};
}

// The words from the first to the last by stores that may overlap, each as wide as the words allow,
// those in between of `Vector`'s width, 32 words a turn.
template <class Vector = EightWords>
[[gnu::always_inline]] inline void Fill(uint32_t* words, size_t count, uint32_t value) {
    constexpr size_t kWide = sizeof(Vector) / sizeof value, kNarrow = sizeof(FourWords) / sizeof value;
    constexpr size_t kStores = 32 / kWide;
    if (count >= kWide) {
        const Vector wide = Vector{} + value;
        uint32_t* const last = words + count - kWide;
        StoreWords(words, wide);
        // The stores in between start on boundaries of their own width, so that none spans two lines
        // of the cache.
        const size_t misalignment = reinterpret_cast<uintptr_t>(words) / sizeof value % kWide;
        uint32_t* at = words + (kWide - misalignment);
        for (; at + (kStores - 1) * kWide < last; at += kStores * kWide) {
#pragma GCC unroll 8
            for (size_t store = 0; store < kStores; ++store) StoreWords(at + store * kWide, wide);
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

// Sets a run of pixels by stores that may overlap. Most runs of a fill are short and of lengths that
// change from one run to the next, so that a branch by length is guessed wrong often: a run of up to 64
// pixels is a fixed number of stores for each of a few classes of length, whatever its length within the
// class, and only longer ones go through the aligned loop of `Fill`, whose stores are `Loop`'s width.
// (A masked store for the short ones was tried and ran slower; so were eight stores for any run of nine
// to 64 pixels, which the compiler built as a loop.)
template <class Loop>
[[gnu::always_inline]] inline void FillRun(uint32_t* words, ptrdiff_t count, uint32_t value,
                                           const EightWords& wide, const FourWords& narrow) {
    constexpr ptrdiff_t kWide = sizeof(EightWords) / sizeof value, kNarrow = sizeof(FourWords) / sizeof value;
    // The test for runs over 32 pixels comes first and splits them into the loop and eight stores:
    // shorter runs pay that one test for both, longer ones two.
    if (count > 4 * kWide) {
        if (count > 8 * kWide) return Fill<Loop>(words, count, value);
        // Four stores from the front, [0, 32), and four from the back, [count - 32, count), meet and
        // overlap, for count - 32 <= 32; the last of them starts at end = count - 8:
        //
        //     0               32
        //     |---+---+---+---|
        //             |---+---+---+---|
        //             count - 32      count
        uint32_t* const end = words + count - kWide;
        StoreWords(words, wide);
        StoreWords(words + kWide, wide);
        StoreWords(words + 2 * kWide, wide);
        StoreWords(words + 3 * kWide, wide);
        StoreWords(end - 3 * kWide, wide);
        StoreWords(end - 2 * kWide, wide);
        StoreWords(end - kWide, wide);
        StoreWords(end, wide);
    } else if (count > kWide) {
        // [0, 8) and [last, count) meet from nine pixels to sixteen; [step, step + 8) and
        // [last - step, count - step) fill the gap up to 32.
        const ptrdiff_t last = count - kWide, step = std::min(kWide, last);
        StoreWords(words, wide);
        StoreWords(words + step, wide);
        StoreWords(words + last - step, wide);
        StoreWords(words + last, wide);
    } else if (count >= kNarrow) {
        StoreWords(words, narrow);
        StoreWords(words + count - kNarrow, narrow);
    } else {
        words[0] = value;
        words[count / 2] = value;
        words[count - 1] = value;
    }
}

template <class Loop>
[[gnu::always_inline]] inline void FillWithin(std::span<const PixelRun> runs, const Rect& limit,
                                              uint32_t* rows, size_t wordsPerRow, uint32_t value) {
    // The limit is copied, for a store of a pixel might change it as far as the compiler can tell.
    const Rect within = limit;
    if (within.Empty()) return;
    const uint32_t height = static_cast<uint32_t>(within.bottom) - static_cast<uint32_t>(within.top);
    // A row is found from its distance below the limit's first row, which the row test works out anyway.
    // The first row's address is kept whole in a register, where the compiler would rather add its two
    // parts again for each row.
    uint32_t* first = rows + static_cast<size_t>(within.top) * wordsPerRow;
    asm("" : "+r"(first));
    const EightWords wide = EightWords{} + value;
    const FourWords narrow = FourWords{} + value;
    for (const PixelRun& run : runs) {
        // In 64 bits, so that no sign is extended twice.
        const int64_t left = std::max<int64_t>(run.x1, within.left);
        const int64_t right = std::min<int64_t>(run.x2, within.right - int64_t{1}) + 1;
        // Rows above the limit wrap round to beyond its height, so one test each way takes both.
        const uint32_t below = static_cast<uint32_t>(run.y) - static_cast<uint32_t>(within.top);
        if ((left >= right) | (below >= height)) continue;
        FillRun<Loop>(first + size_t{below} * wordsPerRow + left, right - left, value, wide, narrow);
    }
}

// Without wide vectors a store of eight words is two of four, and the loop of a long run stores four
// words at a time: a value of eight would be kept in memory there and loaded again for every store.
void NarrowFillWithin(std::span<const PixelRun> runs, const Rect& limit, uint32_t* rows, size_t wordsPerRow,
                      uint32_t value) {
    FillWithin<FourWords>(runs, limit, rows, wordsPerRow, value);
}

PLATFORM_WIDE_VECTORS void WideFillWithin(std::span<const PixelRun> runs, const Rect& limit, uint32_t* rows,
                                          size_t wordsPerRow, uint32_t value) {
    FillWithin<EightWords>(runs, limit, rows, wordsPerRow, value);
}

}  // namespace

RopKernel KernelOf(uint8_t truthTable) {
    static constexpr auto kNarrow = MakeKernels(std::make_integer_sequence<unsigned, 256>(), false);
    static constexpr auto kWide = MakeKernels(std::make_integer_sequence<unsigned, 256>(), true);
    static const auto* const kernels = ForThisProcessor(&kNarrow, &kWide);
    return (*kernels)[truthTable];
}

BitsKernel BitsKernelOf(uint8_t truthTable) {
    static constexpr auto kNarrow = MakeBitsKernels(std::make_integer_sequence<unsigned, 256>(), false);
    static constexpr auto kWide = MakeBitsKernels(std::make_integer_sequence<unsigned, 256>(), true);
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
