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

// The name for a message: each kept byte shown as \xHH, the separators the
// system's own (backslashes on Windows).
QString DisplayFileName(const QString& name);

// A name as a report or a window shows it among others' (a learner's, a
// file left out): DisplayFileName's, with every control character, line or
// paragraph break and invisible format character (the bidirectional
// controls, zero-width characters, the soft hyphen) shown as \uXXXX, so
// that no name can turn the text around it, pose as another or split its row.
QString InertName(const QString& name);

} // namespace quorvale
