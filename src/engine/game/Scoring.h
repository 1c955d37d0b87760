// Checking the player's equation and keeping the credit of a set.
#pragma once

#include "Evaluate.h"
#include "Operators.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvale {

// The counters of the current problem and set.
struct GameCounters {
    int32_t ProblemNbr = 0;     // problems generated in the set, the one on screen included
    float Score = 0.0f;         // credit in steps of 0.5
    bool SolutionShown = false; // a shown solution earns no credit
    bool FirstTry = true;       // no wrong check on this problem yet
};

// The six answer columns in equation order: V1, O1, V2, O2, V3, Ans. A
// position is -1 without a selection; letter positions 0..3 are A..D. The
// operators are the first characters of the selected operator items.
struct AnswerChoice {
    std::array<int, 6> Positions{-1, -1, -1, -1, -1, -1};
    OpChar Op1 = 0;
    OpChar Op2 = 0;
};

// The messages of a check, one line each; the end of a set below the level
// joins its credit message and NiceTryMsg with a carriage return.
inline constexpr std::string_view BlanksMsg =
    "Oh no, I'm not going to fill in those blanks for you!";
inline constexpr std::string_view RepeatMsg = "Sorry, each variable must occur exactly one time";
inline constexpr std::string_view WrongMsg = "Sorry";
inline constexpr std::string_view TwiceMsg = "Hey! No extra credit for solving twice!";
inline constexpr std::string_view FirstTryMsg = "You got it!";
inline constexpr std::string_view HalfMsg = "Correct, but only half credit for multiple guesses";
inline constexpr std::string_view NiceTryMsg =
    "Nice try on this set of problems, but I'm sure you can do better.";

inline constexpr float FullCredit = 1.0f;
inline constexpr float HalfCredit = 0.5f;

enum class AfterCheck {
    Stay,        // rejected or wrong: the problem stays
    NextProblem, // refresh the score line, then generate the next problem
    Reward,      // end of set: show the reward dialog, then start a new set
    NewSet,      // end of set below the level: start a new set
};

struct CheckOutcome {
    std::string Message; // the one message box to show first
    AfterCheck Next = AfterCheck::Stay;
};

// The numbers of group 1..4 as its fields show them, read afresh per call.
using GroupReader = std::function<GroupNumbers(int group)>;

// Judges one press of the check button and updates the counters. Starting
// the new set (counters to 0) is left to the caller, as the Reset button does it.
CheckOutcome CheckAnswer(GameCounters& game, const AnswerChoice& choice,
                         const GroupReader& readGroup, int32_t problemsPerSet, float rewardLevel);

// Whether a finished set earns the reward: Score / ProblemNbr in double
// against the single-precision level widened exactly.
bool EarnsReward(float score, int32_t problemNbr, float rewardLevel);

} // namespace quorvale
