// The round: the counters of the problem on screen and of its set, and every
// step that changes them. The window reads its controls, calls one step and
// carries out the answer. How one check is judged is CheckAnswer's rule
// (Scoring.h); the round applies it to its own counters.
#pragma once

#include "Scoring.h"

#include <cstdint>

namespace quorvale {

class Round {
  public:
    const GameCounters& Counters() const { return counters_; }

    // The sample has been drawn and shown solved. It is not one of the set's
    // problems, so the count goes back to 0; answers the number to show.
    int32_t EndSample();

    // A new problem is on screen: counted, unsolved, at its first try.
    // Answers the number to show in the problem line. The count wraps
    // instead of overflowing, however long a set runs.
    int32_t NewProblem();

    // Start-up before the sample is drawn, Reset, and the end of a set: no
    // problem and no credit yet. After Reset and a set's end the window shows
    // the reset score line and draws the first problem.
    void NewSet();

    // A solution was shown: the problem on screen earns no credit.
    void SolutionShown();

    // One press of the check button; the outcome says what the window shows
    // and does next (AfterCheck::Reward and ::NewSet both end in NewSet).
    CheckOutcome Check(const AnswerChoice& choice, const GroupReader& readGroup,
                       int32_t problemsPerSet, float rewardLevel);

  private:
    GameCounters counters_;
};

} // namespace quorvale
