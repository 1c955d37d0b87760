// The draws behind --seed: the same seed gives the same numbers with every
// standard library, and the numbers libstdc++ gave before stay the same.
#include "Random.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace quorvale {
namespace {

// The first draws of a few seeds, worked out by a separate implementation of
// the 64-bit Mersenne Twister and Lemire's reduction (a short Python script),
// not by this code: a change to the method or to its arithmetic shows here on
// any platform.
TEST(ProgramDraws, FirstDrawsOfPinnedSeeds) {
    struct Case {
        uint64_t Seed;
        std::vector<int32_t> Ranges;
        std::vector<int32_t> Draws;
    };
    const Case cases[] = {
        {1, {4, 4, 99, 3, 3, 3}, {0, 0, 44, 0, 1, 2}},
        {42, {4, 4, 99, 3, 3, 3}, {3, 2, 74, 0, 2, 0}},
        {20240611, {16, 7, 1, 1000, 2147483647, 3}, {13, 5, 0, 69, 1347244085, 2}},
        {1, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {1, 1, 4, 0, 3, 9, 4, 0, 5, 6}},
    };
    for (const Case& c : cases) {
        MersenneRandom random(c.Seed);
        std::vector<int32_t> draws;
        for (const int32_t n : c.Ranges)
            draws.push_back(random.Random(n));
        EXPECT_EQ(draws, c.Draws) << "seed " << c.Seed;
    }
}

// The reduction's 64-bit product written out by halves: ranges whose
// rejection threshold is large (near 2^63) and the edges of the product.
TEST(ProgramDraws, StayBelowTheRangeAtItsEdges) {
    std::mt19937_64 engine(7);
    for (const uint64_t range : {uint64_t{1}, uint64_t{2}, uint64_t{3}, (uint64_t{1} << 32) - 1,
                                 uint64_t{1} << 32, (uint64_t{1} << 63) + 1, ~uint64_t{0}}) {
        for (int i = 0; i < 2000; ++i) {
            const uint64_t v = DrawBelow(engine, range);
            ASSERT_LT(v, range) << "range " << range;
        }
    }
}

// Every value of a small range turns up about equally often: a reduction
// that drops the rejection or shifts the product would skew it.
TEST(ProgramDraws, SmallRangesAreEven) {
    MersenneRandom random(99);
    for (const int32_t n : {2, 3, 7, 24}) {
        std::vector<int> counts(static_cast<std::size_t>(n));
        const int perValue = 4000;
        for (int i = 0; i < perValue * n; ++i)
            ++counts[static_cast<std::size_t>(random.Random(n))];
        for (int v = 0; v < n; ++v)
            EXPECT_NEAR(counts[static_cast<std::size_t>(v)], perValue, perValue / 10)
                << "value " << v << " of " << n;
    }
}

// Seeds given before the draw was written here went through
// std::uniform_int_distribution<int32_t>(0, n - 1) over the same generator.
// On libstdc++ that is the same method, so every such seed still gives the
// same problems and the same printed sheets.
TEST(ProgramDraws, SameAsTheLibstdcxxDistributionOfEarlierBuilds) {
#if defined(__GLIBCXX__)
    const int32_t ranges[] = {1,  2,  3,  4,   5,    7,     10,      16,
                              24, 98, 99, 100, 1000, 65536, 1 << 30, 2147483647};
    int64_t compared = 0;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        MersenneRandom ours(seed);
        std::mt19937_64 theirs(seed);
        for (int i = 0; i < 200; ++i) {
            const int32_t n = ranges[(seed + static_cast<uint64_t>(i)) % std::size(ranges)];
            std::uniform_int_distribution<int32_t> dist(0, n - 1);
            ASSERT_EQ(ours.Random(n), dist(theirs)) << "seed " << seed << ", draw " << i;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 300 * 200);
#else
    GTEST_SKIP() << "only libstdc++ gave the draws of earlier builds";
#endif
}

TEST(ProgramDraws, RefusesAnEmptyRange) {
    MersenneRandom random(1);
    EXPECT_THROW(random.Random(0), std::invalid_argument);
    EXPECT_THROW(random.Random(-5), std::invalid_argument);
}

} // namespace
} // namespace quorvale
