// Loading the reward pictures: JPEG files decoded by libjpeg itself, so that
// every failure comes back as an error the game can show instead of a crash,
// an exit() or an empty picture.
#pragma once

#include "UserError.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quorvale {

// A picture that cannot be shown; the text names the file and the cause.
class PictureError : public UserError {
  public:
    using UserError::UserError;
};

// A decoded picture needs at most this many bytes of pixels (4 per pixel).
inline constexpr qint64 MaxPicturePixelBytes = qint64(256) << 20;

// The decoder's work is bounded too: every scan of a progressive picture
// passes over the whole picture, so a file of a few hundred kilobytes that
// repeats a scan a thousand times would hold the game for a minute. Real
// encoders write about ten scans (libjpeg's own progression: 10, or 6 for
// grey). A picture may have at most MostJpegScans scans and at most
// MaxJpegScanPixels pixels over all its scans (16 scans of the largest
// picture); a scan that repeats what an earlier one already refined is
// refused at once.
inline constexpr int MostJpegScans = 100;
inline constexpr qint64 MaxJpegScanPixels = 16 * (MaxPicturePixelBytes / 4);

// The most scans a picture of width x height pixels may have.
int MaxJpegScans(qint64 width, qint64 height);

struct DecodedJpeg {
    QImage image; // Format_RGB32
    // Warnings libjpeg gave. A truncated or partly damaged file still decodes
    // (the missing part comes out grey) but leaves a warning here.
    int warnings = 0;
    int scans = 0; // scans read, at most MaxJpegScans for the picture's size
};

// Decodes a whole JPEG file held in memory. name only goes into error texts.
DecodedJpeg DecodeJpeg(const QByteArray& data, const QString& name);

// Reads the picture at path, the decoder chosen by the file's extension
// without regard to case: ".jpg" and ".jpeg" are JPEG, anything else is an
// unknown format. Throws PictureError.
QImage LoadPicture(const QString& path);

} // namespace quorvale
