// A worksheet's problems: the ones a game with the same seed shows after its
// sample, each with the first solution as its key; and the start-up seed.
#include "EngineTestSupport.h"
#include "Evaluate.h"
#include "Generator.h"
#include "Random.h"
#include "Search.h"
#include "Tables.h"
#include "WorksheetProblems.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace quorvale {
namespace {

using testing_support::OpsOf;

bool HoldsEverywhere(const ProblemValues& v, Solution s) {
    return testing_support::HoldsEverywhere(v, s.Arrangement, s.Pair);
}

struct SheetCase {
    OpSet Ops;
    int32_t MaxVal;
    uint64_t Seed;
};

const SheetCase SheetCases[] = {
    {OpSet::All(), 99, 1},
    {OpSet::All(), 10, 77},
    {OpsOf({OpPlus, OpMinus}), 50, 2026},
    {OpsOf({OpTimes, OpDivide}), 99, 5},
    {OpsOf({OpTimes}), 10, 9}, // restarts happen here and must not shift the order
};

TEST(DrawWorksheet, HoldsTheProblemsAfterTheSampleInTheGamesOrder) {
    for (const SheetCase& c : SheetCases) {
        SCOPED_TRACE(::testing::Message() << "MaxVal " << c.MaxVal << " seed " << c.Seed);
        MersenneRandom sheetRandom(c.Seed);
        const std::vector<WorksheetProblem> sheet = DrawWorksheet(c.Ops, c.MaxVal, 6, sheetRandom);
        ASSERT_EQ(sheet.size(), 6u);
        // The game: the sample first, then one problem per Generate.
        MersenneRandom game(c.Seed);
        const ProblemValues sample = DrawProblem(c.Ops, c.MaxVal, game).Shown();
        for (std::size_t i = 0; i < sheet.size(); ++i)
            EXPECT_EQ(sheet[i].Shown, DrawProblem(c.Ops, c.MaxVal, game).Shown())
                << "problem " << i;
        // Both generators are where they would be after the sixth problem.
        EXPECT_EQ(sheetRandom.Random(1 << 30), game.Random(1 << 30));
        (void)sample;
    }
}

bool Allowed(const OpSet& ops, int pair) {
    const OpPair& p = OpPairs[static_cast<std::size_t>(pair)];
    return ops.Contains(p.Op1) && ops.Contains(p.Op2);
}

// Every allowed candidate before `key` in the search's order.
template <typename F> void ForEachBefore(Solution key, const OpSet& ops, F&& f) {
    for (int b = 1; b <= key.Arrangement; ++b)
        for (int q = 0; q < (b == key.Arrangement ? key.Pair : OpPairCount); ++q)
            if (Allowed(ops, q))
                f(Solution{b, q});
}

TEST(DrawWorksheet, KeysAreTheFirstSolutionWithStepsInRangeElseTheFirstSolution) {
    for (const SheetCase& c : SheetCases) {
        SCOPED_TRACE(::testing::Message() << "MaxVal " << c.MaxVal << " seed " << c.Seed);
        MersenneRandom random(c.Seed);
        for (const WorksheetProblem& p : DrawWorksheet(c.Ops, c.MaxVal, 40, random)) {
            EXPECT_TRUE(HoldsEverywhere(p.Shown, p.Key));
            EXPECT_TRUE(Allowed(c.Ops, p.Key.Pair)) << p.Key.Pair;
            const bool within = StepsWithin(p.Shown, p.Key, c.MaxVal);
            // Before the key no allowed candidate holds with its steps in
            // range; and none holds at all when the key's are not.
            ForEachBefore(p.Key, c.Ops, [&](Solution s) {
                if (HoldsEverywhere(p.Shown, s)) {
                    EXPECT_TRUE(within && !StepsWithin(p.Shown, s, c.MaxVal))
                        << s.Arrangement << " " << s.Pair;
                }
            });
            const auto shown = FindSolution(p.Shown, c.Ops);
            ASSERT_TRUE(shown.has_value());
            if (StepsWithin(p.Shown, *shown, c.MaxVal)) {
                EXPECT_EQ(p.Key.Arrangement, shown->Arrangement);
                EXPECT_EQ(p.Key.Pair, shown->Pair);
            }
        }
    }
}

TEST(KeyEquation, PrefersStepsFrom1ToTheLargestValueAndElseTakesTheFirst) {
    const OpSet plusMinus = OpsOf({OpPlus, OpMinus});
    struct Case {
        const char* Name;
        ProblemValues Values;
        OpSet Ops;
        int32_t MaxVal;
        Solution Key;
        bool Within;
    };
    const Case cases[] = {
        // (A-B)+C = D comes first, through 2-6 = -4; (A+C)-B = D, row 3
        // (A C B D) pair 1, keeps every step in 1..20.
        {"negative first, a whole one later",
         {{{2, 6, 6, 2}, {3, 7, 9, 5}, {1, 4, 8, 5}, {5, 9, 10, 6}}},
         plusMinus,
         20,
         {3, 1},
         true},
        // Up to 10, A+C reaches 11 in the last group: (B-A)+D = C, row 8.
        {"the next in range",
         {{{2, 6, 6, 2}, {3, 7, 9, 5}, {1, 4, 8, 5}, {5, 9, 10, 6}}},
         plusMinus,
         10,
         {8, 4},
         true},
        // Every equation that holds goes below 1 or past 20 in some group.
        {"only negative or too large steps",
         {{{15, 16, 13, 12}, {7, 4, 16, 19}, {1, 13, 14, 2}, {9, 8, 19, 20}}},
         OpSet::All(),
         20,
         {1, 4},
         false},
        // 19÷2 truncates to 9: (A÷B)+C = D, pair 12, holds but breaks a
        // number on the way; (A+C)÷B = D, row 3 pair 3, has whole steps.
        {"a broken division is not a whole step",
         {{{1, 2, 1, 1}, {19, 2, 1, 10}, {11, 2, 1, 6}, {5, 6, 1, 1}}},
         OpSet::All(),
         20,
         {3, 3},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto key = KeyEquation(c.Values, c.Ops, c.MaxVal);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->Arrangement, c.Key.Arrangement);
        EXPECT_EQ(key->Pair, c.Key.Pair);
        EXPECT_TRUE(HoldsEverywhere(c.Values, *key));
        EXPECT_EQ(StepsWithin(c.Values, *key, c.MaxVal), c.Within);
        const auto first = FindSolution(c.Values, c.Ops);
        ASSERT_TRUE(first.has_value());
        if (!c.Within) {
            EXPECT_EQ(first->Arrangement, key->Arrangement);
            EXPECT_EQ(first->Pair, key->Pair);
        }
    }
    const ProblemValues none{{{2, 3, 5, 97}, {3, 4, 7, 89}, {11, 13, 17, 19}, {23, 29, 31, 37}}};
    EXPECT_FALSE(KeyEquation(none, OpSet::All(), 99).has_value());
}

TEST(DrawWorksheet, SameSeedSameSheetOtherSeedOtherSheet) {
    MersenneRandom a(123), b(123), c(124);
    const auto first = DrawWorksheet(OpSet::All(), 99, 20, a);
    const auto again = DrawWorksheet(OpSet::All(), 99, 20, b);
    const auto other = DrawWorksheet(OpSet::All(), 99, 20, c);
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Shown, again[i].Shown);
        differing += first[i].Shown != other[i].Shown;
    }
    EXPECT_GT(differing, 15);
}

TEST(DrawWorksheet, RefusesSettingsThatMakeNoProblemAndNegativeCounts) {
    MersenneRandom random(1);
    EXPECT_THROW(DrawWorksheet(OpsOf({OpTimes}), 7, 3, random), GenerationError);
    EXPECT_THROW(DrawWorksheet(OpSet::All(), 99, -1, random), std::invalid_argument);
    EXPECT_TRUE(DrawWorksheet(OpSet::All(), 99, 0, random).empty());
}

TEST(KeyFor, WritesTheEquationInLettersAndEachGroupAsTheSolutionLines) {
    // KeyFor writes the key it is given, whether or not the numbers bear it out.
    const ProblemValues v{{{3, 4, 2, 14}, {7, 3, 2, 20}, {3, 2, 12, 2}, {12, 6, 4, 1}}};
    struct Case {
        Solution Key;
        const char* Equation;
        const char* Group3;
    };
    const Case cases[] = {
        {{1, 2},
         "(A+B)\xD7"
         "C = D",
         "(3+2)\xD7"
         "12 = 60"},
        // Row 13 is (C, A, B, D), pair 15 is ÷ ÷.
        {{13, 15},
         "(C\xF7"
         "A)\xF7"
         "B = D",
         "(12\xF7"
         "3)\xF7"
         "2 = 2"},
        // Row 24 is (D, C, B, A), pair 5 is - -.
        {{24, 5}, "(D-C)-B = A", "(2-12)-2 = -12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Equation);
        const KeyLines key = KeyFor(WorksheetProblem{v, c.Key});
        EXPECT_EQ(key.Equation, c.Equation);
        EXPECT_EQ(key.Groups[2], c.Group3);
        for (int g = 1; g <= 4; ++g)
            EXPECT_EQ(key.Groups[static_cast<std::size_t>(g - 1)], GroupSolutionLine(v, g, c.Key));
    }
}

TEST(StartSeed, AGivenSeedStartsTheProgramsGeneratorThereAndNoSeedTakesTheClock) {
    for (uint64_t seed : {uint64_t{0}, uint64_t{42}, ~uint64_t{0}}) {
        SetStartSeed(seed);
        EXPECT_EQ(SeedProgramRandomForStart(), seed);
        MersenneRandom same(seed);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ProgramRandom().Random(1000), same.Random(1000));
    }
    SetStartSeed(std::nullopt);
    const uint64_t fromClock = SeedProgramRandomForStart();
    MersenneRandom same(fromClock);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ProgramRandom().Random(1000), same.Random(1000));
}

} // namespace
} // namespace quorvale
