// The program's entry: the main window, then (once its first frame is on
// screen) the reward dialog and the Options dialog, and the event loop until
// the main window closes.
#include "ClassReport.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FilesReport.h"
#include "FocusMark.h"
#include "Fonts.h"
#include "Messages.h"
#include "ParentConsole.h"
#include "Paths.h"
#include "ProcessEnd.h"
#include "ProgressCommand.h"
#include "ResetSettings.h"
#include "StartSeed.h"
#include "Translations.h"
#include "U_Quorvale.h"
#include "U_SetOptions.h"
#include "Ureward.h"
#include "WorksheetCommand.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

// Reads the command line and answers what needs no window (--help,
// --version, --files, --reset-settings, and any error); the exit status
// when it was answered. Done in the user's language: a core application
// holds the translations without touching a display.
std::optional<int> AnswerCommandLine(int argc, char* argv[], quorvale::StartOptions& start) {
    // A plain start has nothing to answer: it spares itself that first
    // application object, which would cost every start a few milliseconds.
    if (argc <= 1)
        return std::nullopt;
    // Given only the program's name, which the help text shows as typed
    // without its folder; Qt finds the executable's folder by itself.
    std::string name = quorvale::BaseOf(argv[0] ? argv[0] : "quorvale");
    int coreArgc = 1;
    char* coreArgv[] = {name.data(), nullptr};
    const QCoreApplication core(coreArgc, coreArgv);
    quorvale::InstallTranslations();
    start = quorvale::ParseCommandLine(quorvale::ArgumentList(argc, argv));
    if (start.ExitCode)
        return *start.ExitCode;
    if (start.ResetSettings && !start.AskFirst)
        return quorvale::ResetSettings();
    if (start.ShowFiles) {
        std::fputs(quorvale::FilesReport().toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}

// The widget application on the display the toolkit will use, with the
// game's fonts and language; null once the one-line message is printed.
// argc must outlive the application, which keeps a reference to it.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[]) {
    const quorvale::DisplayTarget display = quorvale::TargetDisplay(argc, argv);
    if (!quorvale::CheckDisplayNamed(display))
        return nullptr;
    quorvale::FollowSystemDarkMode(display);
    std::unique_ptr<QApplication> app;
    {
        const quorvale::DisplayFailureGuard displayGuard(display);
        app = std::make_unique<QApplication>(argc, argv);
    }
    quorvale::InstallFontSubstitutes();
    quorvale::InstallTranslations();
    return app;
}

// The desktop's "Reset settings" (--reset-settings --ask): asked and told
// in message boxes, since nobody reads its standard output.
int AskOnScreen(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> app = OpenDisplay(argc, argv);
    if (!app)
        return 1;
    return quorvale::AskAndResetSettings();
}

// The commands that write a file and exit without a window.
std::optional<int> RunFileCommand(const quorvale::StartOptions& start, int argc, char* argv[]) {
    if (start.ClassReport)
        return quorvale::RunClassReport(start.ClassReport->Folder, start.ClassReport->Output, argv);
    if (start.ProgressReport)
        return quorvale::RunProgressReport(*start.ProgressReport, argc, argv);
    if (start.Worksheet)
        return quorvale::RunWorksheet(*start.Worksheet, start.Seed, argv);
    return std::nullopt;
}

// The game: the main window, then (once its first frame is on screen) the
// reward dialog and the Options dialog, and the event loop.
int Play(const quorvale::StartOptions& start, int argc, char* argv[]) {
    const uint64_t seed = quorvale::UseStartSeed(start);
    const std::unique_ptr<QApplication> app = OpenDisplay(argc, argv);
    if (!app)
        return 1;
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvale.quorvale"));
    quorvale::InstallFocusMark();

    TForm1 Form1;
    // Declared after the window, so destroyed before it: a window deletes the
    // children it still has, and these two belong to main.
    std::optional<Trewarddlg> rewarddlg;
    std::optional<TForm2> Form2;
    Form1.MakeDialogsAfterFirstFrame([&] {
        rewarddlg.emplace(&Form1);
        Form2.emplace(&Form1);
        Form1.SetDialogs(&*rewarddlg, &*Form2);
    });
    Form1.ShowStartCode(seed);
    Form1.show();
    return QApplication::exec();
}

// What the command line asks for, to its exit status.
int Run(int argc, char* argv[]) {
    quorvale::StartOptions start;
    if (const auto answered = AnswerCommandLine(argc, argv, start))
        return *answered;
    if (start.ResetSettings)
        return AskOnScreen(argc, argv);
    if (const auto written = RunFileCommand(start, argc, argv))
        return *written;
    return Play(start, argc, argv);
}

} // namespace

// Every window, the record's writer and the sound player are gone once Run
// returns; the libraries' exit handlers are skipped (ProcessEnd.h).
int main(int argc, char* argv[]) {
    quorvale::JoinParentConsole();
    QCoreApplication::setApplicationName(QStringLiteral("Quorvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVALE_VERSION));
    quorvale::LeaveProcess(Run(argc, argv));
}
