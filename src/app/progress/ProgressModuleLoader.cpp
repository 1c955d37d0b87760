// Finding and loading the progress module, and the place of the record.
#include "FileName.h"
#include "Install.h"
#include "ModuleLoader.h"
#include "ProgressModule.h"

#include <QCoreApplication>

namespace quorvale {

QString ProgressModulePath() {
    // Joined without a separator, so the folder must already end in one.
    return ModuleFolder() + QLatin1String(ProgressModuleFile);
}

ProgressModuleApi* LoadProgressModule(QString& error) {
    const QString path = ProgressModulePath();
    ModuleFailure failure;
    ProgressModuleApi* api = LoadModule<ProgressModuleApi>(path, failure);
    // Tested before the pointer, so a module of another version gets its own message and not the
    // general one. On success error is left untouched.
    if (failure.OtherVersion)
        error = QCoreApplication::translate(
                    "Progress",
                    "the progress module \"%1\" does not belong to this version of the game")
                    .arg(path);
    else if (!api)
        error = QCoreApplication::translate("Progress", "the progress module cannot be loaded (%1)")
                    .arg(failure.Cause);
    return api;
}

QString ProgressFilePath() {
    return RecordFolder() + QStringLiteral("progress.sqlite");
}

bool RowsKeptBeside(const QString& path) {
    // The search compares names as bytes, so the path is converted first; for progress.sqlite it
    // looks for names beginning "progress.sqlite.kept-".
    return !KeptFilesBeside(FileNameToBytes(path).toStdString()).empty();
}

} // namespace quorvale
