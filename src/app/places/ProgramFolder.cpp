#include "ProgramFolder.h"

#include "FileName.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quorvale {

namespace {

std::optional<QString>& Override() {
    static std::optional<QString> folder;
    return folder;
}

#ifndef _WIN32
// The kernel's link to the executable, as the bytes of its path; empty when
// it cannot be read (no /proc mounted), with errno saying why.
QByteArray ExecutableLink() {
    QByteArray path(256, '\0');
    for (;;) {
        const ssize_t n =
            ::readlink("/proc/self/exe", path.data(), static_cast<size_t>(path.size()));
        if (n < 0)
            return {};
        if (n < path.size()) {
            path.truncate(n);
            return path;
        }
        // Cut short: try again with room for a longer path.
        path.resize(path.size() * 2);
    }
}

#endif

[[noreturn]] void NoExecutableFolder(const QString& cause) {
    const QString text = QCoreApplication::translate(
                             "ProgramFolder", "cannot find the folder that holds the game (%1).")
                             .arg(cause);
    std::fprintf(stderr, "Quorvale: %s\n", text.toLocal8Bit().constData());
    std::fflush(nullptr);
    std::_Exit(1);
}

#ifdef _WIN32
// The system's own name of the executable's file, with the separators Qt uses.
QString FindExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            NoExecutableFolder(QString::fromLocal8Bit(std::strerror(EINVAL)));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2); // cut short: room for a longer path
    }
    const QString file = QDir::fromNativeSeparators(QString::fromStdWString(path));
    return file.left(file.lastIndexOf(QLatin1Char('/')) + 1);
}
#else
QString FindExecutableFolder() {
    const QByteArray link = ExecutableLink();
    // The kernel's path is absolute; " (deleted)" after a replaced
    // executable's name does not touch its folder.
    if (link.startsWith('/'))
        return FileNameFromBytes(link.left(link.lastIndexOf('/') + 1));
    const QString cause = QString::fromLocal8Bit(std::strerror(errno));
    // Without /proc, Qt may still find it by its own means. It gives an
    // empty text where it cannot, and for any folder whose name is not
    // UTF-8; an empty text must never be taken for "/".
    const QString found =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (found.startsWith(QLatin1Char('/')))
        return WithSlash(found);
    NoExecutableFolder(QStringLiteral("/proc/self/exe: ") + cause);
}

#endif

} // namespace

QString WithSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString ExecutableFolder() {
    // The executable does not move while it runs.
    static const QString folder = FindExecutableFolder();
    return folder;
}

QString ProgramFolder() {
    if (Override())
        return *Override();
    return ExecutableFolder();
}

void SetProgramFolderForTesting(std::optional<QString> folder) {
    if (folder && folder->isEmpty())
        throw std::invalid_argument("an empty program folder; std::nullopt restores the real one");
    Override() = folder ? std::optional(WithSlash(QDir(*folder).absolutePath())) : std::nullopt;
}

} // namespace quorvale
