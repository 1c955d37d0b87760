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

// Row index = 4 * position(op1) + position(op2).
extern const std::array<OpPair, OpPairCount> OpPairs;

// Letters 1..4 (A..D) playing N1, N2, N3, N4.
using Arrangement = std::array<int32_t, 4>;

// The 24 permutations of (1, 2, 3, 4) in lexicographic order; row b of the
// game's numbering (1..24) is Arrangements[b - 1].
extern const std::array<Arrangement, ArrangementCount> Arrangements;

} // namespace quorvale
