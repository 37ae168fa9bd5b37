/*
 * Runs SortShort on every zero-one sequence up to kMostValues long, checking both the order and
 * the number of ones.
 */
#include "raster/scan/sorting_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Value {
    int v;
    // On a tie Lesser returns b and Greater returns a, so an exchange of equals keeps both
    // elements.
    static Value Lesser(Value a, Value b) { return a.v < b.v ? a : b; }
    static Value Greater(Value a, Value b) { return a.v < b.v ? b : a; }
};

// A network of exchanges sorts every input once it sorts every input of zeros and ones.
TEST(SortingNetwork, SortsEverySequenceOfZerosAndOnesOfEveryLength) {
    for (size_t length = 0; length <= sorting_network::kMostValues; ++length) {
        for (uint32_t bits = 0; bits < (1U << length); ++bits) {
            std::vector<Value> values(length);
            for (size_t i = 0; i < length; ++i) values[i].v = bits >> i & 1;
            SortShort(std::span(values));
            ASSERT_TRUE(std::ranges::is_sorted(values, {}, &Value::v)) << length << " values " << bits;
            // Order alone would also pass if an exchange overwrote a one with a zero, as 0,1
            // turned into 0,0.
            ASSERT_EQ(std::ranges::count(values, 1, &Value::v), std::popcount(bits));
        }
    }
}

}  // namespace
