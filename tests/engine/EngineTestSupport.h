// Helpers shared by the engine tests: operator sets written briefly, and
// whether an equation holds in every group of a problem.
#pragma once

#include "Evaluate.h"
#include "Operators.h"

#include <initializer_list>

namespace quorvale::testing_support {

// The set of the given operators.
inline OpSet OpsOf(std::initializer_list<OpChar> ops) {
    OpSet s;
    for (OpChar c : ops)
        s.Insert(c);
    return s;
}

// Bit i of mask allows the operator at position i of OpChars.
inline OpSet OpsFromMask(int mask) {
    OpSet s;
    for (int i = 0; i < 4; ++i)
        if (mask & (1 << i))
            s.Insert(OpChars[static_cast<std::size_t>(i)]);
    return s;
}

// Whether row `arrangement` (1..24) with pair `pair` (0..15) solves all four groups.
inline bool HoldsEverywhere(const ProblemValues& v, int arrangement, int pair) {
    for (int g = 1; g <= 4; ++g) {
        OpChar op1 = 0, op2 = 0;
        int32_t result = 0;
        if (!TestGroup(v, g, arrangement, pair, op1, op2, result))
            return false;
    }
    return true;
}

} // namespace quorvale::testing_support
