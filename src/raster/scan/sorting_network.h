// Sorts up to 16 values by a fixed sequence of compare-exchanges (Batcher's odd-even merge sort).
// The exchanges of one stage do not wait for each other. Each is a minimum and a maximum, of which GCC
// makes many a branch on whether the two are in order already; the crossings of a row mostly come in
// the order of the row before, so those branches are well predicted, and measured faster there than
// exchanges without a branch, which values in no particular order would want. For n values it takes
// the exchanges of the network for the least power of two not below n whose both places lie below n:
// the places from n on would hold only values greater than all others, which no exchange would move.
// Up to 8 values, that is as few exchanges as any network needs.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace sorting_network {

constexpr size_t kMostValues = 16;

struct Exchange {
    uint8_t lower, upper;
};

struct Network {
    std::array<Exchange, 63> exchanges{};
    size_t size = 0;
};

// The network for kValues values, a power of two.
template <size_t kValues>
constexpr Network kNetwork = [] {
    Network network;
    for (size_t p = 1; p < kValues; p *= 2) {
        for (size_t k = p; k >= 1; k /= 2) {
            for (size_t j = k % p; j + k < kValues; j += 2 * k) {
                for (size_t i = 0; i < k && i + j + k < kValues; ++i) {
                    if ((i + j) / (2 * p) != (i + j + k) / (2 * p)) continue;
                    network.exchanges[network.size++] = {static_cast<uint8_t>(i + j),
                                                         static_cast<uint8_t>(i + j + k)};
                }
            }
        }
    }
    return network;
}();

template <size_t kCount>
constexpr auto kExchangesBelow = [] {
    constexpr const Network& kWhole = kNetwork<std::bit_ceil(kCount)>;
    constexpr auto kInWhole = std::span(kWhole.exchanges).first(kWhole.size);
    constexpr size_t kUsed = std::ranges::count_if(kInWhole, [](Exchange e) { return e.upper < kCount; });
    std::array<Exchange, kUsed> exchanges{};
    std::ranges::copy_if(kInWhole, exchanges.begin(), [](Exchange e) { return e.upper < kCount; });
    return exchanges;
}();

// Whether the exchanges sort every sequence of kCount zeros and ones, and so every sequence of kCount
// values (the zero-one principle).
template <size_t kCount>
constexpr bool SortsEveryOrder() {
    for (uint32_t bits = 0; bits < (uint32_t{1} << kCount); ++bits) {
        uint32_t sorted = bits;
        for (const Exchange e : kExchangesBelow<kCount>) {
            const uint32_t lower = sorted >> e.lower & 1, upper = sorted >> e.upper & 1;
            if (lower > upper) sorted ^= (uint32_t{1} << e.lower) | (uint32_t{1} << e.upper);
        }
        // Sorted: all zeros below all ones.
        const uint32_t ones = static_cast<uint32_t>(std::popcount(bits));
        if (sorted != ((uint32_t{1} << kCount) - 1) - ((uint32_t{1} << (kCount - ones)) - 1)) return false;
    }
    return true;
}
static_assert(SortsEveryOrder<2>() && SortsEveryOrder<3>() && SortsEveryOrder<4>() && SortsEveryOrder<5>() &&
              SortsEveryOrder<6>() && SortsEveryOrder<7>() && SortsEveryOrder<8>());
static_assert(kExchangesBelow<6>.size() == 12 && kExchangesBelow<8>.size() == 19);

// Lesser(a, b) and Greater(a, b) are static members of T.
template <class T, size_t kCount>
void Sort(T* values) {
    // The copies in and out are unrolled, so that each value is loaded into a register of its own: as a
    // loop, GCC copied the values through the stack in 16-byte moves and read each back from there.
    std::array<T, kCount> v;
#pragma GCC unroll 16
    for (size_t i = 0; i < kCount; ++i) v[i] = values[i];
#pragma GCC unroll 64
    for (const Exchange e : kExchangesBelow<kCount>) {
        const T a = v[e.lower], b = v[e.upper];
        v[e.lower] = T::Lesser(a, b);
        v[e.upper] = T::Greater(a, b);
    }
#pragma GCC unroll 16
    for (size_t i = 0; i < kCount; ++i) values[i] = v[i];
}

template <class T, size_t... kCounts>
constexpr auto MakeSorters(std::index_sequence<kCounts...>) {
    return std::array<void (*)(T*), sizeof...(kCounts)>{Sort<T, kCounts>...};
}

}  // namespace sorting_network

// At most 16 values.
template <class T>
void SortShort(std::span<T> values) {
    static constexpr auto kSorters =
        sorting_network::MakeSorters<T>(std::make_index_sequence<sorting_network::kMostValues + 1>());
    kSorters[values.size()](values.data());
}
