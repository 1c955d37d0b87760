/*
 * Turns the program's arguments into a StartOptions, or into one error line on standard error and
 * exit code 2. ParseCommandLine declares the options, then ReadOptions parses them, answers --help
 * and --version, reads the options that stand alone, and hands the rest to one reader for a class
 * report, a progress export or a worksheet. The readers return an empty optional when all is well
 * and the error text otherwise, and the first error ends the reading. ArgumentList supplies the
 * arguments in the form the parser expects, with the program's own name first.
 */
#include "CommandLine.h"

#include "FileName.h"
#include "FilesReport.h"
#include "LevelNames.h"
#include "Levels.h"
#include "OpText.h"
#include "ProgressReportName.h"
#include "WorksheetProblems.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <limits>
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace quorvale {

namespace {

// An argument that is not UTF-8 is echoed with its odd bytes as \xHH.
void Print(std::FILE* stream, const QString& text) {
    // The byte array from toLocal8Bit is a temporary that lives until the end of this statement,
    // so its pointer must not be kept for a later line.
    std::fputs(DisplayFileName(text).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Options that QApplication takes for itself; they pass through unchecked.
void AddToolkitOptions(QCommandLineParser& parser) {
    // These must be declared as taking a value. As a plain flag, "-style fusion" would leave
    // "fusion" behind as a positional argument, which ReadOptions refuses; undeclared, -style
    // itself would fail the parse.
    static const char* const withValue[] = {"platform",        "platformpluginpath",
                                            "platformtheme",   "plugin",
                                            "qwindowgeometry", "qwindowtitle",
                                            "qwindowicon",     "display",
                                            "geometry",        "style",
                                            "stylesheet",      "session"};
    static const char* const flags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};
    for (const char* name : withValue) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : flags) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

// Digits only: no sign, no blanks, no base prefix.
bool AllDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Both tests are needed. Qt's conversion alone would take "+5" or " 5", which AllDigits refuses;
// AllDigits alone would pass 18446744073709551616, one more than 64 bits hold, for which ok comes
// back false. Leading zeros are fine: "007" gives 7.
std::optional<uint64_t> WholeNumber(const QString& text) {
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok, 10);
    if (!AllDigits(text) || !ok)
        return std::nullopt;
    return static_cast<uint64_t>(n);
}

// Both ends count as inside: with lo 1 and hi 50, "0" and "51" give nothing and "050" gives 50.
// The comparison is unsigned, so neither lo nor hi may be negative: a lo of -1 would turn into the
// largest 64-bit value and refuse nearly everything.
std::optional<int64_t> WholeNumberIn(const QString& text, int64_t lo, int64_t hi) {
    const auto n = WholeNumber(text);
    if (!n || *n < static_cast<uint64_t>(lo) || *n > static_cast<uint64_t>(hi))
        return std::nullopt;
    return static_cast<int64_t>(*n);
}

// A level by its key (starter, explorer, master) or its name in the
// player's language, without regard to case.
std::optional<std::size_t> LevelNamed(const QString& name) {
    // The same index serves Levels and LevelName, and it is what the caller stores. The first
    // level that matches by either name wins.
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (name.compare(QString::fromLatin1(Levels[i].Key.data(),
                                             static_cast<qsizetype>(Levels[i].Key.size())),
                         Qt::CaseInsensitive) == 0 ||
            name.compare(LevelName(i), Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// --level and --key; on a bad one returns the error line.
std::optional<QString> ReadSheetExtras(const QCommandLineParser& parser, WorksheetRequest& sheet) {
    // Runs last in ReadWorksheet, because it looks at OpsAllowed, MaxVal and Output, which must
    // already be filled in from the command line.
    if (parser.isSet(QStringLiteral("level"))) {
        // A level brings its own operations and Max Value, so a second source for either is
        // refused instead of one quietly overriding the other.
        if (sheet.OpsAllowed || sheet.MaxVal)
            return QCoreApplication::translate(
                "CommandLine", "--level sets the operations and the Max Value; give it without "
                               "--operations and --max-value");
        const QString name = parser.value(QStringLiteral("level"));
        sheet.Level = LevelNamed(name);
        if (!sheet.Level) {
            QStringList names;
            for (std::size_t i = 0; i < Levels.size(); ++i)
                names << LevelName(i);
            // Both texts go in with a single arg call, which fills the places in one pass. With
            // two chained calls, a level typed as "%2" would itself be replaced by the list of
            // names.
            return QCoreApplication::translate("CommandLine", "unknown level '%1' (use %2)")
                .arg(name, names.join(QStringLiteral(", ")));
        }
    }
    if (parser.isSet(QStringLiteral("key"))) {
        sheet.KeyOutput = parser.value(QStringLiteral("key"));
        if (sheet.KeyOutput.isEmpty())
            return QCoreApplication::translate("CommandLine",
                                               "--key needs the name of the PDF file to write");
        // Compared as absolute paths, so that a bare file name and the full path to that same file
        // count as one. The sheet and its key are two separate outputs and cannot share a file.
        if (QFileInfo(sheet.KeyOutput).absoluteFilePath() ==
            QFileInfo(sheet.Output).absoluteFilePath())
            return QCoreApplication::translate("CommandLine",
                                               "--key needs a file other than the sheet's");
    }
    return std::nullopt;
}

// Reads the worksheet's options; on a bad one returns the error line.
std::optional<QString> ReadWorksheet(const QCommandLineParser& parser, WorksheetRequest& sheet) {
    // The count comes first because it is the value of --worksheet itself. The fields for
    // operations, Max Value, level and key are filled only when their option is given, so an
    // option left out stays recognisable as such. The error texts returned here have no program
    // name in front; ReadOptions adds it.
    const QString count = parser.value(QStringLiteral("worksheet"));
    const auto n = WholeNumberIn(count, 1, MaxWorksheetProblems);
    // What the user typed is put in by the last arg call, after the limit. A "%1" inside it is
    // then shown as typed, since no later call is left to replace it.
    if (!n)
        return QCoreApplication::translate(
                   "CommandLine",
                   "the number of problems must be a whole number from 1 to %1, not '%2'")
            .arg(MaxWorksheetProblems)
            .arg(count);
    sheet.Count = static_cast<int>(*n);

    if (!parser.isSet(QStringLiteral("output")))
        return QCoreApplication::translate("CommandLine", "--worksheet needs -o FILE.pdf");
    // An -o given with an empty value counts as set, so the name needs a check of its own after
    // the one for a missing option.
    sheet.Output = parser.value(QStringLiteral("output"));
    if (sheet.Output.isEmpty())
        return QCoreApplication::translate("CommandLine",
                                           "-o needs the name of the PDF file to write");

    if (parser.isSet(QStringLiteral("operations"))) {
        const QString ops = parser.value(QStringLiteral("operations"));
        OpSet set;
        // One unknown character refuses the whole value, and the message shows both the character
        // and the full text it stood in.
        for (QChar c : ops) {
            const OpChar op = OpFromTyped(c);
            if (!op)
                return QCoreApplication::translate("CommandLine",
                                                   "unknown operation '%1' in '%2' (use + - x /)")
                    .arg(c)
                    .arg(ops);
            set.Insert(op);
        }
        // Only an empty value gets here with nothing inserted, as the loop then never runs.
        if (set.Empty())
            return QCoreApplication::translate("CommandLine",
                                               "--operations needs at least one of + - x /");
        sheet.OpsAllowed = set;
    }
    if (parser.isSet(QStringLiteral("max-value"))) {
        const QString value = parser.value(QStringLiteral("max-value"));
        const auto v = WholeNumberIn(value, LeastMaxValOption, GreatestMaxValOption);
        if (!v)
            return QCoreApplication::translate(
                       "CommandLine",
                       "the Max Value must be a whole number from %1 to %2, not '%3'")
                .arg(LeastMaxValOption)
                .arg(GreatestMaxValOption)
                .arg(value);
        sheet.MaxVal = static_cast<int32_t>(*v);
    }
    return ReadSheetExtras(parser, sheet);
}

void AddWorksheetOptions(QCommandLineParser& parser) {
    parser.addOption(
        {QStringLiteral("worksheet"),
         QCoreApplication::translate(
             "CommandLine", "Write a printable worksheet of COUNT problems (1 to %1) with its "
                            "answer key to the PDF file given by -o, and exit.")
             .arg(MaxWorksheetProblems),
         QStringLiteral("COUNT")});
    parser.addOption(
        {QStringLiteral("key"),
         QCoreApplication::translate("CommandLine", "With --worksheet: write the answer key to "
                                                    "this PDF file instead of the sheet's last "
                                                    "pages; both files are written, or neither."),
         QStringLiteral("FILE.pdf")});
    // The levels named as the sheet prints them; --level takes those and
    // the English ones.
    static_assert(Levels.size() == 3);
    // The help text names the levels one by one in %1 to %3. The assertion above stops the build
    // when the number of levels changes, so that this text is changed along with it.
    parser.addOption({QStringLiteral("level"),
                      QCoreApplication::translate("CommandLine",
                                                  "With --worksheet: the operations and Max Value "
                                                  "of a level (%1, %2 or %3) instead of the "
                                                  "settings file's.")
                          .arg(LevelName(0), LevelName(1), LevelName(2)),
                      QStringLiteral("NAME")});
    parser.addOption(
        {QStringLiteral("class-report"),
         QCoreApplication::translate(
             "CommandLine", "Read the progress exports (--progress -o FILE.csv) in FOLDER and "
                            "write a class report to the file given by -o: FILE.pdf or "
                            "FILE.csv; then exit. The folder is only read."),
         QStringLiteral("FOLDER")});
    // With no value name this is a plain flag, and the file comes through -o. In "--progress
    // play.csv" the name is therefore a positional argument, which ReadOptions refuses.
    parser.addOption(
        {QStringLiteral("progress"),
         QCoreApplication::translate(
             "CommandLine", "Write your record of play to the file given by -o: FILE.csv for a "
                            "spreadsheet, FILE.pdf for a printable report with the chart; then "
                            "exit.")});
    // Either spelling sets the same option, so the readers need to ask only for "output".
    parser.addOption(
        {{QStringLiteral("o"), QStringLiteral("output")},
         QCoreApplication::translate("CommandLine", "The PDF file that --worksheet writes."),
         QStringLiteral("FILE.pdf")});
    parser.addOption(
        {QStringLiteral("operations"),
         QCoreApplication::translate(
             "CommandLine", "With --worksheet: the allowed operations instead of the settings "
                            "file's, e.g. \"+-x/\" or \"+x\"."),
         QStringLiteral("OPS")});
    parser.addOption(
        {QStringLiteral("max-value"),
         QCoreApplication::translate("CommandLine",
                                     "With --worksheet: the Max Value (%1 to %2) instead of the "
                                     "settings file's.")
             .arg(LeastMaxValOption)
             .arg(GreatestMaxValOption),
         QStringLiteral("N")});
}

// Every option the program takes, with its help text.
void DeclareOptions(QCommandLineParser& parser) {
    // -platform and friends are single-dash words, as QApplication spells them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "An arithmetic puzzle: find the equation that "
                                                   "holds in all four groups of numbers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {QStringLiteral("files"),
         QCoreApplication::translate("CommandLine", "Lists the settings file and every reward "
                                                    "picture and sound the game would use.")});
    parser.addOption(
        {QStringLiteral("reset-settings"),
         QCoreApplication::translate("CommandLine", "Remove the settings file, after saying which "
                                                    "file it is, so that the game starts with the "
                                                    "defaults again; then exit.")});
    parser.addOption(
        {QStringLiteral("ask"),
         QCoreApplication::translate("CommandLine", "With --reset-settings: ask in a window "
                                                    "before removing the file, and say there "
                                                    "what was done.")});
    AddToolkitOptions(parser);
    parser.addOption(
        {QStringLiteral("seed"),
         QCoreApplication::translate(
             "CommandLine", "Start the random source from N instead of the clock: the same seed "
                            "and settings give the same problems in the same order."),
         QStringLiteral("N")});
    AddWorksheetOptions(parser);
}

// --help and --version: answered on standard output; true when one was asked.
bool Answered(const QCommandLineParser& parser, const QStringList& arguments) {
    // The parser's parse call only records these options, and does not print or exit as its
    // process call would, so they are answered here. addHelpOption declares --help-all together
    // with --help.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot name the program itself.
        const QString name = arguments.isEmpty() ? QStringLiteral("quorvale")
                                                 : QFileInfo(arguments.first()).fileName();
        Print(stdout,
              parser.helpText().replace(QStringLiteral("<executable_name>"), name) + FilesHelp());
        return true;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("Quorvale %1\n").arg(QCoreApplication::applicationVersion()));
        return true;
    }
    return false;
}

// Puts the program's name in front, once. ReadProgress and ReadClassReport return lines that
// already went through here, while the text from ReadWorksheet is bare and is wrapped by
// ReadOptions. The line break is added when the line is printed.
QString ErrorLine(const QString& error) {
    return QStringLiteral("Quorvale: %1").arg(error);
}

// --progress -o FILE: the record of play exported; the error line when the
// rest of the command line does not go with it.
std::optional<QString> ReadProgress(const QCommandLineParser& parser, StartOptions& start) {
    if (parser.isSet(QStringLiteral("worksheet")))
        return ErrorLine(QCoreApplication::translate(
            "CommandLine", "--progress and --worksheet cannot be used together"));
    // These would have no effect on the export, so they are refused and not ignored. "output" is
    // left out of the list because the export needs it.
    for (const char* name : {"operations", "max-value", "key", "level"})
        if (parser.isSet(QString::fromLatin1(name)))
            return ErrorLine(
                QCoreApplication::translate("CommandLine", "--%1 is only used with --worksheet")
                    .arg(QString::fromLatin1(name)));
    // The value is empty both when -o is missing and when it is given as an empty text, so one
    // test covers both.
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return ErrorLine(QCoreApplication::translate(
            "CommandLine", "--progress needs -o FILE.csv or -o FILE.pdf"));
    // An empty refusal means the name will do; otherwise the text is the reason, ready to be
    // shown.
    if (const QString refusal = ProgressReportRefusal(output); !refusal.isEmpty())
        return ErrorLine(refusal);
    start.ProgressReport = output;
    return std::nullopt;
}

// --class-report FOLDER -o FILE: alone, with a .pdf or .csv to write.
std::optional<QString> ReadClassReport(const QCommandLineParser& parser, StartOptions& start) {
    for (const char* name : {"worksheet", "progress", "operations", "max-value", "key", "level"})
        if (parser.isSet(QString::fromLatin1(name)))
            return ErrorLine(QCoreApplication::translate("CommandLine",
                                                         "--class-report cannot be used with --%1")
                                 .arg(QString::fromLatin1(name)));
    ClassReportRequest report{parser.value(QStringLiteral("class-report")),
                              parser.value(QStringLiteral("output"))};
    // The suffix is what follows the last dot, in lower case: "Class.A.PDF" gives "pdf" and is
    // accepted. Without -o the name and so the suffix are empty, and the same message covers that
    // case.
    const QString suffix = QFileInfo(report.Output).suffix().toLower();
    if (report.Folder.isEmpty() ||
        (suffix != QLatin1String("pdf") && suffix != QLatin1String("csv")))
        return ErrorLine(QCoreApplication::translate(
            "CommandLine", "--class-report needs a folder and -o FILE.pdf or -o FILE.csv"));
    start.ClassReport = report;
    return std::nullopt;
}

// Reads the arguments into start; on a command line that cannot be used
// returns its error line.
std::optional<QString> ReadOptions(QCommandLineParser& parser, const QStringList& arguments,
                                   StartOptions& start) {
    // An unknown option or a missing value ends here, before help is looked at: "--help --bogus"
    // gives an error line, not the help text.
    if (!parser.parse(arguments))
        return ErrorLine(parser.errorText());
    if (Answered(parser, arguments)) {
        // Help or version was printed, and that is a success: the return below carries no error,
        // so ParseCommandLine leaves this 0 in place.
        start.ExitCode = 0;
        return std::nullopt;
    }
    // This text holds the program's name itself and must not go through ErrorLine, which would put
    // it there twice.
    if (!parser.positionalArguments().isEmpty())
        return QCoreApplication::translate("CommandLine", "Quorvale: unexpected argument '%1'")
            .arg(parser.positionalArguments().first());
    start.ShowFiles = parser.isSet(QStringLiteral("files"));
    start.ResetSettings = parser.isSet(QStringLiteral("reset-settings"));
    start.AskFirst = parser.isSet(QStringLiteral("ask"));
    if (start.AskFirst && !start.ResetSettings)
        return ErrorLine(
            QCoreApplication::translate("CommandLine", "--ask is only used with --reset-settings"));
    // Read before the branches below, each of which returns, so that a seed also reaches a
    // worksheet request. The whole unsigned 64-bit range is allowed, 0 included.
    if (parser.isSet(QStringLiteral("seed"))) {
        const QString seed = parser.value(QStringLiteral("seed"));
        start.Seed = WholeNumber(seed);
        if (!start.Seed)
            return ErrorLine(
                QCoreApplication::translate(
                    "CommandLine", "the seed must be a whole number from 0 to %1, not '%2'")
                    .arg(std::numeric_limits<uint64_t>::max())
                    .arg(seed));
    }
    // The order matters. ReadClassReport refuses --progress and --worksheet, and ReadProgress
    // refuses --worksheet, but neither of the later two looks for --class-report. Were --progress
    // tested first, a --class-report beside it would be dropped without a word.
    if (parser.isSet(QStringLiteral("class-report")))
        return ReadClassReport(parser, start);
    if (parser.isSet(QStringLiteral("progress")))
        return ReadProgress(parser, start);
    if (parser.isSet(QStringLiteral("worksheet"))) {
        // Filled as a local and handed over only when every option was good, so start never holds
        // a half-read worksheet.
        WorksheetRequest sheet;
        if (const auto error = ReadWorksheet(parser, sheet))
            return ErrorLine(*error);
        start.Worksheet = sheet;
        return std::nullopt;
    }
    // Reached only when no report, export or worksheet was asked for. These options would then do
    // nothing, so the first one found is refused.
    for (const char* name : {"output", "operations", "max-value", "key", "level"})
        if (parser.isSet(QString::fromLatin1(name)))
            return ErrorLine(
                QCoreApplication::translate("CommandLine", "--%1 is only used with --worksheet")
                    .arg(QString::fromLatin1(name)));
    return std::nullopt;
}

} // namespace

#ifdef _WIN32
// Windows hands main its arguments in the ANSI code page, where a folder
// named 学校 or a user named Zoë may have no letters: they are read again
// from the command line as the system keeps it, in UTF-16.
QStringList ArgumentList(int, char*[]) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList list;
    // The texts are copied into the list before LocalFree releases the one block that holds them
    // all. If the call fails, wide is null and the list stays empty.
    for (int i = 0; wide && i < count; ++i)
        list << QString::fromWCharArray(wide[i]);
    ::LocalFree(wide);
    return list;
}
#else
QStringList ArgumentList(int argc, char* argv[]) {
    QStringList list;
    // The bytes go through FileNameFromBytes so that an argument that is not UTF-8 can still be
    // echoed by Print with its odd bytes visible.
    for (int i = 0; i < argc; ++i)
        list << FileNameFromBytes(QByteArray(argv[i]));
    return list;
}
#endif

// The list must begin with the program's name, which the parser skips; without it the first real
// option would be lost. ExitCode is set to 0 after help or version and to 2 after an error. Look
// at it before the other fields: those read ahead of an error, such as the seed, stay filled in.
StartOptions ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    StartOptions start;
    if (const auto error = ReadOptions(parser, arguments, start)) {
        Print(stderr, *error + QLatin1Char('\n'));
        start.ExitCode = 2;
    }
    return start;
}

} // namespace quorvale
