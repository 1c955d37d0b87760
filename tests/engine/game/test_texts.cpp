// The score line and the equation line, byte for byte.
#include "Texts.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

// The two fields the window puts into "Score: %1 of %2": the credit as
// "%4.1f" with the locale's separator, the count as "%2d".
TEST(ScoreLineFields, AreTheCreditAndCountWithWidthsFourAndTwo) {
    struct Case {
        float Score;
        int32_t ProblemNbr;
        const char* Separator;
        const char* Credit;
        const char* Count;
    };
    const Case cases[] = {
        {2.5f, 3, ".", " 2.5", " 3"},   {0, 0, ".", " 0.0", " 0"},
        {2.5f, 3, ",", " 2,5", " 3"},   {10, 10, ".", "10.0", "10"},
        {12.5f, 20, ".", "12.5", "20"}, {100.5f, 120, ".", "100.5", "120"},
    };
    for (const Case& c : cases) {
        const ScoreFields f = ScoreLineFields(c.Score, c.ProblemNbr, c.Separator);
        EXPECT_EQ(f.Credit, c.Credit) << c.Score;
        EXPECT_EQ(f.Count, c.Count) << c.ProblemNbr;
    }
}

TEST(ScoreLine, ResetTextHasALeadingSpaceAndNoDecimals) {
    EXPECT_EQ(ResetScoreLine, " Score: 0 of 0");
}

TEST(EquationLine, PlacesTheSixColumnsWithFixedSpacing) {
    struct Case {
        std::array<char, 6> Columns;
        const char* Want;
    };
    const Case cases[] = {
        {{'_', '_', '_', '_', '_', '_'}, "( _      _      _ )    _     _  =  _"},
        {{'_', '_', '_', '_', '_', 'D'}, "( _      _      _ )    _     _  =  D"},
        {{'A', '+', 'B', '\xD7', 'C', 'D'}, "( A      +      B )    \xD7     C  =  D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EquationLine(c.Columns), c.Want);
}

} // namespace
} // namespace quorvale
