// The exhaustive search: which candidate wins, and the solution line.
#include "EngineTestSupport.h"
#include "Evaluate.h"
#include "Generator.h"
#include "Random.h"
#include "Search.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvale {
namespace {

using testing_support::HoldsEverywhere;
using testing_support::OpsOf;

void ExpectSolution(const ProblemValues& v, int arrangement, int pair) {
    const std::optional<Solution> found = FindSolution(v);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Arrangement, arrangement);
    EXPECT_EQ(found->Pair, pair);
}

TEST(FindSolution, ShowsTheFirstArrangementInTableOrder) {
    // Built as (B + A) × C = D, row 7; (A + B) + C and (A + B) - C fail in
    // group 1, so row 1 with + × is the first that holds.
    const ProblemValues v{{{3, 4, 2, 14}, {5, 1, 3, 18}, {2, 6, 4, 32}, {7, 3, 5, 50}}};
    ASSERT_TRUE(HoldsEverywhere(v, 7, 2));
    ExpectSolution(v, 1, 2);
}

TEST(FindSolution, TriesEveryPairOfARowBeforeTheNextRow) {
    // (A ÷ B) × C = D with exact divisions, so (A × C) ÷ B = D holds too:
    // row 1 pair 14 comes before row 3 pair 11, although 11 is the lower pair.
    // Group 1 rules out row 1 with pairs 0 to 13.
    const ProblemValues v{{{12, 4, 3, 9}, {10, 2, 3, 15}, {16, 8, 5, 10}, {18, 6, 4, 12}}};
    ASSERT_TRUE(HoldsEverywhere(v, 3, 11));
    ExpectSolution(v, 1, 14);
}

TEST(FindSolution, OfTwoPairsInOneRowTheLowerWins) {
    // The third number is 1 everywhere: (A + B) × C and (A + B) ÷ C both hold.
    const ProblemValues v{{{3, 4, 1, 7}, {5, 6, 1, 11}, {2, 9, 1, 11}, {8, 8, 1, 16}}};
    ASSERT_TRUE(HoldsEverywhere(v, 1, 3));
    ExpectSolution(v, 1, 2);
}

TEST(FindSolution, AcceptsAnEquationThatHoldsOnlyByTruncatedDivision) {
    // (A ÷ B) + C = D with every quotient truncated; group 2 rules out row 1
    // with pairs 0 to 11.
    const ProblemValues v{{{7, 2, 1, 4}, {9, 2, 3, 7}, {11, 3, 2, 5}, {15, 4, 1, 4}}};
    ExpectSolution(v, 1, 12);
}

TEST(FindSolution, ReportsNothingWhenNoCandidateHolds) {
    // Three ones make at most 3, so the group with 1000 under letter X rules
    // out every row that ends in X, and every letter has such a group.
    const ProblemValues v{{{1000, 1, 1, 1}, {1, 1000, 1, 1}, {1, 1, 1000, 1}, {1, 1, 1, 1000}}};
    EXPECT_FALSE(FindSolution(v).has_value());
}

TEST(GroupSolutionLine, WritesTheGroupsEquationInWindows1252) {
    const ProblemValues v{{{7, 3, 2, 20}, {3, 2, 12, 2}, {1, 1, 1, 1}, {1, 1, 1, 1}}};
    EXPECT_EQ(GroupSolutionLine(v, 1, Solution{1, 2}), "(7+3)\xD7"
                                                       "2 = 20");
    // Row 13 is (C, A, B, D); pair 15 is ÷ ÷.
    EXPECT_EQ(GroupSolutionLine(v, 2, Solution{13, 15}), "(12\xF7"
                                                         "3)\xF7"
                                                         "2 = 2");
}

TEST(FindSolution, SolvesEveryGeneratedProblemNoLaterThanThePlantedEquation) {
    for (int32_t maxVal : {99, 10}) {
        for (int mask = 1; mask < 16; ++mask) {
            OpSet allowed;
            for (int i = 0; i < 4; ++i)
                if (mask & (1 << i))
                    allowed.Insert(OpChars[static_cast<std::size_t>(i)]);
            for (uint64_t seed = 0; seed < 60; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "MaxVal " << maxVal << " mask " << mask << " seed " << seed);
                MersenneRandom random(seed * 31 + static_cast<uint64_t>(mask));
                const GeneratedProblem pr = DrawProblem(allowed, maxVal, random);
                const ProblemValues shown = pr.Shown();
                const std::optional<Solution> found = FindSolution(shown);
                ASSERT_TRUE(found.has_value());
                EXPECT_TRUE(HoldsEverywhere(shown, found->Arrangement, found->Pair));
                // The planted equation is a candidate, so the first one cannot come after it.
                const int planted = pr.PlantedArrangement();
                EXPECT_TRUE(found->Arrangement < planted ||
                            (found->Arrangement == planted && found->Pair <= pr.Pair));
            }
        }
    }
}

// The counts follow from the rule that a candidate is left at the first group
// it fails in; each fixture says why its figures are what they are.
struct CountCase {
    const char* name;
    ProblemValues values;
    bool solved;
    int64_t candidates;
    int64_t evaluations;
};

TEST(FindSolutionStats, CountsTheCandidatesAndGroupsItTries) {
    const CountCase cases[] = {
        // (A + B) + C = D everywhere: the very first candidate, all four groups.
        {"first candidate",
         {{{1, 2, 3, 6}, {2, 2, 2, 6}, {4, 1, 1, 6}, {5, 5, 5, 15}}},
         true,
         1,
         4},
        // Row 1: + + and + - fail in group 1, + x holds: 1 + 1 + 4.
        {"third pair", {{{3, 4, 2, 14}, {5, 1, 3, 18}, {2, 6, 4, 32}, {7, 3, 5, 50}}}, true, 3, 6},
        // Row 1: pairs 0 to 13 fail in group 1, pair 14 holds: 14 + 4.
        {"fifteenth pair",
         {{{12, 4, 3, 9}, {10, 2, 3, 15}, {16, 8, 5, 10}, {18, 6, 4, 12}}},
         true,
         15,
         18},
        // Four equal groups and no solution: every candidate fails in group 1.
        {"no solution",
         {{{2, 3, 5, 97}, {2, 3, 5, 97}, {2, 3, 5, 97}, {2, 3, 5, 97}}},
         false,
         384,
         384},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        SearchStats stats;
        const std::optional<Solution> found = FindSolution(c.values, &stats);
        ASSERT_EQ(found.has_value(), c.solved);
        EXPECT_EQ(stats.Candidates, c.candidates);
        EXPECT_EQ(stats.Evaluations, c.evaluations);
    }
}

TEST(FindSolutionStats, AddsUpOverSearchesWithoutChangingTheAnswer) {
    const ProblemValues first{{{1, 2, 3, 6}, {2, 2, 2, 6}, {4, 1, 1, 6}, {5, 5, 5, 15}}};
    const ProblemValues third{{{3, 4, 2, 14}, {5, 1, 3, 18}, {2, 6, 4, 32}, {7, 3, 5, 50}}};
    SearchStats stats;
    const std::optional<Solution> a = FindSolution(first, &stats);
    const std::optional<Solution> b = FindSolution(third, &stats);
    EXPECT_EQ(stats.Candidates, 1 + 3);
    EXPECT_EQ(stats.Evaluations, 4 + 6);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Arrangement, 1);
    EXPECT_EQ(a->Pair, 0);
    EXPECT_EQ(b->Arrangement, 1);
    EXPECT_EQ(b->Pair, 2);
}

TEST(FindSolution, WithAllowedOperationsSkipsPairsThePlayerCannotPick) {
    // Only x at MaxVal 10: 2, 2, 2, 8 in every group. (A+B)x C = D is the
    // first of all; with x alone it is (AxB)x C = D, pair 10.
    const ProblemValues v{{{2, 2, 2, 8}, {2, 2, 2, 8}, {2, 2, 2, 8}, {2, 2, 2, 8}}};
    const auto any = FindSolution(v);
    const auto timesOnly = FindSolution(v, OpsOf({OpTimes}));
    ASSERT_TRUE(any && timesOnly);
    EXPECT_EQ(any->Pair, 2);
    EXPECT_EQ(timesOnly->Arrangement, 1);
    EXPECT_EQ(timesOnly->Pair, 10);
    EXPECT_FALSE(FindSolution(v, OpsOf({OpMinus})).has_value());
}

} // namespace
} // namespace quorvale
