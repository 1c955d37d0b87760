#include "ModuleLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>
#include <QThread>
#include <map>
#include <mutex>
#include <utility>

namespace quorvale {

namespace {

std::pair<QObject*, QString> Load(const QString& path) {
    // A relative name would be looked for in Qt's plugin folders instead.
    QPluginLoader loader(QFileInfo(path).absoluteFilePath());
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    QObject* module = loader.instance();
    // Qt's words, which for a missing file do not name it.
    if (!module)
        return {nullptr, loader.errorString().contains(path)
                             ? loader.errorString()
                             : QStringLiteral("%1: %2").arg(path, loader.errorString())};
    // Made in whichever thread asked first; it belongs with the windows.
    if (const QCoreApplication* app = QCoreApplication::instance())
        module->moveToThread(app->thread());
    return {module, QString()};
}

} // namespace

QObject* LoadModuleObject(const QString& path, QString& cause) {
    static std::mutex lock;
    static std::map<QString, std::pair<QObject*, QString>> tried;
    const std::lock_guard guard(lock);
    auto found = tried.find(path);
    if (found == tried.end())
        found = tried.emplace(path, Load(path)).first;
    cause = found->second.second;
    return found->second.first;
}

} // namespace quorvale
