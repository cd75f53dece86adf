/*
 * Tests RandomOrder against the C rand() stream. Each test seeds srand with kSeed, builds an
 * order, pulls values through Take, and checks the values handed out and how many rand() calls the
 * order used. Expected replays the drawing rule from the same seed, so a matching sequence shows
 * RandomOrder draws the same way. RandsTaken uses up rand() values and reseeds, so a test that
 * reads the stream again must call srand first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "content/RandomOrder.h"

namespace {

const unsigned kSeed = 12345;

// The values `order` hands out over `count` calls: GetFirstValue, then GetNextValue.
std::vector<int> Take(RandomOrder& order, int count) {
    std::vector<int> out;
    // When a call fails, the value it leaves is still pushed: -1 if nothing was ever written. The
    // EXPECT_TRUE failure is what flags it.
    int value = -1;
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(i == 0 ? order.GetFirstValue(&value) : order.GetNextValue(&value));
        out.push_back(value);
    }
    return out;
}

// The order the drawing rule gives for the next m of n rand() values.
std::vector<int> Expected(int n, int m) {
    std::vector<int> pool(static_cast<size_t>(n));
    std::vector<int> sequence;
    for (int k = 0; k < n; ++k) pool[size_t(k)] = k;
    // r counts the values still in the pool. It starts at n and drops by one per draw.
    for (int r = n, j = 0; j < m; ++j, --r) {
        // No rand() call is made once fewer than two values remain, so a full cycle of n costs n-1
        // calls. For n = 3, r runs 3, 2, 1 and rand() is called twice.
        const int a = r >= 2 ? std::rand() % r : 0;
        sequence.push_back(pool[size_t(a)]);
        // The drawn slot takes the last live value, so the pool shrinks without gaps. With pool
        // {0,1,2} and a = 0, the next draw picks from {2,1}.
        pool[size_t(a)] = pool[size_t(r - 1)];
    }
    return sequence;
}

// The next rand() value after `calls` calls from a fresh seed.
int RandAfter(int calls) {
    std::srand(kSeed);
    for (int i = 0; i < calls; ++i) std::rand();
    return std::rand();
}

// Whether exactly `calls` rand() values have been taken since the seed.
testing::AssertionResult RandsTaken(int calls) {
    // This takes one value itself, then RandAfter reseeds and replays calls+1 values. Either way
    // the stream ends calls+1 past the seed.
    const int next = std::rand();
    if (next == RandAfter(calls)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rand() stream is not " << calls << " calls past the seed";
}

// Once sorted, a permutation of 0..n-1 holds k at index k for every k.
bool IsPermutation(std::vector<int> values, int n) {
    std::sort(values.begin(), values.end());
    for (int k = 0; k < n; ++k)
        if (values[size_t(k)] != k) return false;
    return int(values.size()) == n;
}

TEST(RandomOrderTest, EmptyPoolHandsOutNothing) {
    for (bool rescramble : {false, true}) {
        // A count of zero and a negative count are both treated as an empty pool.
        for (int n : {0, -3}) {
            std::srand(kSeed);
            RandomOrder order(n, rescramble);
            int value = 42;
            EXPECT_FALSE(order.GetFirstValue(&value));
            EXPECT_FALSE(order.GetNextValue(&value));
            EXPECT_FALSE(order.GetNextValue(&value));
            // A failed call must leave the output untouched, and the empty pool must never touch
            // rand().
            EXPECT_EQ(value, 42);
            EXPECT_TRUE(RandsTaken(0));
        }
    }
}

TEST(RandomOrderTest, OneValueIsAlwaysZeroWithoutRand) {
    for (bool rescramble : {false, true}) {
        std::srand(kSeed);
        RandomOrder order(1, rescramble);
        // With one value r never reaches 2, so every cycle is {0} and draws nothing.
        EXPECT_EQ(Take(order, 6), std::vector<int>(6, 0));
        EXPECT_TRUE(RandsTaken(0));
    }
}

TEST(RandomOrderTest, TwoValuesWithoutRescrambleAlternateInOneOrder) {
    std::srand(kSeed);
    RandomOrder order(2, false);
    const std::vector<int> values = Take(order, 8);
    for (size_t i = 2; i < values.size(); ++i) EXPECT_EQ(values[i], values[i - 2]);
    EXPECT_NE(values[0], values[1]);
    // The first cycle draws once at r = 2 and skips the draw at r = 1. The fixed order is then
    // reused, so the two values alternate.
    EXPECT_TRUE(RandsTaken(1));  // drawn once, never again
}

TEST(RandomOrderTest, EveryCycleIsAPermutation) {
    for (int n : {2, 3, 7}) {
        for (bool rescramble : {false, true}) {
            std::srand(kSeed);
            RandomOrder order(n, rescramble);
            const std::vector<int> values = Take(order, n * 20);
            for (int cycle = 0; cycle < 20; ++cycle) {
                const std::vector<int> group(values.begin() + cycle * n, values.begin() + (cycle + 1) * n);
                EXPECT_TRUE(IsPermutation(group, n)) << "n " << n << " cycle " << cycle;
                if (!rescramble) {
                    EXPECT_TRUE(std::equal(group.begin(), group.end(), values.begin()));
                }
            }
        }
    }
}

TEST(RandomOrderTest, DrawsFollowTheRuleAndUseNMinusOneRandsPerCycle) {
    for (int n = 1; n <= 6; ++n) {
        std::srand(kSeed);
        // Three Expected calls in a row from one seed give three consecutive cycles, as a
        // rescrambling order draws them.
        const std::vector<int> first = Expected(n, n), second = Expected(n, n), third = Expected(n, n);
        std::srand(kSeed);
        RandomOrder order(n, true);
        // The constructor alone draws the first cycle, which costs n-1 calls.
        EXPECT_TRUE(RandsTaken(n - 1)) << n;
        // RandsTaken moved the stream on: start again from the seed.
        std::srand(kSeed);
        RandomOrder again(n, true);
        std::vector<int> values = Take(again, 3 * n);
        EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + n), first) << n;
        EXPECT_EQ(std::vector<int>(values.begin() + n, values.begin() + 2 * n), second) << n;
        EXPECT_EQ(std::vector<int>(values.begin() + 2 * n, values.end()), third) << n;
        EXPECT_TRUE(RandsTaken(3 * (n - 1))) << n;
    }
}

TEST(RandomOrderTest, WithoutRescrambleTheCycleRepeatsWithoutRand) {
    std::srand(kSeed);
    const std::vector<int> expected = Expected(5, 5);
    std::srand(kSeed);
    RandomOrder order(5, false);
    const std::vector<int> values = Take(order, 15);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], expected[i % 5]) << i;
    EXPECT_TRUE(RandsTaken(4));
}

TEST(RandomOrderTest, FirstValueRestartsTheCurrentCycle) {
    for (bool rescramble : {false, true}) {
        std::srand(kSeed);
        RandomOrder order(4, rescramble);
        std::vector<int> cycle = Take(order, 4);
        int value = -1;
        ASSERT_TRUE(order.GetFirstValue(&value));
        EXPECT_EQ(value, cycle[0]);
        // Restarting with GetFirstValue replays the cycle already drawn.
        EXPECT_EQ(Take(order, 4), cycle);  // the same cycle again, nothing drawn
        // Cross into the next cycle, then restart it.
        ASSERT_TRUE(order.GetNextValue(&value));
        const int nextFirst = value;
        ASSERT_TRUE(order.GetNextValue(&value));
        ASSERT_TRUE(order.GetFirstValue(&value));
        EXPECT_EQ(value, nextFirst);
        // With rescramble, the construction draws 3 and the crossing into the next cycle draws 3
        // more; restarting that cycle draws nothing. Without rescramble, only the construction's 3
        // are drawn.
        EXPECT_TRUE(RandsTaken(rescramble ? 6 : 3));
    }
}

TEST(RandomOrderTest, PartialOrderHoldsMDistinctValues) {
    for (bool rescramble : {false, true}) {
        std::srand(kSeed);
        RandomOrder order(10, 3, rescramble);
        EXPECT_EQ(order.Size(), 3);
        const std::vector<int> values = Take(order, 30);
        for (int cycle = 0; cycle < 10; ++cycle) {
            std::vector<int> group(values.begin() + cycle * 3, values.begin() + cycle * 3 + 3);
            std::sort(group.begin(), group.end());
            EXPECT_TRUE(std::adjacent_find(group.begin(), group.end()) == group.end());
            EXPECT_GE(group.front(), 0);
            EXPECT_LT(group.back(), 10);
            // Without rescramble, every group of three must repeat the first group.
            if (!rescramble) {
                EXPECT_TRUE(std::equal(values.begin(), values.begin() + 3, values.begin() + cycle * 3));
            }
        }
        // Three draws from 10 remaining values: one rand() each.
        EXPECT_TRUE(RandsTaken(rescramble ? 30 : 3));
    }
}

TEST(RandomOrderTest, PartialOrderLongerThanPoolIsHeldToPool) {
    std::srand(kSeed);
    // Asking for 8 of 3 values is held to 3, and each cycle is then a full permutation of 0..2.
    RandomOrder order(3, 8, true);
    EXPECT_EQ(order.Size(), 3);
    const std::vector<int> values = Take(order, 9);
    for (int cycle = 0; cycle < 3; ++cycle)
        EXPECT_TRUE(IsPermutation(std::vector<int>(values.begin() + cycle * 3, values.begin() + cycle * 3 + 3), 3));
}

TEST(RandomOrderTest, PartialOrderOfNoValuesHandsOutNothing) {
    for (int m : {0, -2}) {
        // A partial order of zero or negative size hands out nothing, as an empty pool does.
        RandomOrder order(5, m, true);
        int value = 7;
        EXPECT_FALSE(order.GetFirstValue(&value));
        EXPECT_FALSE(order.GetNextValue(&value));
        EXPECT_EQ(value, 7);
    }
}

}  // namespace
