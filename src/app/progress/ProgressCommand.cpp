#include "ProgressCommand.h"

#include "ProgressModule.h"
#include "Translations.h"
#include "UserError.h"
#include "Windowless.h"

#include <QApplication>
#include <QFileInfo>

namespace quorvale {

int RunProgressReport(const QString& output, int& argc, char* argv[]) {
    // The report's chart is painted with the toolkit's fonts, which need
    // an application object, but never a display.
    UseWindowlessPlatform();
    QApplication app(argc, argv);
    InstallTranslations();
    const QString path = ProgressFilePath();
    QString error;
    ProgressModuleApi* api = LoadProgressModule(error);
    if (!api)
        return ReportCommandFailure(error);
    if (!api->Export(path, output, error))
        return ReportCommandFailure(error);
    return 0;
}

} // namespace quorvale
