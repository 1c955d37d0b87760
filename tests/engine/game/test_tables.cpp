// The constant tables everything else builds on.
#include "Tables.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace quorvale {
namespace {

// The bounds are written out here a second time instead of being computed, so a change to a stored
// range has to be made in both places.
TEST(OpPairsTable, HoldsTheSixteenRowsWithTheirStoredBounds) {
    struct Row {
        OpChar Op1, Op2;
        int32_t Lo1, Hi1, Lo2, Hi2, Lo3, Hi3;
    };
    // clang-format off
    const Row expected[OpPairCount] = {
        {OpPlus,   OpPlus,    1, 20, 1, 20, 1, 20},
        {OpPlus,   OpMinus,   1,  9, 1,  9, 1,  9},
        {OpPlus,   OpTimes,   1,  5, 1,  5, 1,  5},
        {OpPlus,   OpDivide,  1,  9, 1,  9, 1, 10},
        {OpMinus,  OpPlus,    8, 20, 1,  7, 1, 10},
        {OpMinus,  OpMinus,  10, 20, 1,  9, 1,  9},
        {OpMinus,  OpTimes,  10, 20, 1, 10, 1,  5},
        {OpMinus,  OpDivide, 10, 20, 1, 10, 1, 10},
        {OpTimes,  OpPlus,    1,  8, 1,  8, 1,  6},
        {OpTimes,  OpMinus,   1,  8, 1,  8, 1,  6},
        {OpTimes,  OpTimes,   1,  8, 1,  8, 1,  6},
        {OpTimes,  OpDivide,  1,  8, 1,  8, 1,  6},
        {OpDivide, OpPlus,   10, 20, 1,  8, 1,  9},
        {OpDivide, OpMinus,  10, 20, 1,  8, 1,  9},
        {OpDivide, OpTimes,  10, 20, 1,  8, 1,  9},
        {OpDivide, OpDivide, 10, 20, 1,  8, 1,  9},
    };
    // clang-format on
    for (int i = 0; i < OpPairCount; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const OpPair& row = OpPairs[static_cast<std::size_t>(i)];
        const Row& want = expected[i];
        EXPECT_EQ(row.Op1, want.Op1);
        EXPECT_EQ(row.Op2, want.Op2);
        // A pair's index encodes its operators: row 6 is - and ×, at positions 1 and 2, and 4 * 1
        // + 2 = 6. Reordering the rows or OpChars alone breaks this.
        EXPECT_EQ(4 * OpPosition(row.Op1) + OpPosition(row.Op2), i);
        EXPECT_EQ(row.Ranges[0].Lo, want.Lo1);
        EXPECT_EQ(row.Ranges[0].Hi, want.Hi1);
        EXPECT_EQ(row.Ranges[1].Lo, want.Lo2);
        EXPECT_EQ(row.Ranges[1].Hi, want.Hi2);
        EXPECT_EQ(row.Ranges[2].Lo, want.Lo3);
        EXPECT_EQ(row.Ranges[2].Hi, want.Hi3);
    }
}

TEST(OperatorCharacters, AreTheFourWindows1252BytesInFixedOrder) {
    EXPECT_EQ(OpChars, (std::array<OpChar, 4>{43, 45, 215, 247}));
    // The ASCII signs are not operators here. The answer -1 must be ruled out before a position is
    // used as an index.
    EXPECT_EQ(OpPosition('*'), -1);
    EXPECT_EQ(OpPosition('/'), -1);
}

TEST(ArrangementsTable, IsEveryOrderingOfFourLettersInLexicographicOrder) {
    ASSERT_EQ(Arrangements.size(), 24u);
    for (std::size_t i = 0; i < Arrangements.size(); ++i) {
        // Sorting a copy leaves the row itself for the order check below. A row with a repeated
        // letter, say 1 1 3 4, would not sort to 1 2 3 4.
        Arrangement sorted = Arrangements[i];
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (Arrangement{1, 2, 3, 4})) << "row " << i + 1;
        // Strictly increasing rows of distinct permutations: 24 of them are all 24.
        if (i > 0) {
            EXPECT_LT(Arrangements[i - 1], Arrangements[i]) << "row " << i + 1;
        }
    }
}

TEST(ArrangementsTable, NamedRowsAreWhereTheGameExpectsThem) {
    // Arrangement numbers count from 1, so row 1 is index 0; a 0 passed here would wrap to a huge
    // index.
    auto row = [](int b) { return Arrangements[static_cast<std::size_t>(b - 1)]; };
    EXPECT_EQ(row(1), (Arrangement{1, 2, 3, 4}));
    EXPECT_EQ(row(2), (Arrangement{1, 2, 4, 3}));
    EXPECT_EQ(row(3), (Arrangement{1, 3, 2, 4}));
    EXPECT_EQ(row(6), (Arrangement{1, 4, 3, 2}));
    // Each first letter heads 3! = 6 rows, so the blocks start at rows 1, 7, 13 and 19.
    EXPECT_EQ(row(7), (Arrangement{2, 1, 3, 4}));
    EXPECT_EQ(row(13), (Arrangement{3, 1, 2, 4}));
    EXPECT_EQ(row(19), (Arrangement{4, 1, 2, 3}));
    EXPECT_EQ(row(24), (Arrangement{4, 3, 2, 1}));
}

// The letters A to D are stored as 1 to 4, so a 4 in the last place means D. The other three can
// be ordered in 3! = 6 ways, hence six rows.
TEST(ArrangementsTable, RowsEndingInDAreOneThreeSevenNineThirteenFifteen) {
    std::vector<int> endingInD;
    for (int b = 1; b <= ArrangementCount; ++b)
        if (Arrangements[static_cast<std::size_t>(b - 1)][3] == 4)
            endingInD.push_back(b);
    EXPECT_EQ(endingInD, (std::vector<int>{1, 3, 7, 9, 13, 15}));
}

} // namespace
} // namespace quorvale
