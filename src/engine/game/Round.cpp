/*
 * Carries one set of counters from problem to problem, leaving the judging of an answer, and any
 * credit, to CheckAnswer.
 */
#include "Round.h"

namespace quorvale {

int32_t Round::EndSample() {
    counters_.ProblemNbr = 0;
    return counters_.ProblemNbr;
}

int32_t Round::NewProblem() {
    counters_.ProblemNbr = static_cast<int32_t>(static_cast<uint32_t>(counters_.ProblemNbr) + 1u);
    counters_.SolutionShown = false;
    counters_.FirstTry = true;
    return counters_.ProblemNbr;
}

// SolutionShown and FirstTry keep their old values here; NewProblem must follow to reset them
// before the next check.
void Round::NewSet() {
    counters_.ProblemNbr = 0;
    counters_.Score = 0.0f;
}

void Round::SolutionShown() {
    counters_.SolutionShown = true;
}

CheckOutcome Round::Check(const AnswerChoice& choice, const GroupReader& readGroup,
                          int32_t problemsPerSet, float rewardLevel) {
    return CheckAnswer(counters_, choice, readGroup, problemsPerSet, rewardLevel);
}

} // namespace quorvale
