// Drawing problems: the properties every problem must have, the exact order
// of the random draws, and the behaviour at a hand-edited small MaxVal.
#include "EngineTestSupport.h"
#include "Evaluate.h"
#include "Generator.h"
#include "Random.h"
#include "Tables.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <vector>

namespace quorvale {
namespace {

// Smallest MaxVal at which each pair can complete a group, by pair row.
constexpr int32_t Threshold[OpPairCount] = {6, 4, 8, 4, 4, 3, 2, 2, 6, 4, 8, 4, 4, 3, 4, 2};

using testing_support::OpsFromMask;
using testing_support::OpsOf;

bool AnyPairWorkable(const OpSet& allowed, int32_t maxVal) {
    for (int p = 0; p < OpPairCount; ++p) {
        const OpPair& row = OpPairs[static_cast<std::size_t>(p)];
        if (allowed.Contains(row.Op1) && allowed.Contains(row.Op2) && maxVal >= Threshold[p])
            return true;
    }
    return false;
}

int32_t Apply(int32_t a, OpChar op, int32_t b) {
    switch (op) {
    case OpPlus:
        return a + b;
    case OpMinus:
        return a - b;
    case OpTimes:
        return a * b;
    default:
        return a / b;
    }
}

// Every property a generated problem must have, checked from the outside.
void ExpectValidProblem(const GeneratedProblem& pr, const OpSet& allowed, int32_t maxVal) {
    ASSERT_GE(pr.Pair, 0);
    ASSERT_LT(pr.Pair, OpPairCount);
    const OpPair& row = OpPairs[static_cast<std::size_t>(pr.Pair)];
    EXPECT_TRUE(allowed.Contains(row.Op1)) << "pair " << pr.Pair;
    EXPECT_TRUE(allowed.Contains(row.Op2)) << "pair " << pr.Pair;

    for (std::size_t g = 0; g < 4; ++g) {
        const auto& n = pr.N[g];
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_GT(n[i], row.Ranges[i].Lo) << "group " << g + 1 << " number " << i + 1;
            EXPECT_LE(n[i], row.Ranges[i].Hi) << "group " << g + 1 << " number " << i + 1;
        }
        const int32_t r1 = Apply(n[0], row.Op1, n[1]);
        EXPECT_GE(r1, 1) << "group " << g + 1;
        EXPECT_LE(r1, maxVal) << "group " << g + 1;
        if (row.Op1 == OpDivide) {
            EXPECT_EQ(n[1] * r1, n[0]) << "inexact division in group " << g + 1;
        }
        const int32_t r2 = Apply(r1, row.Op2, n[2]);
        EXPECT_EQ(n[3], r2) << "group " << g + 1;
        EXPECT_GE(r2, 1) << "group " << g + 1;
        EXPECT_LE(r2, maxVal) << "group " << g + 1;
        if (row.Op2 == OpDivide) {
            EXPECT_EQ(n[2] * r2, r1) << "inexact division in group " << g + 1;
        }
    }

    std::array<int32_t, 4> sorted = pr.P;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(pr.P[3], 4);

    // One shuffle for all groups, and the answer always under D.
    const ProblemValues shown = pr.Shown();
    for (std::size_t g = 0; g < 4; ++g) {
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(shown[g][k], pr.N[g][static_cast<std::size_t>(pr.P[k] - 1)]);
        EXPECT_EQ(shown[g][3], pr.N[g][3]);
    }

    const int planted = pr.PlantedArrangement();
    const std::vector<int> endingInD = {1, 3, 7, 9, 13, 15};
    ASSERT_NE(std::find(endingInD.begin(), endingInD.end(), planted), endingInD.end())
        << "planted arrangement " << planted;
    const Arrangement& letters = Arrangements[static_cast<std::size_t>(planted - 1)];
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pr.P[static_cast<std::size_t>(letters[i] - 1)], static_cast<int32_t>(i + 1));
    for (int g = 1; g <= 4; ++g) {
        OpChar op1 = 0, op2 = 0;
        int32_t result = 0;
        EXPECT_TRUE(TestGroup(shown, g, planted, pr.Pair, op1, op2, result)) << "group " << g;
    }
}

TEST(DrawProblem, EveryProblemIsValidForEveryOperatorSubsetAndMaxVal) {
    for (int32_t maxVal : {99, 10, 8, 9, 13, 40}) {
        for (int mask = 1; mask < 16; ++mask) {
            const OpSet allowed = OpsFromMask(mask);
            std::set<int> pairsSeen;
            for (uint64_t seed = 0; seed < 300; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "MaxVal " << maxVal << " mask " << mask << " seed " << seed);
                MersenneRandom random(seed * 1000 + static_cast<uint64_t>(mask * 100 + maxVal));
                const GeneratedProblem pr = DrawProblem(allowed, maxVal, random);
                ExpectValidProblem(pr, allowed, maxVal);
                pairsSeen.insert(pr.Pair);
                if (HasFailure())
                    return; // one broken problem is enough to read
            }
            // From MaxVal 8 up every allowed pair is workable, so every one turns up.
            const int allowedCount = std::popcount(static_cast<unsigned>(mask));
            EXPECT_EQ(static_cast<int>(pairsSeen.size()), allowedCount * allowedCount)
                << "MaxVal " << maxVal << " mask " << mask;
        }
    }
}

TEST(DrawProblem, OnlyTimesAtMaxValTenGivesTwoTwoTwoEightAndSurvivesRestarts) {
    const OpSet times = OpsOf({OpTimes});
    GenerationStats stats;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        MersenneRandom random(seed);
        const GeneratedProblem pr = DrawProblem(times, 10, random, &stats);
        EXPECT_EQ(pr.Pair, 10);
        for (const auto& group : pr.Shown())
            EXPECT_EQ(group, (GroupNumbers{2, 2, 2, 8}));
        ExpectValidProblem(pr, times, 10);
    }
    // One group in about 245 attempts succeeds, so some groups run out of attempts.
    EXPECT_GT(stats.Restarts, 0);
}

TEST(DrawProblem, OnlyPlusShowsNumbersTwoToTwentyAndTheirSumUnderD) {
    const OpSet plus = OpsOf({OpPlus});
    int32_t least = 100, most = 0;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        MersenneRandom random(seed);
        for (const auto& g : DrawProblem(plus, 99, random).Shown()) {
            for (std::size_t k = 0; k < 3; ++k) {
                least = std::min(least, g[k]);
                most = std::max(most, g[k]);
            }
            EXPECT_EQ(g[3], g[0] + g[1] + g[2]) << "seed " << seed;
        }
    }
    // Both ends of the drawn range turn up, the stored lower bound 1 never.
    EXPECT_EQ(least, 2);
    EXPECT_EQ(most, 20);
}

// Hands out a given sequence of draws and records every Random(n) asked for.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int32_t> script) : script_(std::move(script)) {}

    int32_t Random(int32_t n) override {
        calls.push_back(n);
        if (next_ >= script_.size()) {
            ADD_FAILURE() << "the script ran out at call " << calls.size();
            throw std::runtime_error("script exhausted");
        }
        const int32_t v = script_[next_++];
        if (v < 0 || v >= n) {
            // The draws have gone out of step with the script.
            ADD_FAILURE() << "scripted draw " << v << " is no answer to Random(" << n
                          << ") at call " << calls.size();
            throw std::runtime_error("script out of step");
        }
        return v;
    }
    bool Finished() const { return next_ == script_.size(); }

    std::vector<int32_t> calls;

  private:
    std::vector<int32_t> script_;
    std::size_t next_ = 0;
};

void Append(std::vector<int32_t>& v, std::initializer_list<int32_t> items, int times = 1) {
    for (int t = 0; t < times; ++t)
        v.insert(v.end(), items);
}

// Draws for the 100 letter swaps: the first two given as (i draws, j draws)
// with zero-based values, then 98 swaps of positions 1 and 2, which cancel.
std::vector<int32_t> SwapScript(std::initializer_list<int32_t> first,
                                std::initializer_list<int32_t> second) {
    std::vector<int32_t> s;
    Append(s, first);
    Append(s, second);
    Append(s, {0, 1}, 98);
    return s;
}

TEST(DrawProblem, DrawsInTheOrderOfTheFourSteps) {
    struct Scenario {
        const char* Name;
        OpSet Allowed;
        int32_t MaxVal;
        std::vector<int32_t> Script;
        std::vector<int32_t> Calls; // expected Random(n) arguments
        int Pair;
        std::array<std::array<int32_t, 4>, 4> N;
        std::array<int32_t, 4> P;
        int Planted;
        int64_t Attempts;
    };

    std::vector<Scenario> scenarios;
    {
        // op1 "-" then "÷" turned down, op2 "×" turned down; each number 2 + draw.
        Scenario s{"only plus", OpsOf({OpPlus}), 99, {}, {}, 0, {}, {}, 9, 4};
        s.Script = {1, 3, 0, 2, 0};
        Append(s.Script, {0, 18, 5, 1, 1, 1, 10, 4, 0, 18, 18, 18});
        // Swap 1: i = 1, j = 1 twice refused, j = 2; swap 2: i = 1, j = 3.
        const auto swaps = SwapScript({0, 0, 0, 1}, {0, 2});
        s.Script.insert(s.Script.end(), swaps.begin(), swaps.end());
        Append(s.Calls, {4, 4, 4, 4, 4});
        Append(s.Calls, {19, 19, 19}, 4);
        Append(s.Calls, {3, 3, 3, 3, 3, 3});
        Append(s.Calls, {3, 3}, 98);
        s.N = {{{2, 20, 7, 29}, {3, 3, 3, 9}, {12, 6, 2, 20}, {20, 20, 20, 60}}};
        s.P = {3, 1, 2, 4}; // A shows N3, B N1, C N2: (B + C) + A = D
        scenarios.push_back(s);
    }
    {
        // op1 "+" turned down, "-" kept; op2 "+" and "×" turned down with a kept.
        // Group 1 fails three ways before it succeeds: answer 0, r1 above
        // MaxVal, inexact second division.
        Scenario s{"minus divide", OpsOf({OpMinus, OpDivide}), 10, {}, {}, 7, {}, {}, 13, 7};
        s.Script = {0, 1, 0, 2, 3};
        Append(s.Script, {0, 8, 0, 9, 0, 1, 4, 3, 2, 5, 6, 2}); // group 1
        Append(s.Script, {3, 2, 0, 2, 8, 1, 9, 8, 3});          // groups 2 to 4
        // Swap 1: i = 2, j = 2 refused, j = 3; swap 2: i = 1, j = 3.
        const auto swaps = SwapScript({1, 1, 2}, {0, 2});
        s.Script.insert(s.Script.end(), swaps.begin(), swaps.end());
        Append(s.Calls, {4, 4, 4, 4, 4});
        Append(s.Calls, {10, 9, 9}, 7);
        Append(s.Calls, {3, 3, 3, 3, 3});
        Append(s.Calls, {3, 3}, 98);
        s.N = {{{16, 8, 4, 2}, {14, 4, 2, 5}, {13, 10, 3, 1}, {20, 10, 5, 2}}};
        s.P = {2, 3, 1, 4}; // A shows N2, B N3, C N1: (C - A) ÷ B = D
        scenarios.push_back(s);
    }
    {
        // Group 2 never succeeds: after its 1001st failed attempt the try is
        // given up, the pair is drawn afresh and group 1 is drawn again.
        Scenario s{"restart", OpsOf({OpTimes}), 10, {}, {}, 10, {}, {}, 1, 1006};
        s.Script = {2, 2, 0, 0, 0};
        Append(s.Script, {6, 6, 4}, 1001); // 8 × 8 is above MaxVal
        Append(s.Script, {2, 2});
        Append(s.Script, {0, 0, 0}, 4);
        const auto swaps = SwapScript({0, 1}, {1, 0}); // the same swap twice
        s.Script.insert(s.Script.end(), swaps.begin(), swaps.end());
        Append(s.Calls, {4, 4, 7, 7, 5});
        Append(s.Calls, {7, 7, 5}, 1001);
        Append(s.Calls, {4, 4});
        Append(s.Calls, {7, 7, 5}, 4);
        Append(s.Calls, {3, 3}, 100);
        s.N = {{{2, 2, 2, 8}, {2, 2, 2, 8}, {2, 2, 2, 8}, {2, 2, 2, 8}}};
        s.P = {1, 2, 3, 4};
        scenarios.push_back(s);
    }

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.Name);
        ScriptedRandom random(s.Script);
        GenerationStats stats;
        GeneratedProblem pr;
        try {
            pr = DrawProblem(s.Allowed, s.MaxVal, random, &stats);
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << "draws asked for: " << ::testing::PrintToString(random.calls);
            continue;
        }
        EXPECT_EQ(random.calls, s.Calls);
        EXPECT_TRUE(random.Finished());
        EXPECT_EQ(pr.Pair, s.Pair);
        EXPECT_EQ(pr.N, s.N);
        EXPECT_EQ(pr.P, s.P);
        EXPECT_EQ(pr.PlantedArrangement(), s.Planted);
        EXPECT_EQ(stats.Attempts, s.Attempts);
        EXPECT_EQ(stats.Restarts, s.Attempts > 1001 ? 1 : 0);
        ExpectValidProblem(pr, s.Allowed, s.MaxVal);
    }
}

TEST(SmallestWorkableMaxVal, MatchesTheThresholdOfEachPair) {
    for (int p = 0; p < OpPairCount; ++p)
        EXPECT_EQ(SmallestWorkableMaxVal(p), Threshold[p]) << "pair " << p;
    EXPECT_THROW(SmallestWorkableMaxVal(-1), RangeError);
    EXPECT_THROW(SmallestWorkableMaxVal(16), RangeError);
}

TEST(DrawProblem, BelowEightUsesOnlyWorkablePairsOrRefuses) {
    for (int32_t maxVal : {-5, 0, 1, 2, 3, 4, 5, 7}) {
        for (int mask = 1; mask < 16; ++mask) {
            SCOPED_TRACE(::testing::Message() << "MaxVal " << maxVal << " mask " << mask);
            const OpSet allowed = OpsFromMask(mask);
            if (!AnyPairWorkable(allowed, maxVal)) {
                MersenneRandom random(1);
                EXPECT_THROW(DrawProblem(allowed, maxVal, random), GenerationError);
                continue;
            }
            for (uint64_t seed = 0; seed < 30; ++seed) {
                MersenneRandom random(seed);
                const GeneratedProblem pr = DrawProblem(allowed, maxVal, random);
                EXPECT_LE(Threshold[pr.Pair], maxVal) << "pair " << pr.Pair;
                ExpectValidProblem(pr, allowed, maxVal);
            }
        }
    }
}

TEST(DrawProblem, AtMaxValTwoAllFourOperatorsGivePairsSixSevenAndFifteen) {
    std::set<int> pairs;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        MersenneRandom random(seed);
        const GeneratedProblem pr = DrawProblem(OpSet::All(), 2, random);
        ExpectValidProblem(pr, OpSet::All(), 2);
        pairs.insert(pr.Pair);
    }
    EXPECT_EQ(pairs, (std::set<int>{6, 7, 15}));
}

TEST(DrawProblem, RefusesWhenNoAllowedPairCanCompleteAGroup) {
    struct Case {
        OpSet Allowed;
        int32_t MaxVal;
    };
    const Case cases[] = {
        {OpsOf({OpTimes}), 5}, {OpsOf({OpTimes}), 7},
        {OpsOf({OpPlus}), 5},  {OpsOf({OpPlus, OpTimes}), 3},
        {OpSet::All(), 1},     {OpSet::All(), 0},
        {OpSet::All(), -1},
    };
    for (const Case& c : cases) {
        MersenneRandom random(7);
        EXPECT_THROW(DrawProblem(c.Allowed, c.MaxVal, random), GenerationError)
            << "MaxVal " << c.MaxVal;
    }
}

} // namespace
} // namespace quorvale
