/*
 * Follows the problem on the board from NewProblem to its correct answer and hands back the rows
 * to be written. The methods share board_, which is empty when there is nothing to record. A
 * correct check must be reported before the next NewProblem, which would otherwise record the
 * solved problem as skipped.
 */
#include "PlayJournal.h"

#include "Levels.h"
#include "Tables.h"

namespace quorvale {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

char TypedOp(OpChar op) {
    switch (op) {
    case OpPlus:
        return '+';
    case OpMinus:
        return '-';
    case OpTimes:
        return 'x';
    case OpDivide:
        return '/';
    default:
        return '?';
    }
}

RecordedSettings RecordSettings(const Settings& s) {
    RecordedSettings r;
    for (OpChar op : OpChars)
        if (s.OpsAllowed.Contains(op))
            r.Ops += TypedOp(op);
    r.MaxVal = s.MaxVal;
    r.ProblemsPerSet = s.ProblemsPerSet;
    r.RewardLevel = s.RewardLevel;
    // Settings that match no level leave Level as it was initialised.
    if (const auto level = LevelOf(s))
        r.Level = std::string(Levels[*level].Key);
    return r;
}

// Reads board_ without a test, so callers must first make sure that it is set.
ProblemRecord PlayJournal::BoardRecord(PlayClock now) const {
    ProblemRecord r;
    r.WhenMs = now.WallMs;
    const OpPair& p = OpPairs[static_cast<std::size_t>(board_->Pair)];
    r.Op1 = TypedOp(p.Op1);
    r.Op2 = TypedOp(p.Op2);
    r.Tries = board_->Tries;
    r.SolutionShown = board_->SolutionShown;
    // The steady clock keeps a change of the wall clock out of the time: 12500 ms apart gives 12.5
    // seconds.
    r.Seconds = static_cast<double>(now.SteadyMs - board_->SteadyMs) / 1000.0;
    r.In = board_->In;
    return r;
}

JournalRows PlayJournal::NewProblem(int pair, const Settings& settings, PlayClock now) {
    JournalRows rows;
    if (board_) {
        ProblemRecord skipped = BoardRecord(now);
        skipped.Skipped = true;
        rows.Problem = skipped;
    }
    // The settings are copied now, so the row tells what the problem was started under even if the
    // options change before it is answered.
    board_ = OnBoard{pair, RecordSettings(settings), now.SteadyMs, 0, false};
    return rows;
}

void PlayJournal::SampleShown() {
    board_.reset();
}

void PlayJournal::SolutionShown() {
    if (board_)
        board_->SolutionShown = true;
}

JournalRows PlayJournal::Checked(const CheckOutcome& outcome, const GameCounters& counters,
                                 const Settings& settings, PlayClock now) {
    JournalRows rows;
    // Blanks and a repeated letter are not guesses: nothing was judged.
    if (outcome.Message == BlanksMsg || outcome.Message == RepeatMsg)
        return rows;
    const bool ended = outcome.Next == AfterCheck::Reward || outcome.Next == AfterCheck::NewSet;
    if (board_) {
        // Counted before the row is built, so the correct check is included: one wrong guess and
        // then the right one give 2 tries.
        ++board_->Tries;
        if (outcome.Next != AfterCheck::Stay) {
            ProblemRecord done = BoardRecord(now);
            // Only the start is compared, because at the end of a set NiceTryMsg may follow the
            // credit message. A message that matches neither leaves Credit at its default.
            if (StartsWith(outcome.Message, FirstTryMsg))
                done.Credit = FullCredit;
            else if (StartsWith(outcome.Message, HalfMsg))
                done.Credit = HalfCredit;
            rows.Problem = done;
            board_.reset();
        }
    }
    // Stands outside the test of board_, so a set that ends without a recorded problem still gets
    // its row.
    if (ended) {
        SetRecord set;
        set.WhenMs = now.WallMs;
        set.Problems = counters.ProblemNbr;
        set.Score = counters.Score;
        set.Rewarded = outcome.Next == AfterCheck::Reward;
        set.In = RecordSettings(settings);
        rows.Set = set;
    }
    return rows;
}

} // namespace quorvale
