#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace quorvale {

namespace {
QString& Override() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder() {
    QString folder = Override().isEmpty() ? QCoreApplication::applicationDirPath() : Override();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void SetProgramFolderForTesting(const QString& folder) {
    Override() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

} // namespace quorvale
