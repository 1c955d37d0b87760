// Evaluating one operation, and one group of a problem under one candidate
// equation (L1 op1 L2) op2 L3 = L4.
#pragma once

#include "Operators.h"

#include <array>
#include <cstdint>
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
// zero; any byte that is not an operator gives 0.
int32_t Calc(int32_t a, OpChar op, int32_t b);

// Evaluates group (1..4) under arrangement (1..24) and pair (0..15). Every
// index is checked before anything is read or written; a bad one raises
// RangeError and leaves the outputs untouched.
bool TestGroup(const ProblemValues& values, int group, int arrangement, int pair, OpChar& op1,
               OpChar& op2, int32_t& result);

} // namespace quorvale
