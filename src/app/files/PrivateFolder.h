// The player's own folders (settings, the record of play): made private.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>

namespace quorvale {

// Makes folder for the player alone (mode 0700), its missing parents as the
// umask makes them; true when it is a folder afterwards, made now or before.
inline bool MakePrivateFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    if (QFileInfo(clean).isDir())
        return true;
    QDir().mkpath(QFileInfo(clean).path());
    ::mkdir(QFile::encodeName(clean).constData(), 0700);
    return QFileInfo(clean).isDir();
}

} // namespace quorvale
