// The problems of a printed worksheet and their answer key, drawn exactly as
// the game draws them, so a game seeded the same way shows the same problems.
#pragma once

#include "Evaluate.h"
#include "Operators.h"
#include "Random.h"
#include "Search.h"
#include "SheetCode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvale {

struct WorksheetProblem {
    ProblemValues Shown{}; // [group][letter A..D], as the number fields show them
    // The equation KeyEquation chooses with the sheet's operations.
    Solution Key{};
};

// The largest worksheet; more pages than that help no class.
inline constexpr int MaxWorksheetProblems = 1000;
static_assert(MaxWorksheetProblems <= GreatestCodeProblems,
              "every sheet's code carries its number of problems");

// The count problems that a game whose generator starts as random does shows
// after its start-up sample, in the order the game shows them. The sample is
// drawn and left out. Raises GenerationError when the settings allow no
// problem at all.
std::vector<WorksheetProblem> DrawWorksheet(const OpSet& opsAllowed, int32_t maxVal, int count,
                                            RandomSource& random);

// True when each step of the equation, in every group, is a whole number
// from 1 to maxVal: no negative, zero or broken number on the way, which a
// child working with the sheet's numbers would not expect.
bool StepsWithin(const ProblemValues& values, Solution solution, int32_t maxVal);

// The key of a sheet's problem: in the solution search's order over the
// pairs whose operations are allowed, the first equation whose steps stay
// within 1..maxVal, else the first that holds at all. Nothing when none does.
// ("Show  a solution" in the game keeps to FindSolution.)
std::optional<Solution> KeyEquation(const ProblemValues& values, const OpSet& allowed,
                                    int32_t maxVal);

// The worked example at the top of a sheet: a problem of the sheet's kind,
// drawn from a source of its own so that the sheet's problems stay the
// game's, and one whose key keeps its steps in range where the draws allow.
WorksheetProblem DrawExample(const OpSet& opsAllowed, int32_t maxVal, uint64_t seed);

// One problem's line in the answer key, in Windows-1252 bytes.
struct KeyLines {
    // The equation in letters, shaped like the group lines: "(B+A)\xD7" "C = D".
    std::string Equation;
    // Each group's equation, as "Show  a solution" writes it.
    std::array<std::string, 4> Groups;
};
KeyLines KeyFor(const WorksheetProblem& problem);

} // namespace quorvale
