// The constant tables problems are made from and solutions searched in.
#pragma once

#include "Operators.h"

#include <array>
#include <cstdint>

namespace quorvale {

// A draw range as stored: numbers are drawn from Lo + 1 to Hi inclusive,
// the stored lower bound itself is never drawn.
struct StoredRange {
    int32_t Lo;
    int32_t Hi;
};

struct OpPair {
    OpChar Op1;
    OpChar Op2;
    std::array<StoredRange, 3> Ranges; // for N1, N2, N3
};

inline constexpr int OpPairCount = 16;
inline constexpr int ArrangementCount = 24;

namespace detail {
constexpr OpPair Row(OpChar op1, OpChar op2, StoredRange n1, StoredRange n2, StoredRange n3) {
    return OpPair{op1, op2, {n1, n2, n3}};
}
} // namespace detail

// Row index = 4 * position(op1) + position(op2). A constant of the build, so
// that what follows from it can be worked out at compile time.
// clang-format off
inline constexpr std::array<OpPair, OpPairCount> OpPairs = {
    detail::Row(OpPlus,   OpPlus,   {1, 20}, {1, 20}, {1, 20}),
    detail::Row(OpPlus,   OpMinus,  {1, 9},  {1, 9},  {1, 9}),
    detail::Row(OpPlus,   OpTimes,  {1, 5},  {1, 5},  {1, 5}),
    detail::Row(OpPlus,   OpDivide, {1, 9},  {1, 9},  {1, 10}),
    detail::Row(OpMinus,  OpPlus,   {8, 20}, {1, 7},  {1, 10}),
    detail::Row(OpMinus,  OpMinus,  {10, 20}, {1, 9}, {1, 9}),
    detail::Row(OpMinus,  OpTimes,  {10, 20}, {1, 10}, {1, 5}),
    detail::Row(OpMinus,  OpDivide, {10, 20}, {1, 10}, {1, 10}),
    detail::Row(OpTimes,  OpPlus,   {1, 8},  {1, 8},  {1, 6}),
    detail::Row(OpTimes,  OpMinus,  {1, 8},  {1, 8},  {1, 6}),
    detail::Row(OpTimes,  OpTimes,  {1, 8},  {1, 8},  {1, 6}),
    detail::Row(OpTimes,  OpDivide, {1, 8},  {1, 8},  {1, 6}),
    detail::Row(OpDivide, OpPlus,   {10, 20}, {1, 8}, {1, 9}),
    detail::Row(OpDivide, OpMinus,  {10, 20}, {1, 8}, {1, 9}),
    detail::Row(OpDivide, OpTimes,  {10, 20}, {1, 8}, {1, 9}),
    detail::Row(OpDivide, OpDivide, {10, 20}, {1, 8}, {1, 9}),
};
// clang-format on

// Letters 1..4 (A..D) playing N1, N2, N3, N4.
using Arrangement = std::array<int32_t, 4>;

// The 24 permutations of (1, 2, 3, 4) in lexicographic order; row b of the
// game's numbering (1..24) is Arrangements[b - 1].
extern const std::array<Arrangement, ArrangementCount> Arrangements;

} // namespace quorvale
