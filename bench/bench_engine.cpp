// Engine benchmarks: drawing a problem per setting family, the solution
// search, one answer check, and reading the settings text.
#include "Generator.h"
#include "Scoring.h"
#include "Search.h"
#include "Settings.h"
#include "Tables.h"
#include "WorksheetProblems.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quorvale;

namespace {

// Aborts the whole run, so a case that is not what its name promises never gets as far as a row in
// the table.
[[noreturn]] void Die(const char* what) {
    std::fprintf(stderr, "bench_engine: %s\n", what);
    std::abort();
}

OpSet Only(OpChar op) {
    OpSet s;
    s.Insert(op);
    return s;
}

// ---------------------------------------------------------------------------
// Generator

void BM_Generate(benchmark::State& state, OpSet ops, int32_t maxVal) {
    // The generator lives outside the loop, so successive iterations draw successive problems,
    // while the fixed seed makes each call of this function start from the same state.
    MersenneRandom random(12345);
    GenerationStats stats;
    for (auto _ : state) {
        GeneratedProblem p = DrawProblem(ops, maxVal, random, &stats);
        benchmark::DoNotOptimize(p);
    }
    // kAvgIterations divides the total by the number of iterations: 500 attempts over 100
    // iterations are reported as 5.
    state.counters["attempts/problem"] =
        benchmark::Counter(static_cast<double>(stats.Attempts), benchmark::Counter::kAvgIterations);
    state.counters["restarts/problem"] =
        benchmark::Counter(static_cast<double>(stats.Restarts), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(BM_Generate, AllOps_Max99, OpSet::All(), 99);
BENCHMARK_CAPTURE(BM_Generate, Plus_Max10, Only(OpPlus), 10);
BENCHMARK_CAPTURE(BM_Generate, Plus_Max99, Only(OpPlus), 99);
BENCHMARK_CAPTURE(BM_Generate, Minus_Max10, Only(OpMinus), 10);
BENCHMARK_CAPTURE(BM_Generate, Minus_Max99, Only(OpMinus), 99);
BENCHMARK_CAPTURE(BM_Generate, Times_Max10, Only(OpTimes), 10);
BENCHMARK_CAPTURE(BM_Generate, Times_Max99, Only(OpTimes), 99);
BENCHMARK_CAPTURE(BM_Generate, Divide_Max10, Only(OpDivide), 10);
BENCHMARK_CAPTURE(BM_Generate, Divide_Max99, Only(OpDivide), 99);

// ---------------------------------------------------------------------------
// Solution search

std::vector<ProblemValues> GeneratedProblems(const OpSet& ops, int32_t maxVal, int count) {
    // The fixed seed gives a search benchmark the same problems each time the library calls it
    // with a new iteration count.
    MersenneRandom random(777);
    std::vector<ProblemValues> v;
    for (int i = 0; i < count; ++i)
        v.push_back(DrawProblem(ops, maxVal, random).Shown());
    return v;
}

// Group evaluations per search, as the search itself counts them.
double EvaluationsPerSearch(const std::vector<ProblemValues>& problems) {
    // One stats object collects over all the searches, and the mean is taken at the end. The list
    // must not be empty, or the division is 0 / 0. Callers run this after their timed loop, so the
    // counting does not slow the measured searches.
    SearchStats stats;
    for (const ProblemValues& v : problems)
        FindSolution(v, &stats);
    return static_cast<double>(stats.Evaluations) / static_cast<double>(problems.size());
}

void BM_Search_Generated(benchmark::State& state, OpSet ops, int32_t maxVal) {
    // Drawn before the loop, so generation is not timed. Going round 256 different problems keeps
    // one easy or hard search from deciding the result.
    const std::vector<ProblemValues> problems = GeneratedProblems(ops, maxVal, 256);
    std::size_t i = 0;
    for (auto _ : state) {
        auto found = FindSolution(problems[i]);
        if (!found)
            Die("a generated problem has no solution");
        benchmark::DoNotOptimize(found);
        // Wraps after the last problem: index 255 is followed by 0.
        i = (i + 1) % problems.size();
    }
    state.counters["evals/search"] = EvaluationsPerSearch(problems);
}

BENCHMARK_CAPTURE(BM_Search_Generated, AllOps_Max99, OpSet::All(), 99);
BENCHMARK_CAPTURE(BM_Search_Generated, Divide_Max99, Only(OpDivide), 99);
BENCHMARK_CAPTURE(BM_Search_Generated, Times_Max10, Only(OpTimes), 10);

void SearchNone(benchmark::State& state, const ProblemValues& values) {
    // Tested once, untimed, because a search that finds something can stop early and would not
    // measure the full refusal.
    if (FindSolution(values))
        Die("the problem meant to have no solution has one");
    for (auto _ : state) {
        auto found = FindSolution(values);
        benchmark::DoNotOptimize(found);
    }
    // The braces make a list of one, so the mean is simply the count for this problem.
    state.counters["evals/search"] = EvaluationsPerSearch({values});
}

// Nothing holds already in group 1: every candidate ends after one evaluation.
void BM_Search_NoSolution_FailFirstGroup(benchmark::State& s) {
    const ProblemValues v = {{{2, 3, 5, 97}, {2, 3, 5, 97}, {2, 3, 5, 97}, {2, 3, 5, 97}}};
    SearchNone(s, v);
}
// Groups 1 to 3 are all ones, where many candidates hold ((1x1)x1 = 1 and the
// like), so those run three evaluations before group 4 refuses them all.
void BM_Search_NoSolution_LateFail(benchmark::State& s) {
    const ProblemValues v = {{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {2, 3, 5, 97}}};
    SearchNone(s, v);
}
BENCHMARK(BM_Search_NoSolution_FailFirstGroup);
BENCHMARK(BM_Search_NoSolution_LateFail);

// The search's upper bound: 24 x 16 x 4 = 1536 group evaluations. No real
// problem reaches it (group 1 already refuses most candidates), so this
// times the evaluations themselves.
void BM_Search_Bound_1536Evaluations(benchmark::State& state) {
    // The first three groups share a solution from left to right: 12 / 3 x 2 = 8, 20 / 5 x 2 = 8
    // and 18 / 6 x 3 = 9.
    const ProblemValues v = {{{12, 3, 2, 8}, {20, 5, 2, 8}, {18, 6, 3, 9}, {2, 3, 5, 97}}};
    for (auto _ : state) {
        // Nothing here leaves the loops early, whatever TestGroup answers. Arrangements and groups
        // are numbered from 1, operator pairs from 0. Summing the answers into holds gives the
        // compiler a result it must keep.
        int holds = 0;
        for (int b = 1; b <= ArrangementCount; ++b)
            for (int p = 0; p < OpPairCount; ++p)
                for (int g = 1; g <= 4; ++g) {
                    OpChar op1 = 0, op2 = 0;
                    int32_t result = 0;
                    holds += TestGroup(v, g, b, p, op1, op2, result);
                }
        benchmark::DoNotOptimize(holds);
    }
    // A constant, not a measurement; it has to be changed by hand if the number of arrangements,
    // pairs or groups changes.
    state.counters["evals/search"] = 1536;
}
BENCHMARK(BM_Search_Bound_1536Evaluations);

// ---------------------------------------------------------------------------
// Answer check

struct CheckCase {
    ProblemValues Shown;
    AnswerChoice Choice;
};

// Turns a generated problem's own planted solution into the selections a player would make, so the
// check has a correct answer without running a search. The fixed seed makes it the same problem
// for all three check benchmarks.
CheckCase PlantedCase() {
    MersenneRandom random(99);
    const GeneratedProblem p = DrawProblem(OpSet::All(), 99, random);
    CheckCase c{p.Shown(), {}};
    // PlantedArrangement counts from 1 and the table from 0, so planted arrangement 1 reads entry
    // 0. Pair is already an index from 0.
    const Arrangement& row = Arrangements[static_cast<std::size_t>(p.PlantedArrangement() - 1)];
    const OpPair& pair = OpPairs[static_cast<std::size_t>(p.Pair)];
    // The slots run letter, operator, letter, operator, letter, answer letter. The row's places
    // count from 1 and the positions from 0, so a row of 2, 1, 4, 3 puts 1, 0, 3 and 2 in slots 0,
    // 2, 4 and 5.
    c.Choice.Positions = {row[0] - 1,           OpPosition(pair.Op1), row[1] - 1,
                          OpPosition(pair.Op2), row[2] - 1,           row[3] - 1};
    c.Choice.Op1 = pair.Op1;
    c.Choice.Op2 = pair.Op2;
    return c;
}

// Runs the case once untimed and insists on the expected outcome, so that a correct, wrong or
// blank answer is known to take its intended path before it is timed.
void CheckWith(benchmark::State& state, const CheckCase& c, AfterCheck expected) {
    // Group numbers run from 1 to 4 and the array from 0. The lambda holds c by reference, so c
    // must outlive every use of it.
    const GroupReader read = [&c](int g) { return c.Shown[static_cast<std::size_t>(g - 1)]; };
    GameCounters start;
    start.ProblemNbr = 3;
    if (CheckAnswer(start, c.Choice, read, 10, 0.75f).Next != expected)
        Die("the check case does not end as intended");
    for (auto _ : state) {
        // A fresh copy for each pass, so counters changed by one check cannot carry over into the
        // next; the copy is part of the measured time.
        GameCounters game = start;
        CheckOutcome out = CheckAnswer(game, c.Choice, read, 10, 0.75f);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(game);
    }
}

void BM_Check_Correct(benchmark::State& s) {
    CheckWith(s, PlantedCase(), AfterCheck::NextProblem);
}
void BM_Check_Wrong(benchmark::State& s) {
    CheckCase c = PlantedCase();
    // Swapping the two operators of a correct answer breaks it unless they
    // are the same; then the answer letter moves instead.
    if (c.Choice.Op1 != c.Choice.Op2)
        std::swap(c.Choice.Op1, c.Choice.Op2);
    else
        std::swap(c.Choice.Positions[0], c.Choice.Positions[5]);
    CheckWith(s, c, AfterCheck::Stay);
}
void BM_Check_Blank(benchmark::State& s) {
    CheckCase c = PlantedCase();
    // Slot 3 is the second operator; -1 means that nothing is selected there. The other slots keep
    // the correct answer.
    c.Choice.Positions[3] = -1;
    CheckWith(s, c, AfterCheck::Stay);
}
BENCHMARK(BM_Check_Correct);
BENCHMARK(BM_Check_Wrong);
BENCHMARK(BM_Check_Blank);

// ---------------------------------------------------------------------------
// Settings text

constexpr const char* TypicalSettings = "[General]\r\n"
                                        "UsePlus=1\r\n"
                                        "UseMinus=1\r\n"
                                        "UseTimes=0\r\n"
                                        "UseDivide=1\r\n"
                                        "ProblemsPerSet=12\r\n"
                                        "RewardLevel=0.7\r\n"
                                        "MaxVal=50\r\n";

// About bytes of text: many foreign sections of eight keys each, and the
// game's own section last, so that every line is read before it.
std::string LargeSettings(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 256);
    for (int section = 0; text.size() + 160 < bytes; ++section) {
        text += "[Other" + std::to_string(section) + "]\r\n";
        // The size is tested here too, so the last foreign section may have fewer than eight keys.
        // Values count on across sections: section 3, key 2 holds value 26.
        for (int key = 0; key < 8 && text.size() + 160 < bytes; ++key)
            text += "Key" + std::to_string(key) + "=value " + std::to_string(section * 8 + key) +
                    "\r\n";
    }
    text += TypicalSettings;
    return text;
}

void ParseWith(benchmark::State& state, const std::string& text) {
    // Both texts end with TypicalSettings, so the same three values prove for either that the
    // parser reached the game's section.
    const Settings check = ParseSettings(text, ".");
    if (check.MaxVal != 50 || check.ProblemsPerSet != 12 || check.OpsAllowed.Contains(OpTimes))
        Die("the settings text does not read as written");
    for (auto _ : state) {
        Settings s = ParseSettings(text, ".");
        benchmark::DoNotOptimize(s);
    }
    // Reported as bytes per second, which lets texts of different sizes be compared: a steady rate
    // means that time grows in line with length.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ParseSettings_Typical(benchmark::State& s) {
    ParseWith(s, TypicalSettings);
}
void BM_ParseSettings_Large(benchmark::State& s) {
    // The argument is in KiB, so 64 asks for 65536 bytes.
    ParseWith(s, LargeSettings(static_cast<std::size_t>(s.range(0)) * 1024));
}
BENCHMARK(BM_ParseSettings_Typical);
BENCHMARK(BM_ParseSettings_Large)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

void BM_LoadSettingsFile_Typical(benchmark::State& state) {
    // The process id keeps two runs at the same time from writing to one file.
    const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                             "/bench_quorvale_" + std::to_string(::getpid()) + ".ini";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs(TypicalSettings, f);
        std::fclose(f);
    } else {
        Die("cannot write the settings file");
    }
    for (auto _ : state) {
        Settings s = LoadSettingsFile(path, ".");
        benchmark::DoNotOptimize(s);
    }
    // The library may call this function several times while it settles on an iteration count;
    // each call writes the file anew and removes it here.
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadSettingsFile_Typical);

// A worksheet's problems and keys without the pages: what the engine adds to
// a --worksheet run.
void BM_DrawWorksheet(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        // A new seed per pass gives a different sheet each time, yet every call starts again from
        // seed 1. Seeding the generator falls inside the timed part.
        MersenneRandom random(seed++);
        auto sheet = DrawWorksheet(OpSet::All(), 99, static_cast<int>(state.range(0)), random);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_DrawWorksheet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A hostile file: 50 MiB of blank lines before the game's section. Read
// from the file and saved back (the save includes flushing 50 MiB to disk).
const std::string& BlankLinesFile() {
    // The static initialiser writes the file on the first call only; later calls, from either
    // benchmark, get the same path.
    static const std::string path = [] {
        const std::string p = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                              "/bench_quorvale_blank_" + std::to_string(::getpid()) + ".ini";
        std::string text(std::size_t(50) << 20, '\n');
        text += TypicalSettings;
        std::FILE* f = std::fopen(p.c_str(), "wb");
        // The order matters: the length is compared only if the file opened, and fclose runs only
        // after a full write, where a non-zero result also counts as failure.
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f))
            Die("cannot write the 50 MiB settings file");
        std::atexit([] { std::remove(BlankLinesFile().c_str()); });
        return p;
    }();
    return path;
}

void BM_LoadSettingsFile_50MiB_BlankLines(benchmark::State& state) {
    const std::string& path = BlankLinesFile();
    // Expects the value first written. The save benchmark leaves 50 or 51 in the same file, so
    // this one has to run before it, as the order of registration arranges.
    if (LoadSettingsFile(path, ".").MaxVal != 50)
        Die("the 50 MiB file does not read as written");
    for (auto _ : state) {
        Settings s = LoadSettingsFile(path, ".");
        benchmark::DoNotOptimize(s);
    }
}
// Wall time is used because time spent waiting for the disk would not show up as processor time.
BENCHMARK(BM_LoadSettingsFile_50MiB_BlankLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveOptions_50MiB_BlankLines(benchmark::State& state) {
    const std::string& path = BlankLinesFile();
    OptionValues o;
    for (auto _ : state) {
        // Alternates between 50 and 51, so from the second pass on each save has a value that
        // differs from the one in the file.
        o["MaxVal"] = o["MaxVal"] == 50 ? 51 : 50;
        SaveOptions(path, o, ".");
    }
    // Compares with the last value stored, which depends on whether the number of passes was odd
    // or even.
    if (LoadSettingsFile(path, ".").MaxVal != o["MaxVal"])
        Die("the 50 MiB file does not read back as saved");
}
BENCHMARK(BM_SaveOptions_50MiB_BlankLines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Supplies main(), which reads the benchmark flags and runs what the BENCHMARK macros above
// registered during static initialisation.
BENCHMARK_MAIN();
