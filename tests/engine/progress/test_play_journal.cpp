// What each step of play records, and the levels: the rows the journal
// answers for a scripted game, and the keys a level writes.
#include "Levels.h"
#include "PlayJournal.h"
#include "TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvale {
namespace {

CheckOutcome Outcome(std::string_view message, AfterCheck next) {
    return {std::string(message), next};
}

// One scripted step: what happens, and what it must record.
struct Step {
    // The defaults describe a step that records nothing, so a script entry spells out more only
    // when it is a check or must leave a row. The outcome and counters reach the journal only in
    // Check steps.
    const char* name;
    enum { Draw, Sample, Show, Check } kind;
    CheckOutcome outcome{};
    GameCounters counters{};
    bool problemRow = false;
    bool setRow = false;
    double credit = 0;
    int tries = 0;
    bool skipped = false;
    bool shown = false;
};

// One journal runs through the whole script, so each step depends on those before it. Blanks and
// repeats do not count as tries: problem 1 closes with 2, the wrong answer and the half-credit
// one. A drawing that replaces an open problem records the old one as skipped, while the sample
// leaves no row even when its check moves on.
TEST(PlayJournal, EachStepRecordsWhatItShould) {
    const Step steps[] = {
        {"sample drawn", Step::Draw},
        {"sample marked", Step::Sample},
        {"sample checked: nothing", Step::Check, Outcome(TwiceMsg, AfterCheck::NextProblem)},
        {"problem 1 drawn", Step::Draw},
        {"blanks: nothing", Step::Check, Outcome(BlanksMsg, AfterCheck::Stay)},
        {"repeat: nothing", Step::Check, Outcome(RepeatMsg, AfterCheck::Stay)},
        {"wrong: nothing yet", Step::Check, Outcome(WrongMsg, AfterCheck::Stay)},
        {"half credit after one wrong",
         Step::Check,
         Outcome(HalfMsg, AfterCheck::NextProblem),
         {},
         true,
         false,
         0.5,
         2},
        {"problem 2 drawn", Step::Draw},
        {"problem 3 replaces 2: skipped", Step::Draw, {}, {}, true, false, 0, 0, true},
        {"solution shown", Step::Show},
        {"checked after showing",
         Step::Check,
         Outcome(TwiceMsg, AfterCheck::NextProblem),
         {},
         true,
         false,
         0,
         1,
         false,
         true},
        {"problem 4 drawn", Step::Draw},
        {"first try ends the set with reward",
         Step::Check,
         Outcome(FirstTryMsg, AfterCheck::Reward),
         {4, 3.0f, false, true},
         true,
         true,
         1,
         1},
        {"problem 1 of the next set", Step::Draw},
        {"end of a set below the level",
         Step::Check,
         Outcome(std::string(FirstTryMsg) + "\r" + std::string(NiceTryMsg), AfterCheck::NewSet),
         {5, 1.0f, false, true},
         true,
         true,
         1,
         1},
    };
    PlayJournal journal;
    Settings settings;
    int64_t t = 1000;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Every step takes 2.5 seconds, so a recorded time is above zero. Problem 1 is checked
        // four times after its drawing and closes after 10 seconds.
        t += 2500;
        const PlayClock now{1'700'000'000'000 + t, t};
        // Starts empty for each step, so marking the sample or showing the solution is expected to
        // give no rows.
        JournalRows rows;
        switch (step.kind) {
        case Step::Draw:
            rows = journal.NewProblem(0, settings, now);
            break;
        case Step::Sample:
            journal.SampleShown();
            break;
        case Step::Show:
            journal.SolutionShown();
            break;
        case Step::Check:
            rows = journal.Checked(step.outcome, step.counters, settings, now);
            break;
        }
        // Whether a row exists is asserted in both directions, so a row too many fails as well as
        // a missing one.
        ASSERT_EQ(rows.Problem.has_value(), step.problemRow);
        ASSERT_EQ(rows.Set.has_value(), step.setRow);
        if (rows.Problem) {
            EXPECT_EQ(rows.Problem->Credit, step.credit);
            EXPECT_EQ(rows.Problem->Tries, step.tries);
            EXPECT_EQ(rows.Problem->Skipped, step.skipped);
            EXPECT_EQ(rows.Problem->SolutionShown, step.shown);
            // Every drawing passes pair 0, which is + + in OpPairs.
            EXPECT_EQ(rows.Problem->Op1, '+');
            EXPECT_EQ(rows.Problem->Op2, '+');
            // The journal spells the operations in plain ASCII, with x and / in place of the
            // Windows-1252 bytes. Default settings allow all four and count as the master level.
            EXPECT_EQ(rows.Problem->In.Ops, "+-x/");
            EXPECT_EQ(rows.Problem->In.Level, "master");
            EXPECT_GT(rows.Problem->Seconds, 0.0);
            // The row carries the wall time of the step that closed the problem; for a skipped one
            // that is the drawing of its replacement.
            EXPECT_EQ(rows.Problem->WhenMs, now.WallMs);
        }
        if (rows.Set) {
            EXPECT_EQ(rows.Set->Problems, step.counters.ProblemNbr);
            EXPECT_EQ(rows.Set->Score, step.counters.Score);
            // Both Reward and NewSet end a set; only the first marks it as rewarded.
            EXPECT_EQ(rows.Set->Rewarded, step.outcome.Next == AfterCheck::Reward);
        }
    }
}

TEST(PlayJournal, TimesAProblemFromItsDrawingToItsLastCheck) {
    PlayJournal journal;
    // The wall time stays 0 in both calls, so the duration can come only from the second clock
    // value: 22500 - 10000 = 12500 ms, or 12.5 seconds.
    journal.NewProblem(5, Settings{}, {0, 10'000});
    const JournalRows rows =
        journal.Checked(Outcome(FirstTryMsg, AfterCheck::NextProblem), {}, Settings{}, {0, 22'500});
    ASSERT_TRUE(rows.Problem);
    EXPECT_DOUBLE_EQ(rows.Problem->Seconds, 12.5);
    EXPECT_EQ(rows.Problem->Op1, '-'); // row 5 of OpPairs is - -
    EXPECT_EQ(rows.Problem->Op2, '-');
}

// A level goes through the settings file as Options' OK writes it and comes
// back as the same level, with the set length and reward level untouched.
TEST(Levels, WriteTheKeysOptionsReads) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorvale-levels";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Quorvale.ini").string();
    Settings current;
    // These two values belong to no level; OptionsForLevel has to carry them over from the current
    // settings.
    current.ProblemsPerSet = 7;
    current.RewardLevel = 0.5f;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        SCOPED_TRACE(std::string(Levels[i].Key));
        // All levels are saved to the same file, so each save must replace what the previous level
        // wrote. The separator has to match the one used for loading.
        SaveOptions(path, OptionsForLevel(Levels[i], current), ".");
        const Settings read = LoadSettingsFile(path, ".");
        EXPECT_EQ(LevelOf(read), i);
        EXPECT_EQ(read.MaxVal, Levels[i].MaxVal);
        EXPECT_EQ(read.ProblemsPerSet, 7);
        // Exact comparison works because 0.5 has an exact binary form and survives the trip
        // through text.
        EXPECT_EQ(read.RewardLevel, 0.5f);
    }
    std::filesystem::remove_all(dir);
}

TEST(Levels, SettingsOutsideEveryLevelMakeNone) {
    Settings s;
    s.MaxVal = 98;
    EXPECT_FALSE(LevelOf(s));
    s = Settings{};
    // The default set already holds all four operations and Insert only adds, so it has to be
    // emptied first.
    s.OpsAllowed.Clear();
    s.OpsAllowed.Insert(OpPlus);
    s.MaxVal = 20;
    EXPECT_FALSE(LevelOf(s));
}

// Sets only the operations and the largest value, the two things that tell levels apart here; the
// rest keeps its defaults.
Settings AtLevel(std::size_t i) {
    Settings s;
    s.OpsAllowed = LevelOps(Levels[i]);
    s.MaxVal = Levels[i].MaxVal;
    return s;
}

TEST(LevelCoach, OffersTheNextLevelAfterRewardedSetsInARow) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, bool>> sets; // level, rewarded
        std::optional<std::size_t> offerAtLast;
    };
    // The offer is the index of the next level, so three rewarded sets at 0 give 1. After a miss
    // or a change of level the count begins again: the last two sets in those cases make a run of
    // only 2.
    const Case cases[] = {
        {"three rewarded at starter", {{0, true}, {0, true}, {0, true}}, 1},
        {"two are not enough", {{0, true}, {0, true}}, std::nullopt},
        {"a miss breaks the run", {{0, true}, {0, false}, {0, true}, {0, true}}, std::nullopt},
        {"a change of level breaks it", {{0, true}, {1, true}, {1, true}}, std::nullopt},
        {"explorer leads to master", {{1, true}, {1, true}, {1, true}}, 2},
        {"nothing above master", {{2, true}, {2, true}, {2, true}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelCoach coach;
        std::optional<std::size_t> offer;
        // Each call overwrites the offer, so only the answer to the last set is compared.
        for (const auto& [level, rewarded] : c.sets)
            offer = coach.SetFinished(AtLevel(level), rewarded);
        EXPECT_EQ(offer, c.offerAtLast);
    }
}

TEST(LevelCoach, ANoIsNotAskedAgainAtThatLevel) {
    LevelCoach coach;
    for (int i = 0; i < 2; ++i)
        coach.SetFinished(AtLevel(0), true);
    const auto offer = coach.SetFinished(AtLevel(0), true);
    ASSERT_EQ(offer, 1u);
    // Declined takes the level that was offered, 1, not the level being played, 0.
    coach.Declined(*offer);
    // Six more rewarded sets would fill two new runs of three, so a refusal that merely restarted
    // the count would show up here.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(coach.SetFinished(AtLevel(0), true));
}

} // namespace
} // namespace quorvale
