// The score line and the equation line, byte for byte.
#include "Texts.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(ScoreLine, FillsScoreOfCountWithWidthsFourAndTwo) {
    struct Case {
        float Score;
        int32_t ProblemNbr;
        const char* Separator;
        const char* Want;
    };
    const Case cases[] = {
        {2.5f, 3, ".", "Score:  2.5 of  3"},   {0, 0, ".", "Score:  0.0 of  0"},
        {2.5f, 3, ",", "Score:  2,5 of  3"},   {10, 10, ".", "Score: 10.0 of 10"},
        {12.5f, 20, ".", "Score: 12.5 of 20"}, {100.5f, 120, ".", "Score: 100.5 of 120"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreLine(c.Score, c.ProblemNbr, c.Separator), c.Want);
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
