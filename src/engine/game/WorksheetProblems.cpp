#include "WorksheetProblems.h"

#include "Generator.h"
#include "Tables.h"

#include <stdexcept>

namespace quorvale {

std::vector<WorksheetProblem> DrawWorksheet(const OpSet& opsAllowed, int32_t maxVal, int count,
                                            RandomSource& random) {
    if (count < 0)
        throw std::invalid_argument("A worksheet needs a count of at least 0");
    // Start-up draws the sample before the player's first problem.
    DrawProblem(opsAllowed, maxVal, random);
    std::vector<WorksheetProblem> problems;
    problems.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        WorksheetProblem p;
        p.Shown = DrawProblem(opsAllowed, maxVal, random).Shown();
        const auto found = FindSolution(p.Shown, opsAllowed);
        // The planted equation always holds, so the search cannot come back empty.
        if (!found)
            throw std::logic_error("A drawn problem has no solution");
        p.Key = *found;
        problems.push_back(p);
    }
    return problems;
}

KeyLines KeyFor(const WorksheetProblem& problem) {
    const Arrangement& row = Arrangements[static_cast<std::size_t>(problem.Key.Arrangement - 1)];
    const OpPair& pair = OpPairs[static_cast<std::size_t>(problem.Key.Pair)];
    auto letter = [&](std::size_t i) { return static_cast<char>('A' + row[i] - 1); };
    KeyLines lines;
    // Shaped like the group lines below it, letters in place of numbers.
    const char text[] = {'(',       letter(0), static_cast<char>(pair.Op1),
                         letter(1), ')',       static_cast<char>(pair.Op2),
                         letter(2), ' ',       '=',
                         ' ',       letter(3)};
    lines.Equation.assign(text, sizeof text);
    for (int g = 1; g <= 4; ++g)
        lines.Groups[static_cast<std::size_t>(g - 1)] =
            GroupSolutionLine(problem.Shown, g, problem.Key);
    return lines;
}

} // namespace quorvale
