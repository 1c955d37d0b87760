// Window-side benchmarks, run headless: the main window's handlers on a real
// window, the start-up folder scan, and the picture loader next to djpeg.
#include "JpegLoader.h"
#include "Messages.h"
#include "ProgramFolder.h"
#include "TestJpeg.h"
#include "U_Quorvale.h"
#include "Ureward.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

[[noreturn]] void Die(const QString& what) {
    std::fprintf(stderr, "bench_app: %s\n", qPrintable(what));
    std::abort();
}

// One scratch folder for the whole run; the program folder points into it.
QTemporaryDir& Scratch() {
    static QTemporaryDir dir;
    if (!dir.isValid())
        Die(QStringLiteral("cannot create a temporary folder"));
    return dir;
}

QString MakeFolder(const QString& name) {
    const QString path = Scratch().filePath(name);
    if (!QDir().mkpath(path))
        Die(QStringLiteral("cannot create ") + path);
    return path;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        Die(QStringLiteral("cannot write ") + path);
}

// Message boxes close themselves as soon as their loop runs, so handlers
// that show one can be timed; the count proves they were shown.
class BoxCloser : public QObject {
  public:
    int closed = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++closed;
                QMetaObject::invokeMethod(
                    box, [box] { box->done(QMessageBox::Ok); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

BoxCloser* Closer() {
    static BoxCloser* closer = [] {
        auto* c = new BoxCloser;
        qApp->installEventFilter(c);
        return c;
    }();
    return closer;
}

// ---------------------------------------------------------------------------
// Main window handlers

enum Family { AllOpsMax99, TimesMax10 };

// A shown main window, started, whose settings file allows the family's
// operators. Each family has its own program folder.
std::unique_ptr<TForm1> StartedWindow(Family family) {
    const QString folder =
        MakeFolder(family == AllOpsMax99 ? QStringLiteral("all99") : QStringLiteral("times10"));
    WriteFile(folder + QStringLiteral("/Quorvale.ini"),
              family == AllOpsMax99 ? QByteArray("[General]\nMaxVal=99\n")
                                    : QByteArray("[General]\nUsePlus=0\nUseMinus=0\nUseTimes=1\n"
                                                 "UseDivide=0\nMaxVal=10\n"));
    quorvale::SetProgramFolderForTesting(folder);
    auto form = std::make_unique<TForm1>();
    form->show();
    const auto* instruction = form->findChild<QLabel*>(QStringLiteral("InstructLbl"));
    const auto* firstOps = form->findChild<QListWidget*>(QStringLiteral("O1Box"));
    if (!instruction || !firstOps)
        Die(QStringLiteral("the main window has no instruction line or operator column"));
    // Start-up runs from a zero timer after the first show.
    for (int i = 0; i < 20 && !instruction->text().startsWith(QStringLiteral("SAMPLE")); ++i)
        QApplication::processEvents();
    if (!instruction->text().startsWith(QStringLiteral("SAMPLE")))
        Die(QStringLiteral("the main window did not start"));
    const int wantOps = family == AllOpsMax99 ? 4 : 1;
    if (firstOps->count() != wantOps)
        Die(QStringLiteral("the settings file was not read"));
    return form;
}

// range(0): the family; range(1): 1 to also run the event loop afterwards,
// which lays out and paints what the handler changed.
template <typename Call> void TimeHandler(benchmark::State& state, Call&& call, const char* name) {
    auto form = StartedWindow(static_cast<Family>(state.range(0)));
    const bool paint = state.range(1) != 0;
    for (auto _ : state) {
        call(*form);
        if (paint)
            QApplication::processEvents();
    }
    state.SetLabel(std::string(name) +
                   (state.range(0) == AllOpsMax99 ? " all ops, MaxVal 99" : " x only, MaxVal 10") +
                   (paint ? " + paint" : ""));
}

void BM_Window_Generate(benchmark::State& s) {
    TimeHandler(
        s, [](TForm1& f) { f.GenerateBtnClick(); }, "Generate");
}
void BM_Window_Solve(benchmark::State& s) {
    TimeHandler(
        s, [](TForm1& f) { f.SolveBtnClick(); }, "Show a solution");
}
void BM_Window_Reset(benchmark::State& s) {
    TimeHandler(
        s, [](TForm1& f) { f.ResetBtnClick(); }, "Reset");
}
void BM_Window_BoxClick(benchmark::State& s) {
    TimeHandler(
        s, [](TForm1& f) { f.BoxClick(); }, "BoxClick");
}

// Check with the solution selected: the box "No extra credit", the score
// line and the next problem. Includes creating, showing and closing that
// box; BM_Window_MessageBoxOnly is the part to take off.
void BM_Window_Check(benchmark::State& state) {
    auto form = StartedWindow(static_cast<Family>(state.range(0)));
    const bool paint = state.range(1) != 0;
    BoxCloser* closer = Closer();
    const int before = closer->closed;
    for (auto _ : state) {
        state.PauseTiming();
        form->SolveBtnClick();
        QApplication::processEvents();
        state.ResumeTiming();
        form->CheckBtnClick();
        if (paint)
            QApplication::processEvents();
    }
    if (closer->closed - before != static_cast<int>(state.iterations()))
        Die(QStringLiteral("the check did not show one box per press"));
    state.SetLabel(std::string("Check incl. box") +
                   (state.range(0) == AllOpsMax99 ? " all ops, MaxVal 99" : " x only, MaxVal 10") +
                   (paint ? " + paint" : ""));
}

void BM_Window_MessageBoxOnly(benchmark::State& state) {
    auto form = StartedWindow(AllOpsMax99);
    Closer();
    const bool paint = state.range(1) != 0;
    for (auto _ : state) {
        quorvale::ShowMessage(form.get(),
                              QStringLiteral("Hey! No extra credit for solving twice!"));
        if (paint)
            QApplication::processEvents();
    }
    state.SetLabel(paint ? "box alone + paint" : "box alone");
}

void HandlerArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"family", "paint"});
    for (int family : {AllOpsMax99, TimesMax10})
        for (int paint : {0, 1})
            b->Args({family, paint});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Window_Generate)->Apply(HandlerArgs);
BENCHMARK(BM_Window_Solve)->Apply(HandlerArgs);
BENCHMARK(BM_Window_Reset)->Apply(HandlerArgs);
BENCHMARK(BM_Window_BoxClick)->Apply(HandlerArgs);
BENCHMARK(BM_Window_Check)->Apply(HandlerArgs);
BENCHMARK(BM_Window_MessageBoxOnly)
    ->ArgNames({"family", "paint"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

// A zoom or a resize lays the window out again: every control's place, size
// and font times the new factor, plus the caption for the new width; with
// paint, the frame that shows it. The aim is well within one frame (16.7 ms
// at 60 Hz). range(0): 0 between 100 % and 200 % (zoom), 1 between two sizes
// a maximised window takes (1920x1053 and 1366x741).
void BM_Window_Relayout(benchmark::State& state) {
    auto form = StartedWindow(AllOpsMax99);
    const bool paint = state.range(1) != 0;
    const QSize sizes[2][2] = {{{640, 453}, {1280, 906}}, {{1920, 1053}, {1366, 741}}};
    const auto& pair = sizes[state.range(0)];
    int i = 0;
    for (auto _ : state) {
        form->resize(pair[i++ % 2]);
        if (paint) {
            form->repaint();
            QApplication::processEvents();
        }
    }
    if (form->LayoutFactor() == 1.0 && state.range(0) == 1)
        Die(QStringLiteral("the layout did not scale"));
    state.SetLabel(std::string(state.range(0) ? "1920x1053 <-> 1366x741" : "100 % <-> 200 %") +
                   (paint ? " + paint" : ""));
}
BENCHMARK(BM_Window_Relayout)
    ->ArgNames({"sizes", "paint"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Building the whole main window, showing it and running start-up up to its
// first paint: the in-process part of the program's start.
void BM_Window_CreateShowStart(benchmark::State& state) {
    for (auto _ : state) {
        auto form = StartedWindow(AllOpsMax99);
        QApplication::processEvents();
        benchmark::DoNotOptimize(form);
    }
    state.SetLabel("TForm1 + show + start-up + paint");
}
BENCHMARK(BM_Window_CreateShowStart)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Folder scan at start-up: the sound list, then the picture list.

// range(0) files; range(1): 0 none match, 1 half "*.wav" and half "*.jpg".
QString ScanFolder(int files, bool matching) {
    const QString folder =
        MakeFolder(QStringLiteral("scan_%1_%2").arg(files).arg(matching ? 1 : 0));
    if (QDir(folder).isEmpty()) {
        for (int i = 0; i < files; ++i) {
            const char* ext = !matching ? ".txt" : (i % 2 ? ".wav" : ".jpg");
            QFile f(folder + QStringLiteral("/file%1").arg(i, 5, 10, QLatin1Char('0')) +
                    QLatin1String(ext));
            if (!f.open(QIODevice::WriteOnly))
                Die(QStringLiteral("cannot create ") + f.fileName());
        }
    }
    return folder;
}

void BM_ListFiles_StartupScan(benchmark::State& state) {
    const auto files = static_cast<int>(state.range(0));
    const bool matching = state.range(1) != 0;
    quorvale::SetProgramFolderForTesting(ScanFolder(files, matching));
    QStringList wav, jpg;
    for (auto _ : state) {
        ListFiles(QStringLiteral("*.wav"), wav);
        ListFiles(QStringLiteral("*.jpg"), jpg);
        benchmark::DoNotOptimize(wav);
    }
    if (wav.size() + jpg.size() != (matching ? files : 0))
        Die(QStringLiteral("the scan listed the wrong files"));
    state.counters["listed"] = static_cast<double>(wav.size() + jpg.size());
}
BENCHMARK(BM_ListFiles_StartupScan)
    ->ArgNames({"files", "matching"})
    ->Args({0, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// A 4000 x 3000 picture: the program's loader beside djpeg on the same file.

const QString& TestJpegPath() {
    static const QString path = [] {
        const QString p = Scratch().filePath(QStringLiteral("photo_4000x3000.jpg"));
        if (!bench::WriteTestJpeg(QFile::encodeName(p).toStdString(), 4000, 3000, 90))
            Die(QStringLiteral("cannot write the test picture"));
        return p;
    }();
    return path;
}

double LoadPictureOnce(const QString& path) {
    const auto t0 = std::chrono::steady_clock::now();
    const QImage image = quorvale::LoadPicture(path);
    const auto t1 = std::chrono::steady_clock::now();
    if (image.width() != 4000 || image.height() != 3000)
        Die(QStringLiteral("the loader gave the wrong size"));
    return std::chrono::duration<double>(t1 - t0).count();
}

// Wall time of one whole `djpeg -outfile /dev/null FILE` process.
double DjpegOnce(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    char arg0[] = "djpeg", arg1[] = "-outfile", arg2[] = "/dev/null";
    char* argv[] = {arg0, arg1, arg2, const_cast<char*>(file.constData()), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "djpeg", nullptr, nullptr, argv, environ) != 0)
        Die(QStringLiteral("cannot run djpeg (package libjpeg-turbo-progs)"));
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Die(QStringLiteral("djpeg failed on the test picture"));
    return std::chrono::duration<double>(t1 - t0).count();
}

void BM_Jpeg_LoadPicture(benchmark::State& state) {
    const QString& path = TestJpegPath();
    for (auto _ : state)
        state.SetIterationTime(LoadPictureOnce(path));
    state.counters["file_MiB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
}
void BM_Jpeg_Djpeg(benchmark::State& state) {
    const QString& path = TestJpegPath();
    for (auto _ : state)
        state.SetIterationTime(DjpegOnce(path));
}
// Both in turn within each iteration, so drift in clock speed or load hits
// both alike; ratio = loader time / djpeg time.
void BM_Jpeg_LoaderVsDjpeg(benchmark::State& state) {
    const QString& path = TestJpegPath();
    double loader = 0, djpeg = 0;
    for (auto _ : state) {
        const double a = LoadPictureOnce(path);
        const double b = DjpegOnce(path);
        loader += a;
        djpeg += b;
        state.SetIterationTime(a + b);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["loader_ms"] = 1000 * loader / n;
    state.counters["djpeg_ms"] = 1000 * djpeg / n;
    state.counters["ratio"] = loader / djpeg;
}
BENCHMARK(BM_Jpeg_LoadPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

// An 8000 x 8000 progressive picture whose last scan is repeated: refused by
// the decoder's work bound. Arg 0 is the same picture without repeats,
// which shows.
void BM_Jpeg_RepeatedScan_8000(benchmark::State& state) {
    const int repeats = static_cast<int>(state.range(0));
    const QString path = Scratch().filePath(QStringLiteral("repeated_%1.jpg").arg(repeats));
    if (!QFile::exists(path) &&
        !bench::WriteRepeatedScanJpeg(QFile::encodeName(path).toStdString(), 8000, 8000, repeats))
        Die(QStringLiteral("cannot write the repeated-scan picture"));
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bool shown = true;
        try {
            benchmark::DoNotOptimize(quorvale::LoadPicture(path));
        } catch (const quorvale::PictureError&) {
            shown = false;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (shown != (repeats == 0))
            Die(QStringLiteral("the repeated-scan picture was not handled as expected"));
    }
    state.counters["file_KiB"] = static_cast<double>(QFile(path).size()) / 1024;
}
BENCHMARK(BM_Jpeg_RepeatedScan_8000)
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Jpeg_Djpeg)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg_LoaderVsDjpeg)->UseManualTime()->Unit(benchmark::kMillisecond);

// The offscreen platform warns on every window it sizes; that drowns the
// table.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s%s\n", type == QtDebugMsg ? "" : "Qt: ", qPrintable(text));
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietMessages);
    // Headless unless told otherwise; the window must still be real.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    quorvale::SetProgramFolderForTesting(std::nullopt);
    return 0;
}
