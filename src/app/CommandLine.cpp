/*
 * Turns the arguments into a StartOptions, answering on the way whatever ends the run at once. The
 * toolkit's options are registered before parsing so that the parser knows them, then the tests
 * run in a fixed order: parse error, help, version, stray argument. The first that applies prints
 * its text, sets ExitCode and returns; if none does, ExitCode stays empty and ShowFiles is filled
 * in.
 */
#include "CommandLine.h"

#include "FilesReport.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace quorvale {

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Options that QApplication takes for itself; they pass through unchecked.
void AddToolkitOptions(QCommandLineParser& parser) {
    // The parser must know that these take a value: with -platform offscreen it then reads
    // offscreen as that value, where it would otherwise count as a stray argument and end the run
    // with 2.
    static const char* const withValue[] = {"platform",        "platformpluginpath",
                                            "platformtheme",   "plugin",
                                            "qwindowgeometry", "qwindowtitle",
                                            "qwindowicon",     "display",
                                            "geometry",        "style",
                                            "stylesheet",      "session"};
    // These stand alone; declared with a value name they would swallow the argument after them.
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

} // namespace

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QFile::decodeName(argv[i]);
    return list;
}

StartOptions ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform and friends are single-dash words, as QApplication spells them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "An arithmetic puzzle: find the equation that "
                                                   "holds in all four groups of numbers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption files(
        QStringLiteral("files"),
        QCoreApplication::translate("CommandLine", "Lists the settings file and every reward "
                                                   "picture and sound the game would use."));
    parser.addOption(files);
    AddToolkitOptions(parser);

    StartOptions start;
    // parse only reports failure, while process would print and exit by itself. An unknown option
    // fails here even beside --help, so --help --nosuch gives 2 and not the help text.
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("Quorvale: %1\n").arg(parser.errorText()));
        start.ExitCode = 2;
        return start;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot name the program itself.
        const QString name = arguments.isEmpty() ? QStringLiteral("quorvale")
                                                 : QFileInfo(arguments.first()).fileName();
        // The name is put in before the file list is added, so the paths in that list are left
        // unaltered.
        Print(stdout,
              parser.helpText().replace(QStringLiteral("<executable_name>"), name) + FilesHelp());
        start.ExitCode = 0;
        return start;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Quorvale %1\n").arg(QCoreApplication::applicationVersion()));
        start.ExitCode = 0;
        return start;
    }
    // Tested after help and version, so quorvale --version extra still prints the version and
    // gives 0.
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr,
              QCoreApplication::translate("CommandLine", "Quorvale: unexpected argument '%1'")
                      .arg(parser.positionalArguments().first()) +
                  QLatin1Char('\n'));
        start.ExitCode = 2;
        return start;
    }
    start.ShowFiles = parser.isSet(files);
    return start;
}

} // namespace quorvale
