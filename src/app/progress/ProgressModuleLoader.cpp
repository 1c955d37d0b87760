// Finding and loading the progress module, and the place of the record.
#include "Install.h"
#include "ProgressModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <mutex>

namespace quorvale {

ProgressModuleApi* LoadProgressModule(QString& error) {
    static std::mutex lock;
    static ProgressModuleApi* api = nullptr;
    static QString failure;
    const std::lock_guard guard(lock);
    if (api)
        return api;
    // Tried once: a module that is missing stays missing for this game.
    if (!failure.isEmpty()) {
        error = failure;
        return nullptr;
    }
    // Beside the sound module, wherever the install keeps that.
    const QString path = SoundModuleFolder() + QLatin1String(ProgressModuleFile);
    QLibrary module(path);
    // Never unloaded: its windows and connections live as long as the game.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load()) {
        failure = module.errorString();
    } else {
        auto* version =
            reinterpret_cast<ProgressModuleVersionFn*>(module.resolve(ProgressModuleVersionSymbol));
        auto* entry = reinterpret_cast<ProgressModuleFn*>(module.resolve(ProgressModuleSymbol));
        if (!version || !entry || version() != ProgressModuleVersion || !(api = entry()))
            failure = path + QStringLiteral(": not this version's module");
    }
    error = failure;
    return api;
}

QString ProgressFilePath() {
    return UserFoldersFromEnvironment().DataHome + QStringLiteral("/quorvale/progress.sqlite");
}

bool RowsKeptBeside(const QString& path) {
    const QFileInfo record(path);
    const QString pattern = record.fileName() + QLatin1String(KeptRowsInfix) + QLatin1Char('*');
    return !QDir(record.path()).entryList({pattern}, QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace quorvale
