// Checking the player's equation and the credit of a set, played through
// sequences of checks the way the main window drives them.
#include "Round.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvale {
namespace {

// Zero-based positions in a letter column, the form AnswerChoice::Positions holds; -1 there stands
// for a column left blank.
constexpr int A = 0, B = 1, C = 2, D = 3;

const char* const Blanks = "Oh no, I'm not going to fill in those blanks for you!";
const char* const Repeated = "Sorry, each variable must occur exactly one time";
const char* const Wrong = "Sorry";
const char* const Twice = "Hey! No extra credit for solving twice!";
const char* const GotIt = "You got it!";
const char* const Half = "Correct, but only half credit for multiple guesses";
// A std::string, unlike the other messages, so that GotIt + NiceTry concatenates; two char
// pointers cannot be added. The leading carriage return sets it apart from the verdict before it.
const std::string NiceTry = "\rNice try on this set of problems, but I'm sure you can do better.";

// (v1 op1 v2) op2 v3 = ans; the operator positions stand for items of a
// column that holds all four operators.
AnswerChoice Eq(int v1, OpChar op1, int v2, OpChar op2, int v3, int ans) {
    AnswerChoice c;
    // Columns 0, 2, 4 and 5 hold letters, columns 1 and 3 hold operators. Tests that blank or
    // repeat a column index into this order, so Positions[5] is the answer letter.
    c.Positions = {v1, OpPosition(op1), v2, OpPosition(op2), v3, ans};
    c.Op1 = op1;
    c.Op2 = op2;
    return c;
}

// A = B in every group, so (A × B) × C = D holds in groups 1 to 3 with
// A = B = 2 but not in group 4, where only (A + B) × C = D holds.
const ProblemValues Problem{{{2, 2, 3, 12}, {2, 2, 5, 20}, {2, 2, 1, 4}, {3, 3, 2, 12}}};
// Holds in all four groups: (2 + 2) × 3 = 12, (2 + 2) × 5 = 20, (2 + 2) × 1 = 4 and (3 + 3) × 2 =
// 12.
const AnswerChoice Right = Eq(A, OpPlus, B, OpTimes, C, D);
// Groups 1 to 3 pass, as 2 × 2 equals 2 + 2, but group 4 gives 3 × 3 × 2 = 18 instead of 12. A
// check that skipped the last group would accept it.
const AnswerChoice FailsInGroup4 = Eq(A, OpTimes, B, OpTimes, C, D);
// A - B is 0, so group 1 already gives 0 instead of 12.
const AnswerChoice FailsInGroup1 = Eq(A, OpMinus, B, OpTimes, C, D);
// Since the arithmetic works out, a refusal can come only from the test for repeated letters.
const AnswerChoice SameLetterTwice = Eq(A, OpPlus, A, OpTimes, C, D); // would hold: A = B

// The window's part around the round: it reads the groups for a check and
// carries out the outcome with the round's own steps, as the main window does.
class Session {
  public:
    Session(int32_t problemsPerSet, float rewardLevel, const ProblemValues& problem = Problem)
        : problemsPerSet_(problemsPerSet), rewardLevel_(rewardLevel), problem_(problem) {}

    // Reset: a new set and its first problem.
    void Reset() {
        // NewSet must come first: it puts the problem number at 0 and the score at 0, and
        // NewProblem then counts up to 1 and opens the problem for credit.
        round.NewSet();
        round.NewProblem();
    }
    // Start-up: the sample is drawn and shown solved, then counts as problem 0.
    void StartWithSample() {
        round.NewSet();
        round.NewProblem();
        // Marks the sample as solved, so a right answer to it earns nothing. EndSample then takes
        // the number back to 0, which makes the next NewProblem number 1 again.
        round.SolutionShown();
        round.EndSample();
    }
    // Moves the counters on but leaves problem_ as it is, so the same choices stay right or wrong
    // throughout a scenario.
    void Generate() { round.NewProblem(); }
    void ShowSolution() { round.SolutionShown(); }

    // Runs one check and then acts on its outcome. Callers compare the returned outcome with the
    // after and groupsRead members, because the round itself may already stand at the next problem
    // or set.
    CheckOutcome Check(const AnswerChoice& choice) {
        // Cleared for each check, so the list shows the groups read by the latest one alone.
        groupsRead.clear();
        // Groups are numbered from 1 and the array from 0. Each request is logged before it is
        // answered, which lets tests see the order of reading and where it stopped.
        const GroupReader reader = [this](int group) {
            groupsRead.push_back(group);
            return problem_[static_cast<std::size_t>(group - 1)];
        };
        CheckOutcome out = round.Check(choice, reader, problemsPerSet_, rewardLevel_);
        // Must be taken before the switch: Generate and Reset change the number, the score and the
        // flags that the tests want to see.
        after = round.Counters();
        switch (out.Next) {
        case AfterCheck::Stay:
            break;
        case AfterCheck::NextProblem:
            Generate();
            break;
        // A reward and a failed set both start over here; the difference shows only in out.Next.
        case AfterCheck::Reward:
        case AfterCheck::NewSet:
            Reset();
            break;
        }
        return out;
    }

    Round round;
    GameCounters after; // the counters as the check left them
    std::vector<int> groupsRead;

  private:
    int32_t problemsPerSet_;
    float rewardLevel_;
    ProblemValues problem_;
};

enum class Act { Check, Generate, Show };

// One action of a scenario. The fields after What are read for a Check alone, so Skip and Show
// leave them at their defaults.
struct Step {
    Act What;
    AnswerChoice Choice{};
    std::string Message{};
    AfterCheck Next = AfterCheck::Stay;
    float Score = 0;        // after the check, before the window acts on it
    int32_t ProblemNbr = 0; // likewise
    bool FirstTry = true;   // likewise
};

// firstTry defaults to true because refused input and a right first answer both leave the flag
// set; steps after a wrong guess or a shown solution pass false.
Step Check(const AnswerChoice& c, std::string msg, AfterCheck next, float score, int32_t nbr,
           bool firstTry = true) {
    return Step{Act::Check, c, std::move(msg), next, score, nbr, firstTry};
}
// Passes over a problem without an answer: the number rises and the score does not, which lowers
// the ratio at the end of the set.
const Step Skip{Act::Generate};
const Step Show{Act::Show};

struct Scenario {
    const char* Name;
    int32_t ProblemsPerSet;
    float RewardLevel;
    bool FromSample;
    std::vector<Step> Steps;
};

using enum AfterCheck;

// Each scenario plays one session from its start and compares message, next step and counters
// after every check, so credit carried over from earlier steps is tested too.
TEST(CheckAnswer, PlaysScenariosOfChecksThroughASet) {
    AnswerChoice blankAns = Right;
    blankAns.Positions[5] = -1;
    // Has both faults at once; the scenario expects the message about blanks, which fixes that
    // test as the first of the two.
    AnswerChoice blankAndRepeated = SameLetterTwice;
    blankAndRepeated.Positions[5] = -1;

    // In the fourth-problem case two full and two half credits give 1 + 1 + 0.5 + 0.5 = 3, and 3 ÷
    // 4 meets 0.75. In the set of three with a shown solution, the right answer at problem 3 earns
    // nothing and does not end the set. Problem 4 then brings the score to 3, and 3 ÷ 4 = 0.75
    // misses 0.8, where dividing by the set size would give 1.
    const Scenario scenarios[] = {
        {"blank, then right at the first try",
         10,
         0.75f,
         false,
         {Check(blankAns, Blanks, Stay, 0, 1), Check(blankAndRepeated, Blanks, Stay, 0, 1),
          Check(Right, GotIt, NextProblem, 1, 1), Check(Right, GotIt, NextProblem, 2, 2)}},
        {"a repeated letter is not a guess",
         10,
         0.75f,
         false,
         {Check(SameLetterTwice, Repeated, Stay, 0, 1), Check(Right, GotIt, NextProblem, 1, 1)}},
        {"wrong in group 4 only, then right",
         10,
         0.75f,
         false,
         {Check(FailsInGroup4, Wrong, Stay, 0, 1, false),
          Check(Right, Half, NextProblem, 0.5f, 1, false),
          Check(Right, GotIt, NextProblem, 1.5f, 2)}},
        {"two failures earn half like one",
         10,
         0.75f,
         false,
         {Check(FailsInGroup4, Wrong, Stay, 0, 1, false),
          Check(FailsInGroup1, Wrong, Stay, 0, 1, false),
          Check(Right, Half, NextProblem, 0.5f, 1, false)}},
        {"3 of 4 reaches a level of 0.75 exactly",
         4,
         0.75f,
         false,
         {Check(Right, GotIt, NextProblem, 1, 1), Check(Right, GotIt, NextProblem, 2, 2),
          Check(FailsInGroup1, Wrong, Stay, 2, 3, false),
          Check(Right, Half, NextProblem, 2.5f, 3, false),
          Check(FailsInGroup4, Wrong, Stay, 2.5f, 4, false),
          Check(Right, Half, Reward, 3, 4, false), Check(Right, GotIt, NextProblem, 1, 1)}},
        {"4 of 5 falls short of 80 %, held just above 0.8",
         5,
         0.8f,
         false,
         {Skip, Check(Right, GotIt, NextProblem, 1, 2), Check(Right, GotIt, NextProblem, 2, 3),
          Check(Right, GotIt, NextProblem, 3, 4), Check(Right, GotIt + NiceTry, NewSet, 4, 5),
          Check(Right, GotIt, NextProblem, 1, 1)}},
        {"7 of 10 reaches 70 %, held just below 0.7",
         10,
         0.7f,
         false,
         {Skip, Skip, Skip, Check(Right, GotIt, NextProblem, 1, 4),
          Check(Right, GotIt, NextProblem, 2, 5), Check(Right, GotIt, NextProblem, 3, 6),
          Check(Right, GotIt, NextProblem, 4, 7), Check(Right, GotIt, NextProblem, 5, 8),
          Check(Right, GotIt, NextProblem, 6, 9), Check(Right, GotIt, Reward, 7, 10)}},
        {"a shown last problem runs the set on and the ratio divides by the larger count",
         3,
         0.8f,
         false,
         {Check(Right, GotIt, NextProblem, 1, 1), Check(Right, GotIt, NextProblem, 2, 2), Show,
          Check(FailsInGroup1, Wrong, Stay, 2, 3, false),
          Check(Right, Twice, NextProblem, 2, 3, false),
          Check(Right, GotIt + NiceTry, NewSet, 3, 4)}},
        {"a set of one ends at every credited check",
         1,
         0.75f,
         false,
         {Check(Right, GotIt, Reward, 1, 1), Check(FailsInGroup4, Wrong, Stay, 0, 1, false),
          Check(Right, Half + NiceTry, NewSet, 0.5f, 1, false), Check(Right, GotIt, Reward, 1, 1)}},
        {"the solved sample earns nothing and problem 1 follows",
         10,
         0.75f,
         true,
         {Check(Right, Twice, NextProblem, 0, 0), Check(Right, GotIt, NextProblem, 1, 1)}},
    };

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.Name);
        Session session(s.ProblemsPerSet, s.RewardLevel);
        if (s.FromSample)
            session.StartWithSample();
        else
            session.Reset();
        int index = 0;
        for (const Step& step : s.Steps) {
            // Counted before the switch, so the step number in a failure message starts at 1 and
            // includes Skip and Show steps.
            ++index;
            switch (step.What) {
            case Act::Generate:
                session.Generate();
                // Continues the loop over the steps, past the expectations below; the break under
                // Act::Check leaves just the switch and reaches them.
                continue;
            case Act::Show:
                session.ShowSolution();
                continue;
            case Act::Check:
                break;
            }
            SCOPED_TRACE(::testing::Message() << "step " << index);
            const CheckOutcome out = session.Check(step.Choice);
            EXPECT_EQ(out.Message, step.Message);
            EXPECT_EQ(out.Next, step.Next);
            // Exact comparison of floats works here because scores are sums of 0.5 and 1, which
            // binary floating point holds without rounding.
            EXPECT_EQ(session.after.Score, step.Score);
            EXPECT_EQ(session.after.ProblemNbr, step.ProblemNbr);
            EXPECT_EQ(session.after.FirstTry, step.FirstTry);
        }
    }
}

// Covers the operator columns as well as the letters. A blank must cost nothing: no group is read
// and the first try is still open.
TEST(CheckAnswer, RejectsABlankInAnyColumnBeforeReadingAGroup) {
    for (std::size_t column = 0; column < 6; ++column) {
        SCOPED_TRACE(::testing::Message() << "column " << column + 1);
        Session session(10, 0.75f);
        session.Reset();
        AnswerChoice c = Right;
        c.Positions[column] = -1;
        const CheckOutcome out = session.Check(c);
        EXPECT_EQ(out.Message, Blanks);
        EXPECT_EQ(out.Next, AfterCheck::Stay);
        EXPECT_TRUE(session.groupsRead.empty());
        EXPECT_TRUE(session.after.FirstTry);
    }
}

TEST(CheckAnswer, RejectsEveryPairOfEqualLetterColumns) {
    // Operator columns 1 and 3 are left out, since an operator may occur twice.
    const std::size_t letterColumns[4] = {0, 2, 4, 5};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j) {
            SCOPED_TRACE(::testing::Message()
                         << "columns " << letterColumns[i] + 1 << " and " << letterColumns[j] + 1);
            Session session(10, 0.75f);
            session.Reset();
            session.Reset();
            AnswerChoice c = Right;
            // Column j takes the letter of column i, so one letter occurs twice and another is
            // missing. With i = 0 and j = 3 the equation becomes (A + B) × C = A.
            c.Positions[letterColumns[j]] = c.Positions[letterColumns[i]];
            EXPECT_EQ(session.Check(c).Message, Repeated);
            EXPECT_TRUE(session.groupsRead.empty());
            EXPECT_TRUE(session.after.FirstTry);
        }
}

TEST(CheckAnswer, ReadsGroupsAfreshInOrderAndStopsAtTheFirstFailure) {
    struct Case {
        const char* Name;
        AnswerChoice Choice;
        // Expected reads in order, including the group that failed.
        std::vector<int> GroupsRead;
    };
    const Case cases[] = {
        {"fails in group 1", FailsInGroup1, {1}},
        {"fails in group 4", FailsInGroup4, {1, 2, 3, 4}},
        {"holds", Right, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Session session(10, 0.75f);
        session.Reset();
        session.Check(c.Choice);
        EXPECT_EQ(session.groupsRead, c.GroupsRead);
    }
}

TEST(CheckAnswer, TakesTheOperatorsFromTheirBytesNotTheirPositions) {
    // (A ÷ B) × C = D holds in every group, each quotient truncated but the first.
    const ProblemValues problem{{{8, 2, 1, 4}, {9, 2, 1, 4}, {7, 3, 2, 4}, {20, 6, 3, 9}}};
    struct Case {
        OpChar Op1;
        const char* Message;
    };
    // With the division byte group 1 gives 8 ÷ 2 × 1 = 4 and group 2 gives 9 ÷ 2 = 4 after
    // truncation. With minus, group 1 gives 6 and fails. The plain slash is a different byte from
    // OpDivide and must not pass for it.
    const Case cases[] = {{OpDivide, GotIt}, {OpMinus, Wrong}, {'/', Wrong}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "op1 byte " << static_cast<int>(c.Op1));
        Session session(10, 0.75f, problem);
        session.Reset();
        // Column items "-" and "÷" with the second one selected in both columns.
        AnswerChoice choice;
        // The positions stay the same in all three cases while Op1 changes, so a differing message
        // can come only from the operator bytes.
        choice.Positions = {A, 1, B, 1, C, D};
        choice.Op1 = c.Op1;
        choice.Op2 = OpTimes;
        EXPECT_EQ(session.Check(choice).Message, c.Message);
    }
}

TEST(Round, EachStepSetsTheCountersItOwnsAndNoOther) {
    // Every counter is first moved away from what any step gives it: problem
    // 2 of the set, one point earned, a wrong try, the solution shown.
    auto played = [] {
        Round round;
        round.NewSet();
        round.NewProblem();
        const GroupReader reader = [](int group) {
            return Problem[static_cast<std::size_t>(group - 1)];
        };
        // An EXPECT, since a fatal assertion returns void and this lambda returns a Round. Check
        // reports NextProblem but does not move on by itself, hence the NewProblem call that
        // follows.
        EXPECT_EQ(round.Check(Right, reader, 10, 0.75f).Next, AfterCheck::NextProblem);
        round.NewProblem();
        EXPECT_EQ(round.Check(FailsInGroup1, reader, 10, 0.75f).Next, AfterCheck::Stay);
        round.SolutionShown();
        return round;
    };
    // Confirms the starting point first; if a counter already had the value a step gives it, the
    // table below could not tell whether the step set it.
    const GameCounters before = played().Counters();
    ASSERT_EQ(before.ProblemNbr, 2);
    ASSERT_EQ(before.Score, 1.0f);
    ASSERT_FALSE(before.FirstTry);
    ASSERT_TRUE(before.SolutionShown);

    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Step)(Round&);
        int32_t ProblemNbr;
        float Score;
        bool SolutionShown;
        bool FirstTry;
    };
    // NewSet alone leaves the solution marked as shown and the first try closed, so no credit is
    // open until NewProblem follows. EndSample changes the number alone: the score of 1 survives
    // it.
    const Case cases[] = {
        {"new problem", [](Round& r) { r.NewProblem(); }, 3, 1.0f, false, true},
        {"new set (and start-up)", [](Round& r) { r.NewSet(); }, 0, 0.0f, true, false},
        {"new set, then its first problem",
         [](Round& r) {
             r.NewSet();
             r.NewProblem();
         },
         1, 0.0f, false, true},
        {"sample ended", [](Round& r) { r.EndSample(); }, 0, 1.0f, true, false},
        {"solution shown", [](Round& r) { r.SolutionShown(); }, 2, 1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A newly played round for each case, so one step's changes cannot reach the next.
        Round round = played();
        c.Step(round);
        EXPECT_EQ(round.Counters().ProblemNbr, c.ProblemNbr);
        EXPECT_EQ(round.Counters().Score, c.Score);
        EXPECT_EQ(round.Counters().SolutionShown, c.SolutionShown);
        EXPECT_EQ(round.Counters().FirstTry, c.FirstTry);
    }
}

// NewProblem returns the number after counting up. Ending the sample and starting a set both put
// the count at 0, so the problem after either is number 1.
TEST(Round, NewProblemAnswersTheNumberToShowAndTheSampleEndsAtZero) {
    Round round;
    round.NewSet();
    EXPECT_EQ(round.NewProblem(), 1);
    round.SolutionShown();
    EXPECT_EQ(round.EndSample(), 0);
    EXPECT_EQ(round.NewProblem(), 1);
    EXPECT_EQ(round.NewProblem(), 2);
    round.NewSet();
    EXPECT_EQ(round.NewProblem(), 1);
}

// A ratio equal to the level earns the reward, as 3 ÷ 4 does at 0.75, which a float holds exactly.
// The float 0.8f is slightly above 0.8, so 4 ÷ 5 in double falls short, while 0.7f is slightly
// below 0.7, so 7 ÷ 10 passes. Changing the precision of either side would alter these results.
TEST(EarnsReward, ComparesTheRatioInDoubleWithTheLevelWidenedExactly) {
    struct Case {
        float Score;
        int32_t ProblemNbr;
        float Level;
        bool Reward;
    };
    // In single precision 4 ÷ 5 and 1 ÷ 3 would equal their levels.
    const Case cases[] = {
        {3, 4, 0.75f, true},        {4, 5, 0.8f, false},     {7, 10, 0.7f, true},
        {1, 3, 1.0f / 3.0f, false}, {2.5f, 4, 0.625f, true}, {2.5f, 4, 0.75f, false},
        {0, 10, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EarnsReward(c.Score, c.ProblemNbr, c.Level), c.Reward)
            << c.Score << " of " << c.ProblemNbr << " at level " << c.Level;
}

} // namespace
} // namespace quorvale
