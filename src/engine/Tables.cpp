/*
 * Defines the constant rows for operator pairs and for the orders of four letters. The pair rows
 * are written by hand in the order the header's index formula needs: minus then times is row 4 * 1
 * + 2 = 6. The arrangements are computed instead of typed.
 */
#include "Tables.h"

#include <algorithm>

namespace quorvale {

namespace {

constexpr OpPair Row(OpChar op1, OpChar op2, StoredRange n1, StoredRange n2, StoredRange n3) {
    return OpPair{op1, op2, {n1, n2, n3}};
}

constexpr std::array<Arrangement, ArrangementCount> MakeArrangements() {
    std::array<Arrangement, ArrangementCount> rows{};
    // Must start sorted ascending, because std::next_permutation only steps forward; from any
    // other order the rows would not begin at the lexicographic first.
    Arrangement a = {1, 2, 3, 4};
    for (auto& row : rows) {
        // Stored before advancing, so row 0 is 1 2 3 4 and row 1 is 1 2 4 3. The step after the
        // last row wraps to the start and is not stored.
        row = a;
        std::next_permutation(a.begin(), a.end());
    }
    return rows;
}

} // namespace

// clang-format off
const std::array<OpPair, OpPairCount> OpPairs = {
    Row(OpPlus,   OpPlus,   {1, 20}, {1, 20}, {1, 20}),
    Row(OpPlus,   OpMinus,  {1, 9},  {1, 9},  {1, 9}),
    Row(OpPlus,   OpTimes,  {1, 5},  {1, 5},  {1, 5}),
    Row(OpPlus,   OpDivide, {1, 9},  {1, 9},  {1, 10}),
    Row(OpMinus,  OpPlus,   {8, 20}, {1, 7},  {1, 10}),
    Row(OpMinus,  OpMinus,  {10, 20}, {1, 9}, {1, 9}),
    Row(OpMinus,  OpTimes,  {10, 20}, {1, 10}, {1, 5}),
    Row(OpMinus,  OpDivide, {10, 20}, {1, 10}, {1, 10}),
    Row(OpTimes,  OpPlus,   {1, 8},  {1, 8},  {1, 6}),
    Row(OpTimes,  OpMinus,  {1, 8},  {1, 8},  {1, 6}),
    Row(OpTimes,  OpTimes,  {1, 8},  {1, 8},  {1, 6}),
    Row(OpTimes,  OpDivide, {1, 8},  {1, 8},  {1, 6}),
    Row(OpDivide, OpPlus,   {10, 20}, {1, 8}, {1, 9}),
    Row(OpDivide, OpMinus,  {10, 20}, {1, 8}, {1, 9}),
    Row(OpDivide, OpTimes,  {10, 20}, {1, 8}, {1, 9}),
    Row(OpDivide, OpDivide, {10, 20}, {1, 8}, {1, 9}),
};
// clang-format on

const std::array<Arrangement, ArrangementCount> Arrangements = MakeArrangements();

} // namespace quorvale
