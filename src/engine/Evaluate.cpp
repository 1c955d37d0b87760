/*
 * Checks one candidate equation against one group of four numbers. TestGroup validates its
 * indexes, looks up the letter order and the operator pair, and calls Calc twice, feeding the
 * first result into the second call. Calc computes sums, differences and products in 64 bits and
 * lets Wrap cut them to 32.
 */
#include "Evaluate.h"

#include "Tables.h"

#include <limits>
#include <string>

namespace quorvale {

namespace {

// Wrap-around arithmetic without signed-overflow UB.
int32_t Wrap(int64_t v) {
    // Keeps the low 32 bits: 2147483647 + 1 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

void CheckRange(const char* what, int value, int lo, int hi) {
    if (value < lo || value > hi)
        throw RangeError(std::string("Range check error: ") + what + " " + std::to_string(value) +
                         " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

} // namespace

int32_t Calc(int32_t a, OpChar op, int32_t b) {
    switch (op) {
    case OpPlus:
        return Wrap(int64_t{a} + b);
    case OpMinus:
        return Wrap(int64_t{a} - b);
    case OpTimes:
        return Wrap(int64_t{a} * b);
    case OpDivide:
        // The numbers on screen are all at least 1, so 0 never divides; a zero
        // divisor still must not end the process, and gives 0 like a non-operator.
        if (b == 0)
            return 0;
        // The true quotient, 2147483648, does not fit in int32_t, and the division would be
        // undefined; wrapped, it equals a.
        if (a == std::numeric_limits<int32_t>::min() && b == -1)
            return a;
        return a / b;
    default:
        return 0;
    }
}

bool TestGroup(const ProblemValues& values, int group, int arrangement, int pair, OpChar& op1,
               OpChar& op2, int32_t& result) {
    CheckRange("arrangement", arrangement, 1, ArrangementCount);
    const Arrangement& row = Arrangements[static_cast<std::size_t>(arrangement - 1)];
    for (int32_t letter : row)
        CheckRange("letter", letter, 1, 4);
    CheckRange("group", group, 1, 4);
    CheckRange("operator pair", pair, 0, OpPairCount - 1);

    const GroupNumbers& n = values[static_cast<std::size_t>(group - 1)];
    auto at = [&n](int32_t letter) { return n[static_cast<std::size_t>(letter - 1)]; };
    const OpPair& p = OpPairs[static_cast<std::size_t>(pair)];

    op1 = p.Op1;
    // Strictly left to right, without operator precedence: 2, 3, 4 with plus, then times, gives 5,
    // then 20.
    const int32_t r = Calc(at(row[0]), op1, at(row[1]));
    op2 = p.Op2;
    result = Calc(r, op2, at(row[2]));
    return result == at(row[3]);
}

} // namespace quorvale
