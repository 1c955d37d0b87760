#include "WorksheetCommand.h"

#include "AppSettings.h"
#include "Generator.h"
#include "Levels.h"
#include "PdfPages.h"
#include "Random.h"
#include "SheetCode.h"
#include "StartSeed.h"
#include "Translations.h"
#include "UserError.h"
#include "WorksheetPdf.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

namespace quorvale {

namespace {

// The settings the game would start with, as the options override them.
Settings SheetSettings(const WorksheetRequest& request) {
    Settings settings = LoadSettingsFile(SettingsFilePathBytes(), LocaleDecimalSeparator());
    if (request.Level) {
        settings.OpsAllowed = LevelOps(Levels[*request.Level]);
        settings.MaxVal = Levels[*request.Level].MaxVal;
    }
    if (request.OpsAllowed)
        settings.OpsAllowed = *request.OpsAllowed;
    if (request.MaxVal)
        settings.MaxVal = *request.MaxVal;
    return settings;
}

// What the sheet shows: its seed and its code (which carries the count too), the level its settings
// make, the problems as the game would draw them, and the worked example. Throws GenerationError
// when no problem can be made.
WorksheetContent SheetContent(const Settings& settings, std::optional<uint64_t> seed, int count) {
    WorksheetContent content;
    content.Used = settings;
    content.Seed = ChosenSeed(seed);
    content.Code = MakeSheetCode({content.Seed, settings.OpsAllowed, settings.MaxVal, count})
                       .value_or(std::string());
    content.Level = LevelOf(settings);
    MersenneRandom random(content.Seed);
    content.Problems = DrawWorksheet(settings.OpsAllowed, settings.MaxVal, count, random);
    content.Example = DrawExample(settings.OpsAllowed, settings.MaxVal, content.Seed);
    return content;
}

} // namespace

int RunWorksheet(const WorksheetRequest& request, std::optional<uint64_t> seed, char* argv[]) {
    // Written without any window, so no display is needed or touched: the
    // toolkit's own options (-platform xcb, -display ...) are not passed on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QGuiApplication app(appArgc, appArgv);
    // Before the file is opened, so that its errors are translated too.
    InstallTranslations();
    OutputFile file(request.Output);
    std::optional<OutputFile> keyFile;
    if (!request.KeyOutput.isEmpty())
        keyFile.emplace(request.KeyOutput);
    try {
        file.Open();
        // A key over its own sheet would leave only the key.
        if (keyFile)
            keyFile->Open({file.Identity()}, QCoreApplication::translate(
                                                 "Worksheet", "it is the same file as the sheet %1")
                                                 .arg(file.ShownName()));
    } catch (const OutputFileError& e) {
        return ReportCommandFailure(QString::fromStdString(e.what()));
    }

    const Settings settings = SheetSettings(request);
    if (settings.OpsAllowed.Empty())
        return ReportCommandFailure(QCoreApplication::translate(
            "Worksheet", "no operations are allowed; name some with --operations"));

    WorksheetContent content;
    try {
        content = SheetContent(settings, seed, request.Count);
    } catch (const GenerationError&) {
        return ReportCommandFailure(
            QCoreApplication::translate("Worksheet",
                                        "no problem can be made with these operations and a "
                                        "Max Value of %1")
                .arg(settings.MaxVal));
    }
    try {
        WriteWorksheetPdf(file, keyFile ? &*keyFile : nullptr, content, LocalePaperSize(QLocale()));
    } catch (const OutputFileError& e) {
        return ReportCommandFailure(QString::fromStdString(e.what()));
    }
    return 0;
}

} // namespace quorvale
