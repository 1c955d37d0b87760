// The exhaustive search for an equation that holds in all four groups.
#pragma once

#include "Evaluate.h"
#include "Operators.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvale {

struct Solution {
    int Arrangement; // row 1..24 of Arrangements
    int Pair;        // row 0..15 of OpPairs
};

// What searches did, added up over every search given the same record.
struct SearchStats {
    int64_t Candidates = 0;  // arrangement and pair combinations tried
    int64_t Evaluations = 0; // groups evaluated
};

// Tries arrangement 1..24, pair 0..15, group 1..4 (innermost) and returns the
// first candidate that holds in every group, or nothing. All sixteen pairs are
// tried, whatever the settings allow. A candidate is left at the first group
// it fails in.
std::optional<Solution> FindSolution(const ProblemValues& values, SearchStats* stats = nullptr);
// The same search over only the pairs whose two operators are in allowed:
// the first equation that a player limited to those operators can enter.
// Pairs left out are not counted as candidates.
std::optional<Solution> FindSolution(const ProblemValues& values, const OpSet& allowed,
                                     SearchStats* stats = nullptr);

// The equation of one group (1..4) under a solution, e.g. "(7+3)\xD7" "2 = 20",
// in Windows-1252 bytes.
std::string GroupSolutionLine(const ProblemValues& values, int group, Solution solution);

} // namespace quorvale
