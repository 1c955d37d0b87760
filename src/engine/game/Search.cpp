/*
 * Tries each arrangement with each allowed operator pair until one equation holds in all four
 * groups, and spells out one group's equation for a solution already found. Both halves rest on
 * TestGroup: the search uses its verdict, the writer only the operators and result it fills in.
 */
#include "Search.h"

#include "Tables.h"

namespace quorvale {

std::optional<Solution> FindSolution(const ProblemValues& values, SearchStats* stats) {
    return FindSolution(values, OpSet::All(), stats);
}

std::optional<Solution> FindSolution(const ProblemValues& values, const OpSet& allowed,
                                     SearchStats* stats) {
    SearchStats counted;
    std::optional<Solution> found;
    // The test of found in both loop heads ends the whole search at the first hit, so the lowest
    // arrangement wins, then the lowest pair.
    for (int b = 1; b <= ArrangementCount && !found; ++b)
        for (int p = 0; p < OpPairCount && !found; ++p) {
            const OpPair& pair = OpPairs[static_cast<std::size_t>(p)];
            if (!allowed.Contains(pair.Op1) || !allowed.Contains(pair.Op2))
                continue;
            ++counted.Candidates;
            bool holds = true;
            // A candidate that fails in group 2 adds one candidate and two evaluations.
            for (int g = 1; g <= 4 && holds; ++g) {
                OpChar op1 = 0, op2 = 0;
                int32_t result = 0;
                ++counted.Evaluations;
                holds = TestGroup(values, g, b, p, op1, op2, result);
            }
            if (holds)
                found = Solution{b, p};
        }
    if (stats != nullptr) {
        stats->Candidates += counted.Candidates;
        stats->Evaluations += counted.Evaluations;
    }
    return found;
}

std::string GroupSolutionLine(const ProblemValues& values, int group, Solution solution) {
    OpChar op1 = 0, op2 = 0;
    int32_t result = 0;
    TestGroup(values, group, solution.Arrangement, solution.Pair, op1, op2, result);
    // Rows and letters both count from 1, hence the two subtractions: in row 2, 1, 3, 4 num(0)
    // reads n[1], the number of letter B.
    const Arrangement& row = Arrangements[static_cast<std::size_t>(solution.Arrangement - 1)];
    const GroupNumbers& n = values[static_cast<std::size_t>(group - 1)];
    auto num = [&](int i) {
        return std::to_string(n[static_cast<std::size_t>(row[static_cast<std::size_t>(i)] - 1)]);
    };
    // Appended in place: the chain of operator+ trips a false -Wrestrict in GCC 12.
    std::string line = "(";
    line += num(0);
    line += static_cast<char>(op1);
    line += num(1);
    line += ')';
    line += static_cast<char>(op2);
    line += num(2);
    line += " = ";
    line += std::to_string(result);
    return line;
}

} // namespace quorvale
