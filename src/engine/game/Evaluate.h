// Evaluating one operation, and one group of a problem under one candidate
// equation (L1 op1 L2) op2 L3 = L4.
#pragma once

#include "Operators.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quorvale {

// The numbers of a problem, [group 1..4][letter 1..4 = A..D], stored 0-based.
using GroupNumbers = std::array<int32_t, 4>;
using ProblemValues = std::array<GroupNumbers, 4>;

// Raised for an index outside a table, the values or the answer columns.
class RangeError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// One operation in 32-bit two's complement arithmetic; "÷" truncates toward
// zero; any byte that is not an operator gives 0. Usable at compile time,
// where the generator works out its thresholds.
constexpr int32_t Calc(int32_t a, OpChar op, int32_t b) {
    // Wrap-around arithmetic without signed-overflow UB.
    auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
    switch (op) {
    case OpPlus:
        return wrap(int64_t{a} + b);
    case OpMinus:
        return wrap(int64_t{a} - b);
    case OpTimes:
        return wrap(int64_t{a} * b);
    case OpDivide:
        // The numbers on screen are all at least 1, so 0 never divides; a zero
        // divisor still must not end the process, and gives 0 like a non-operator.
        if (b == 0)
            return 0;
        if (a == std::numeric_limits<int32_t>::min() && b == -1)
            return a;
        return a / b;
    default:
        return 0;
    }
}

// Evaluates group (1..4) under arrangement (1..24) and pair (0..15). Every
// index is checked before anything is read or written; a bad one raises
// RangeError and leaves the outputs untouched.
bool TestGroup(const ProblemValues& values, int group, int arrangement, int pair, OpChar& op1,
               OpChar& op2, int32_t& result);

} // namespace quorvale
