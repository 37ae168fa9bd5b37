// Sorts up to 16 values by a fixed sequence of compare-exchanges (Batcher's odd-even merge sort).
// No exchange is a branch, so values in no particular order cost no mispredicted jumps, and the
// exchanges of one stage do not wait for each other. For n values it takes the exchanges of the
// 16-value network whose both places lie below n: the places from n on would hold only values
// greater than all others, which no exchange would move.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace sorting_network {

constexpr size_t kMostValues = 16;

struct Exchange {
    uint8_t lower, upper;
};

constexpr auto kExchanges = [] {
    std::array<Exchange, 63> exchanges{};
    size_t count = 0;
    for (size_t p = 1; p < kMostValues; p *= 2) {
        for (size_t k = p; k >= 1; k /= 2) {
            for (size_t j = k % p; j + k < kMostValues; j += 2 * k) {
                for (size_t i = 0; i < k && i + j + k < kMostValues; ++i) {
                    if ((i + j) / (2 * p) != (i + j + k) / (2 * p)) continue;
                    exchanges[count++] = {static_cast<uint8_t>(i + j), static_cast<uint8_t>(i + j + k)};
                }
            }
        }
    }
    return exchanges;
}();

template <size_t kCount>
constexpr auto kExchangesBelow = [] {
    constexpr size_t kUsed = [] {
        size_t used = 0;
        for (const Exchange e : kExchanges) used += e.upper < kCount;
        return used;
    }();
    std::array<Exchange, kUsed> exchanges{};
    size_t count = 0;
    for (const Exchange e : kExchanges) {
        if (e.upper < kCount) exchanges[count++] = e;
    }
    return exchanges;
}();

// Lesser(a, b) and Greater(a, b) are static members of T.
template <class T, size_t kCount>
void Sort(T* values) {
    std::array<T, kCount> v;
    for (size_t i = 0; i < kCount; ++i) v[i] = values[i];
#pragma GCC unroll 64
    for (const Exchange e : kExchangesBelow<kCount>) {
        const T a = v[e.lower], b = v[e.upper];
        v[e.lower] = T::Lesser(a, b);
        v[e.upper] = T::Greater(a, b);
    }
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
