/*
 * Checks two things: makeRandom generators repeat their sequence for equal seeds, stay in [0, 1)
 * and can be reseeded, and SystemClock never runs backwards while reporting seconds since midnight
 * within one day.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <set>

namespace lx {
namespace {

TEST(Random, SameSeedSameSequenceAndValuesInUnitInterval) {
    auto a = makeRandom(42), b = makeRandom(42), c = makeRandom(43);
    std::set<double> distinct;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a->next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(x, b->next());
        differs |= x != c->next();
        distinct.insert(x);
    }
    EXPECT_TRUE(differs);
    // More than 990 distinct values out of 1000 rules out a generator stuck on a few outputs.
    EXPECT_GT(distinct.size(), 990u);

    a->seed(7);
    b->seed(7);
    EXPECT_EQ(a->next(), b->next());
}

TEST(SystemClock, MonotonicAndWithinOneDay) {
    SystemClock clock;
    auto t0 = clock.nowMs();
    EXPECT_GE(clock.nowMs(), t0);
    double s = clock.secondsSinceMidnight();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
}

}  // namespace
}  // namespace lx
