// What the command line asks of one run of the program.
#pragma once

#include "Operators.h"
#include "Settings.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace quorvale {

// --worksheet COUNT -o FILE: a printable sheet instead of the game.
struct WorksheetRequest {
    int Count = 0;
    QString Output;
    // Overrides of the settings file, when given.
    std::optional<OpSet> OpsAllowed;
    std::optional<int32_t> MaxVal;
    // --level NAME: one of the game's levels (its operations and Max Value).
    std::optional<std::size_t> Level;
    // --key FILE.pdf: the answer key in a file of its own.
    QString KeyOutput;
};

// --class-report FOLDER -o FILE: the progress exports in FOLDER summed up.
struct ClassReportRequest {
    QString Folder;
    QString Output;
};

struct StartOptions {
    // Set when the run ends before any window: after --help or --version
    // (0), or after a command line that cannot be used (2).
    std::optional<int> ExitCode;
    // --seed N: the random source starts from N instead of the clock.
    std::optional<uint64_t> Seed;
    std::optional<WorksheetRequest> Worksheet;
    // --progress -o FILE: the record of play written to FILE (.csv or .pdf).
    std::optional<QString> ProgressReport;
    std::optional<ClassReportRequest> ClassReport;
    // --files: list where the settings and the rewards are, then end (0).
    bool ShowFiles = false;
    // --reset-settings: remove the settings file, saying which, then end.
    bool ResetSettings = false;
    // --ask with it: ask in a message box first and tell there what was done
    // (the desktop's "Reset settings", where nobody reads standard output).
    bool AskFirst = false;
};

// The largest values --max-value takes: those the Options dialog offers, so
// that a learner can set the game to match a sheet.
inline constexpr int32_t LeastMaxValOption = MaxValSetting.OfferedLow;
inline constexpr int32_t GreatestMaxValOption = MaxValSetting.OfferedHigh;

// Reads the arguments (argv, the program's name first). --help, --version
// and errors are answered here, on standard output and standard error, so
// that they need no display. The toolkit's own options (-platform, -display,
// ...) are accepted and left to it.
StartOptions ParseCommandLine(const QStringList& arguments);

// argv as the program received it, decoded as FileName.h keeps file names, so
// that an -o name that is not UTF-8 names the very same bytes. On Windows the
// system's own UTF-16 command line, of which argv is a lossy copy.
QStringList ArgumentList(int argc, char* argv[]);

} // namespace quorvale
