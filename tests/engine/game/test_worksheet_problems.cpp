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

TEST(DrawWorksheet, KeysAreTheFirstSolutionWithTheAllowedOperations) {
    for (const SheetCase& c : SheetCases) {
        SCOPED_TRACE(::testing::Message() << "MaxVal " << c.MaxVal << " seed " << c.Seed);
        MersenneRandom random(c.Seed);
        for (const WorksheetProblem& p : DrawWorksheet(c.Ops, c.MaxVal, 40, random)) {
            EXPECT_TRUE(HoldsEverywhere(p.Shown, p.Key));
            const OpPair& pair = OpPairs[static_cast<std::size_t>(p.Key.Pair)];
            EXPECT_TRUE(c.Ops.Contains(pair.Op1) && c.Ops.Contains(pair.Op2)) << p.Key.Pair;
            // No allowed candidate comes before the key in search order.
            for (int b = 1; b <= p.Key.Arrangement; ++b)
                for (int q = 0; q < (b == p.Key.Arrangement ? p.Key.Pair : OpPairCount); ++q) {
                    const OpPair& other = OpPairs[static_cast<std::size_t>(q)];
                    if (c.Ops.Contains(other.Op1) && c.Ops.Contains(other.Op2)) {
                        EXPECT_FALSE(HoldsEverywhere(p.Shown, Solution{b, q})) << b << " " << q;
                    }
                }
            if (c.Ops == OpSet::All()) {
                const auto shown = FindSolution(p.Shown);
                ASSERT_TRUE(shown.has_value());
                EXPECT_EQ(p.Key.Arrangement, shown->Arrangement);
                EXPECT_EQ(p.Key.Pair, shown->Pair);
            }
        }
    }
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
