// Reading a whole file that must be a regular file, so that a FIFO, a device
// or a folder that happens to carry a picture's, sound's, translation's or
// export's name never blocks or crashes the game: the disk layer's one
// reader, its failures in the player's words.
#pragma once

#include "UserError.h"

#include <QByteArray>
#include <QString>

namespace quorvale {

// Why a file could not be read, in words for the player.
class FileReadError : public UserError {
  public:
    using UserError::UserError;
};

// The whole content of a file read from outside at path (a name as FileName.h
// keeps it): the engine's ReadRegularFile with its failure put in words for
// the player. Throws FileReadError when the file is missing, not a regular
// file, unreadable or larger than maxBytes.
QByteArray ReadPlayerFile(const QString& path, qint64 maxBytes);

} // namespace quorvale
