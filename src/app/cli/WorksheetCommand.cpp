#include "WorksheetCommand.h"

#include "AppSettings.h"
#include "Levels.h"
#include "PdfPages.h"
#include "Translations.h"
#include "UserError.h"
#include "Windowless.h"
#include "Worksheet.h"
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

} // namespace

int RunWorksheet(const WorksheetRequest& request, std::optional<uint64_t> seed, char* argv[]) {
    // Written without any window, so no display is needed or touched: the
    // toolkit's own options (-platform xcb, -display ...) are not passed on.
    UseWindowlessPlatform();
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
        OpenSheetFiles(file, keyFile ? &*keyFile : nullptr);
    } catch (const OutputFileError& e) {
        return ReportCommandFailure(QString::fromStdString(e.what()));
    }

    const Settings settings = SheetSettings(request);
    if (settings.OpsAllowed.Empty())
        return ReportCommandFailure(QCoreApplication::translate(
            "Worksheet", "no operations are allowed; name some with --operations"));

    try {
        WriteWorksheetPdf(file, keyFile ? &*keyFile : nullptr,
                          SheetContent(settings, seed, request.Count), LocalePaperSize(QLocale()));
    } catch (const SheetError& e) {
        return ReportCommandFailure(e.Text());
    } catch (const OutputFileError& e) {
        return ReportCommandFailure(QString::fromStdString(e.what()));
    }
    return 0;
}

} // namespace quorvale
