// The record of play: writing one check's row, opening the Progress window
// over 10 000 sets (with ten problems each), and exporting them. Peak memory
// is read from the process at the end of each benchmark (max RSS so far).
#include "ProgressExport.h"
#include "ProgressStore.h"
#include "ProgressWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace quorvale {
namespace {

// ru_maxrss is the process's high-water mark, in KiB on Linux, and never falls. A benchmark that
// runs after a heavier one therefore reports the heavier one's peak; run it alone for its own
// figure.
void PeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// Builds the same problem for the same i, so that runs can be compared.
ProblemRecord OneProblem(int i) {
    ProblemRecord p;
    p.WhenMs = 1'700'000'000'000 + i;
    p.Op1 = "+-x/"[i % 4];
    // Op1 changes with each i and Op2 with every fourth, so 16 consecutive problems cover all
    // operator pairs: i = 6 gives 'x' and '-'.
    p.Op2 = "+-x/"[(i / 4) % 4];
    p.Tries = 1 + i % 2;
    p.Credit = i % 2 ? 0.5 : 1.0;
    p.Seconds = 5 + i % 7;
    p.In.Ops = "+-x/";
    p.In.MaxVal = 99;
    p.In.ProblemsPerSet = 10;
    p.In.RewardLevel = 0.75;
    p.In.Level = "master";
    return p;
}

// A record of 10 000 sets, made once.
const QString& BigRecord() {
    // Static, so the directory and its database outlast the first call and serve both benchmarks
    // that read them; a non-empty path marks the record as made.
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("progress.sqlite"));
        ProgressStore store;
        store.Open(path);
        // Each of the 100 chunks adds 100 sets and their 1000 problems in one call, 100 000
        // problems in all.
        for (int chunk = 0; chunk < 100; ++chunk) {
            std::vector<ProblemRecord> problems;
            std::vector<SetRecord> sets;
            for (int s = 0; s < 100; ++s) {
                const int n = chunk * 100 + s;
                for (int k = 0; k < 10; ++k)
                    problems.push_back(OneProblem(n * 10 + k));
                SetRecord set;
                set.WhenMs = 1'700'000'000'000 + qint64(n) * 600'000;
                set.Problems = 10;
                set.Score = n % 11;
                // Scores cycle through 0 to 10, so 8, 9 and 10 are rewarded: set 19 scores 8 and
                // is, set 18 scores 7 and is not.
                set.Rewarded = set.Score >= 7.5;
                set.In = problems.back().In;
                sets.push_back(set);
            }
            store.Add(problems, sets);
        }
    }
    return path;
}

void BM_RecordOneCheck(benchmark::State& state) {
    QTemporaryDir dir;
    ProgressStore store;
    // Opened outside the loop, so that only the adding is timed; the record grows by one problem
    // per iteration.
    store.Open(dir.filePath(QStringLiteral("progress.sqlite")));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Add({OneProblem(i++)}, {}).Ok());
    PeakMemory(state);
}
BENCHMARK(BM_RecordOneCheck)->Unit(benchmark::kMicrosecond);

void BM_OpenProgressWith10000Sets(benchmark::State& state) {
    // Fetched before the loop, which keeps the building of the record out of the timing.
    const QString& path = BigRecord();
    for (auto _ : state) {
        ProgressWindow window(path, nullptr);
        window.show();
        // Handles the events that show() queued within the iteration; the window's destruction is
        // timed too.
        QApplication::processEvents();
        window.hide();
    }
    PeakMemory(state);
}
BENCHMARK(BM_OpenProgressWith10000Sets)->Unit(benchmark::kMillisecond);

void BM_Export10000Sets(benchmark::State& state) {
    const QString& path = BigRecord();
    ProgressSummary summary;
    ProgressStore store;
    store.OpenForReading(path);
    // Read once up front: the loop times only the writing into a fresh memory buffer.
    store.Read(summary);
    const bool pdf = state.range(0) == 1;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (pdf)
            WriteProgressPdf(out, summary);
        else
            WriteProgressCsv(out, summary);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetLabel(pdf ? "pdf" : "csv");
    PeakMemory(state);
}
BENCHMARK(BM_Export10000Sets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvale

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin when constructed; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
