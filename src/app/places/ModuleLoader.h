// The game's modules: shared objects that hold what a start-up should not
// map (the sound player, the record of play), loaded on first use from the
// folder ModuleFolder() names. Each is a Qt plugin with a declared
// interface, so Qt itself refuses a module built against another Qt, and
// the interface's identifier, which carries its version, refuses a module
// of another version of the game. Every module fails the same way: nullptr
// and the reason, kept for the rest of the run. A module is named by its
// Linux file, libquorvale_<name>.so; on Windows it is libquorvale_<name>.dll.
#pragma once

#include <QObject>
#include <QString>

namespace quorvale {

struct ModuleFailure {
    bool OtherVersion = false; // loaded, but without this version's interface
    QString Cause;             // else why it did not load, naming the file
};

// The module at path as a QObject, loaded once for the run and never
// unloaded (its objects may live as long as the game); a failure is kept
// and given again. Safe from any thread.
QObject* LoadModuleObject(const QString& path, QString& cause);

// The module at path as Interface (declared with Q_DECLARE_INTERFACE).
template <typename Interface> Interface* LoadModule(const QString& path, ModuleFailure& failure) {
    failure = {};
    QObject* module = LoadModuleObject(path, failure.Cause);
    if (!module)
        return nullptr;
    auto* api = qobject_cast<Interface*>(module);
    failure.OtherVersion = !api;
    return api;
}

} // namespace quorvale
