#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace Korvane {

// One row of a table of formula cases: the call as written, its result and the value it must give.
template <typename T>
struct BalanceCase {
    std::string_view call;
    T actual;
    T expected;
};

#define BALANCE_CASE(call, expected) \
    { #call, (call), (expected) }

// Integers and booleans must match exactly. Single precision leaves the last bits of a product open
// (0.8 x 0.6 is not exactly 0.48), so floats are compared to the reference value within a few parts in
// ten million.
template <typename T>
void ExpectCases(std::initializer_list<BalanceCase<T>> cases) {
    for (const BalanceCase<T>& c : cases) {
        if constexpr (std::is_floating_point_v<T>) {
            EXPECT_NEAR(c.actual, c.expected, std::fabs(c.expected) * 4e-7f) << c.call;
        } else {
            EXPECT_EQ(c.actual, c.expected) << c.call;
        }
    }
}

}  // namespace Korvane
