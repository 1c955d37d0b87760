/*
 * Finds the folder the program runs from, with a closing slash so that callers can append a file
 * name directly; a folder set for testing goes first.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvale {

namespace {
QString& Override() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder() {
    QString folder = Override();
    if (folder.isEmpty())
        // Before the application object (--help) Qt cannot say; the kernel can.
        folder = QCoreApplication::instance()
                     ? QCoreApplication::applicationDirPath()
                     : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void SetProgramFolderForTesting(const QString& folder) {
    // An empty folder removes the override; given to QDir it would turn into the current
    // directory.
    Override() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

} // namespace quorvale
