// The two evaluation routines everything else builds on: one operation
// (Calc) and one group under one arrangement and pair (TestGroup).
#include "Evaluate.h"

#include <gtest/gtest.h>
#include <limits>

namespace quorvale {
namespace {

// Checks integer arithmetic on single operations, then the routine that applies two of them to
// three numbers of a group and compares the result with the fourth. Calc must return a defined
// value for every input tried here, including overflow, division by zero and unknown operators.
// TestGroup hands back its operators and value through reference parameters, so its tests fill
// those beforehand to tell written outputs from untouched ones.
TEST(Calc, ComputesOneOperationIn32BitArithmetic) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t A;
        OpChar Op;
        int32_t B;
        int32_t Want;
    };
    // An unknown operator and a division by zero both yield 0 rather than an error. Min divided by
    // -1 has no 32-bit result and wraps back to Min.
    const Case cases[] = {
        {3, OpPlus, 4, 7},        {7, OpDivide, 2, 3},
        {-7, OpDivide, 2, -3}, // truncated toward zero, not floored
        {7, OpDivide, -2, -3},    {5, OpMinus, 9, -4},
        {12, OpTimes, 3, 36},     {3, '*', 4, 0}, // the design-time items are not operators
        {8, '/', 2, 0},           {8, 0, 2, 0},
        {5, OpDivide, 0, 0},      {Max, OpPlus, 1, Min}, // two's complement wrap, no overflow trap
        {Min, OpMinus, 1, Max},   {Max, OpTimes, 2, -2},
        {Min, OpDivide, -1, Min},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calc(c.A, c.Op, c.B), c.Want)
            << c.A << " op " << static_cast<int>(c.Op) << " " << c.B;
}

TEST(Calc, CarriesANegativeIntermediateOn) {
    // 2 - 9 = -7 must keep its sign into the second step: -7 × 3 = -21.
    EXPECT_EQ(Calc(Calc(2, OpMinus, 9), OpTimes, 3), -21);
}

class TestGroupTest : public ::testing::Test {
  protected:
    // Each group differs, so reading the wrong one shows.
    const ProblemValues values{{
        {12, 3, 2, 8},
        {7, 2, 1, 4},
        {1, 1, 1, 1},
        {9, 6, 2, 5},
    }};
};

TEST_F(TestGroupTest, EvaluatesOneGroupAndHandsBackItsOperatorsAndValue) {
    struct Case {
        int Group, Arrangement, Pair;
        bool Holds;
        OpChar Op1, Op2;
        int32_t Result;
    };
    // Groups and arrangements count from 1, pairs from 0. The pairs here fit 4 × first + second,
    // with plus 0, minus 1, times 2 and divide 3: 14 = 4 × 3 + 2 is divide, then times. Operators
    // and result are expected even where the group does not hold, as in 12 ÷ 3 × 8 = 32 against 2.
    const Case cases[] = {
        {1, 1, 12, false, OpDivide, OpPlus, 6},   // (12 ÷ 3) + 2
        {1, 1, 14, true, OpDivide, OpTimes, 8},   // (12 ÷ 3) × 2
        {1, 2, 14, false, OpDivide, OpTimes, 32}, // (A ÷ B) × D against C
        {2, 1, 12, true, OpDivide, OpPlus, 4},    // 7 ÷ 2 truncates to 3
        {4, 24, 4, true, OpMinus, OpPlus, 9},     // (D - C) + B = A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "group " << c.Group << " arrangement " << c.Arrangement
                                          << " pair " << c.Pair);
        // Start values that no case expects, so an output left unwritten fails the comparison.
        OpChar op1 = '?', op2 = '?';
        int32_t result = -12345;
        EXPECT_EQ(TestGroup(values, c.Group, c.Arrangement, c.Pair, op1, op2, result), c.Holds);
        EXPECT_EQ(op1, c.Op1);
        EXPECT_EQ(op2, c.Op2);
        EXPECT_EQ(result, c.Result);
    }
}

TEST_F(TestGroupTest, RejectsAnIndexOutOfRangeBeforeWritingAnyOutput) {
    struct Case {
        int Group, Arrangement, Pair;
    };
    // Each case puts one index just outside its range and keeps the other two valid: groups run 1
    // to 4, arrangements 1 to 24, pairs 0 to 15.
    const Case cases[] = {{1, 0, 0}, {1, 25, 0}, {0, 1, 0}, {5, 1, 0}, {1, 1, -1}, {1, 1, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "group " << c.Group << " arrangement " << c.Arrangement
                                          << " pair " << c.Pair);
        OpChar op1 = '?', op2 = '?';
        int32_t result = -12345;
        EXPECT_THROW(TestGroup(values, c.Group, c.Arrangement, c.Pair, op1, op2, result),
                     RangeError);
        // The start values must survive the throw, so a caller that catches the error still holds
        // what it had before.
        EXPECT_EQ(op1, '?');
        EXPECT_EQ(op2, '?');
        EXPECT_EQ(result, -12345);
    }
}

} // namespace
} // namespace quorvale
