/*
 * Draws problems from a random source, picks an equation for each and turns the result into answer
 * key text. DrawWorksheet and DrawExample hand the shown numbers of each draw to KeyEquation,
 * which keeps the equations TestGroup accepts and prefers one that StepsWithin accepts too. The
 * order of draws matters: the sample comes first, and choosing a key takes nothing from the
 * source, so a sheet stays in step with a game seeded alike.
 */
#include "WorksheetProblems.h"

#include "Generator.h"
#include "Tables.h"

#include <stdexcept>

namespace quorvale {

std::vector<WorksheetProblem> DrawWorksheet(const OpSet& opsAllowed, int32_t maxVal, int count,
                                            RandomSource& random) {
    // Checked before the first draw, so a refused call leaves random where it was.
    if (count < 0)
        throw std::invalid_argument("A worksheet needs a count of at least 0");
    // Start-up draws the sample before the player's first problem.
    DrawProblem(opsAllowed, maxVal, random);
    std::vector<WorksheetProblem> problems;
    problems.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        WorksheetProblem p;
        p.Shown = DrawProblem(opsAllowed, maxVal, random).Shown();
        const auto found = KeyEquation(p.Shown, opsAllowed, maxVal);
        // The planted equation always holds, so the search cannot come back empty.
        if (!found)
            throw std::logic_error("A drawn problem has no solution");
        p.Key = *found;
        problems.push_back(p);
    }
    return problems;
}

WorksheetProblem DrawExample(const OpSet& opsAllowed, int32_t maxVal, uint64_t seed) {
    // Being non-zero, the constant makes the example's generator start from another seed than the
    // one passed in.
    constexpr uint64_t ExampleStream = 0x9E3779B97F4A7C15u; // any fixed odd number
    constexpr int Tries = 20;
    MersenneRandom random(seed ^ ExampleStream);
    WorksheetProblem example;
    // If no try keeps its steps in range, the last problem drawn is returned; its key still holds
    // in every group.
    for (int i = 0; i < Tries; ++i) {
        example.Shown = DrawProblem(opsAllowed, maxVal, random).Shown();
        const auto key = KeyEquation(example.Shown, opsAllowed, maxVal);
        if (!key)
            throw std::logic_error("A drawn problem has no solution");
        example.Key = *key;
        if (StepsWithin(example.Shown, example.Key, maxVal))
            break;
    }
    return example;
}

bool StepsWithin(const ProblemValues& values, Solution solution, int32_t maxVal) {
    const Arrangement& row = Arrangements[static_cast<std::size_t>(solution.Arrangement - 1)];
    const OpPair& pair = OpPairs[static_cast<std::size_t>(solution.Pair)];
    auto step = [maxVal](int32_t a, OpChar op, int32_t b, int32_t& out) {
        // Zero is tested first because a remainder by zero is undefined. 7 / 2 is refused here,
        // before Calc could hand back a number for it.
        if (op == OpDivide && (b == 0 || a % b != 0))
            return false;
        out = Calc(a, op, b);
        return out >= 1 && out <= maxVal;
    };
    for (const GroupNumbers& n : values) {
        auto at = [&](std::size_t i) { return n[static_cast<std::size_t>(row[i] - 1)]; };
        int32_t first = 0, second = 0;
        // The second step runs only when the first passed, so first is then in range. (3-5)+4
        // fails at -2 although it ends at 2; with maxVal 20, (9+8)x2 passes 17 and fails at 34.
        if (!step(at(0), pair.Op1, at(1), first) || !step(first, pair.Op2, at(2), second))
            return false;
    }
    return true;
}

std::optional<Solution> KeyEquation(const ProblemValues& values, const OpSet& allowed,
                                    int32_t maxVal) {
    // The fallback: the first equation that holds but has a step out of range. It is set once and
    // returned only after all candidates are through.
    std::optional<Solution> first;
    for (int b = 1; b <= ArrangementCount; ++b)
        for (int p = 0; p < OpPairCount; ++p) {
            const OpPair& pair = OpPairs[static_cast<std::size_t>(p)];
            if (!allowed.Contains(pair.Op1) || !allowed.Contains(pair.Op2))
                continue;
            bool holds = true;
            for (int g = 1; g <= 4 && holds; ++g) {
                OpChar op1 = 0, op2 = 0;
                int32_t result = 0;
                holds = TestGroup(values, g, b, p, op1, op2, result);
            }
            if (!holds)
                continue;
            // An equation with good steps wins even over an earlier fallback. With 3, 5, 4, 2 as A
            // to D, (A-B)+C = D comes first but passes through -2; the later (A+C)-B = D goes 7, 2
            // and is taken if it holds in every group.
            if (StepsWithin(values, Solution{b, p}, maxVal))
                return Solution{b, p};
            if (!first)
                first = Solution{b, p};
        }
    return first;
}

KeyLines KeyFor(const WorksheetProblem& problem) {
    // Key must hold a real solution: arrangements start at 1, so the default 0 has no row.
    const Arrangement& row = Arrangements[static_cast<std::size_t>(problem.Key.Arrangement - 1)];
    const OpPair& pair = OpPairs[static_cast<std::size_t>(problem.Key.Pair)];
    auto letter = [&](std::size_t i) { return static_cast<char>('A' + row[i] - 1); };
    KeyLines lines;
    // Shaped like the group lines below it, letters in place of numbers.
    const char text[] = {'(',       letter(0), static_cast<char>(pair.Op1),
                         letter(1), ')',       static_cast<char>(pair.Op2),
                         letter(2), ' ',       '=',
                         ' ',       letter(3)};
    // text has no closing zero, so its length of eleven characters must be passed along.
    lines.Equation.assign(text, sizeof text);
    for (int g = 1; g <= 4; ++g)
        lines.Groups[static_cast<std::size_t>(g - 1)] =
            GroupSolutionLine(problem.Shown, g, problem.Key);
    return lines;
}

} // namespace quorvale
