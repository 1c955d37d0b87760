// Drawing a new problem: an allowed operator pair, four groups of numbers
// that satisfy it, and one shuffle of the letters A, B and C.
#pragma once

#include "Evaluate.h"
#include "Operators.h"
#include "Random.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvale {

struct GeneratedProblem {
    int Pair = 0; // row of OpPairs
    // N[g][0..2] are the drawn N1, N2, N3 of group g (0-based), N[g][3] the answer.
    std::array<std::array<int32_t, 4>, 4> N{};
    // P[k - 1] is the number (1..4) shown under letter k; P[3] is always 4.
    std::array<int32_t, 4> P{1, 2, 3, 4};

    // The numbers as the fields show them: letter k of group g holds N[g][P[k] - 1].
    ProblemValues Shown() const;
    // The Arrangements row (1..24) of the equation the generator planted.
    int PlantedArrangement() const;
};

struct GenerationStats {
    int64_t Attempts = 0; // group attempts, over all restarts
    int64_t Restarts = 0; // tries given up after 1000 failed attempts at one group
};

// The texts of the failures the player can meet, in English; the window
// shows them translated. %1 stands for the MaxVal.
inline constexpr const char* NoWorkablePairText =
    "No problem can be made with the allowed operations and a maximum value of %1.";
inline constexpr const char* NoProblemMadeText = "No problem could be made with these settings.";

// Raised when the settings allow no operator pair that can make a problem
// (a hand-edited MaxVal too small for every allowed pair). what() is the
// English text with the MaxVal filled in; Text() and MaxVal() let the window
// say it in the player's language.
class GenerationError : public std::runtime_error {
  public:
    GenerationError(const char* text, int32_t maxVal);
    const char* Text() const { return text_; }
    int32_t MaxVal() const { return maxVal_; }

  private:
    const char* text_;
    int32_t maxVal_;
};

// A group whose attempt counter passes this is given up and the whole try
// is drawn afresh.
inline constexpr int MaxAttemptsPerGroup = 1000;
// Tries before giving up. Only a hand-edited MaxVal below 8 can come near it:
// there the rarest workable pair needs a few thousand tries on average.
inline constexpr int64_t MaxRestarts = 1'000'000;

// The smallest MaxVal at which pair (0..15) can complete a group.
int32_t SmallestWorkableMaxVal(int pair);

// Steps 1 to 4 of a generation. A pair that cannot complete a group at this
// MaxVal is never drawn; at MaxVal 8 and above every pair can, so there the
// draws are exactly those of the plain algorithm.
GeneratedProblem DrawProblem(const OpSet& opsAllowed, int32_t maxVal, RandomSource& random,
                             GenerationStats* stats = nullptr);

} // namespace quorvale
