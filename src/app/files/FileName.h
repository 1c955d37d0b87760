// File names as the folder holds them: bytes. A name that is valid UTF-8 is
// its text; in one that is not, each byte that starts no character is kept
// as a lone surrogate (U+DC80 + byte), so that the name goes back to the
// very same bytes when the file is opened.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvale {

QString FileNameFromBytes(const QByteArray& name);
QByteArray FileNameToBytes(const QString& name);

// The name for a message: each kept byte shown as \xHH.
QString DisplayFileName(const QString& name);

} // namespace quorvale
