#include "ProgressCommand.h"

#include "ProgressModule.h"
#include "Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

namespace quorvale {

namespace {

int Fail(const QString& reason) {
    std::fputs(QStringLiteral("Quorvale: %1\n").arg(reason).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return 2;
}

} // namespace

int RunProgressReport(const QString& output, int& argc, char* argv[]) {
    // The chart is drawn by Qt Charts, which needs a widget application,
    // but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallTranslations();
    const QString path = ProgressFilePath();
    QString error;
    ProgressModuleApi* api = LoadProgressModule(error);
    if (!api)
        return Fail(error);
    if (!api->Export(path, output, error))
        return Fail(error);
    return 0;
}

} // namespace quorvale
