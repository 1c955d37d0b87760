/*
 * Tests a candidate equation on one group by turning table rows into letters and operators, then
 * applying Calc twice, strictly left to right.
 */
#include "Evaluate.h"

#include "Tables.h"

#include <string>

namespace quorvale {

namespace {

void CheckRange(const char* what, int value, int lo, int hi) {
    if (value < lo || value > hi)
        throw RangeError(std::string("Range check error: ") + what + " " + std::to_string(value) +
                         " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

} // namespace

bool TestGroup(const ProblemValues& values, int group, int arrangement, int pair, OpChar& op1,
               OpChar& op2, int32_t& result) {
    CheckRange("arrangement", arrangement, 1, ArrangementCount);
    const Arrangement& row = Arrangements[static_cast<std::size_t>(arrangement - 1)];
    for (int32_t letter : row)
        CheckRange("letter", letter, 1, 4);
    CheckRange("group", group, 1, 4);
    CheckRange("operator pair", pair, 0, OpPairCount - 1);

    // Letters and groups count from 1, hence the subtractions. With numbers 2, 3, 4, 20, row 1, 2,
    // 3, 4 and operators + and ×, r is 5 and result 20, so the test holds.
    const GroupNumbers& n = values[static_cast<std::size_t>(group - 1)];
    auto at = [&n](int32_t letter) { return n[static_cast<std::size_t>(letter - 1)]; };
    const OpPair& p = OpPairs[static_cast<std::size_t>(pair)];

    op1 = p.Op1;
    const int32_t r = Calc(at(row[0]), op1, at(row[1]));
    op2 = p.Op2;
    result = Calc(r, op2, at(row[2]));
    return result == at(row[3]);
}

} // namespace quorvale
