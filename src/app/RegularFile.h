// Reading a whole file that must be a regular file, so that a FIFO, a device
// or a folder that happens to carry a picture's or sound's name never blocks
// or crashes the game.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace quorvale {

// Why a file could not be read, in words for the player.
class FileReadError : public std::runtime_error {
  public:
    explicit FileReadError(const QString& cause)
        : std::runtime_error(cause.toStdString()), cause_(cause) {}
    const QString& Cause() const { return cause_; }

  private:
    QString cause_;
};

// The whole content of the file at path; throws FileReadError when it is
// missing, not a regular file, unreadable or larger than maxBytes.
QByteArray ReadRegularFile(const QString& path, qint64 maxBytes);

} // namespace quorvale
