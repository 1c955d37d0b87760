// Turns the steps of play into rows of the record. The window reports what
// happened; the journal answers what, if anything, is to be written.
#pragma once

#include "PlayRecords.h"
#include "Scoring.h"
#include "Settings.h"

#include <optional>

namespace quorvale {

// Two clocks: the wall clock dates a row, the steady one times a problem.
struct PlayClock {
    int64_t WallMs = 0;
    int64_t SteadyMs = 0;
};

struct JournalRows {
    std::optional<ProblemRecord> Problem;
    std::optional<SetRecord> Set;
};

class PlayJournal {
  public:
    // A problem made with OpPairs row pair is on the board. The one it
    // replaces, if it was never answered correctly, is recorded as skipped.
    JournalRows NewProblem(int pair, const Settings& settings, PlayClock now);
    // The problem on the board is the start-up sample: it is never recorded.
    void SampleShown();
    // The solution of the problem on the board was shown.
    void SolutionShown();
    // One press of the check button, judged: counters are the round's after
    // the check (before a finished set is reset).
    JournalRows Checked(const CheckOutcome& outcome, const GameCounters& counters,
                        const Settings& settings, PlayClock now);

  private:
    struct OnBoard {
        int Pair = 0;
        RecordedSettings In;
        int64_t SteadyMs = 0;
        int32_t Tries = 0;
        bool SolutionShown = false;
    };
    std::optional<OnBoard> board_; // empty for the sample and once answered
    // The row of the problem on the board, as it stands now.
    ProblemRecord BoardRecord(PlayClock now) const;
};

} // namespace quorvale
