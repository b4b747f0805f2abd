#include "engine/core/random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SeededRandom, SequenceIsFixedBySeed) {
    SeededRandom a(8107 + 419);
    SeededRandom b(8107 + 419);
    SeededRandom other(8107);
    bool differs = false;
    for (int i = 0; i < 32; ++i) {
        const int x = a.Next(1000);
        EXPECT_EQ(x, b.Next(1000));
        differs |= x != other.Next(1000);
    }
    EXPECT_TRUE(differs);
    // The algorithm is part of the saved-world contract: a stage's coast must never change.
    SeededRandom golden(42);
    EXPECT_EQ((std::vector<int>{golden.Next(100), golden.Next(100), golden.Next(100)}),
              (std::vector<int>{74, 15, 27}));
}

TEST(SeededRandom, StaysInItsRanges) {
    SeededRandom r(1);
    for (int i = 0; i < 10000; ++i) {
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const int n = r.Next(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
    }
    EXPECT_EQ(r.Next(0), 0);
}

TEST(GlobalRandom, RangesAndScript) {
    Random::Seed(5);
    for (int i = 0; i < 10000; ++i) {
        const float f = Random::Range(17.0f, 21.0f);
        ASSERT_GE(f, 17.0f);
        ASSERT_LE(f, 21.0f);
        const int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f);
    }
    // A script decides the next draws exactly: both ends of the inclusive float range are reachable and
    // the int range never reaches its top.
    Random::Script({0.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_EQ(Random::Range(17.0f, 21.0f), 17.0f);
    EXPECT_EQ(Random::Range(17.0f, 21.0f), 21.0f);
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Value(), 0.5f);
    // The point's coordinates are drawn in the order x, y, z.
    Random::Script({0.75f, 0.5f, 0.25f});
    EXPECT_EQ(Random::InsideUnitSphere(), Vec3(0.5f, 0.0f, -0.5f));
    Random::Seed(5);
    const float a = Random::Value();
    Random::Seed(5);
    EXPECT_EQ(Random::Value(), a);
}
