/*
 * Hands a player's path to ReadRegularFile as bytes and collects the content in a QByteArray; a
 * FileError on the way is rethrown as a FileReadError whose text Cause() chooses.
 */
#include "RegularFile.h"

#include "FileName.h"
#include "OutsideFile.h"
#include "TranslationContext.h"

#include <cstring>

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"RegularFile"};

QString Cause(const FileError& e) {
    switch (e.Failure()) {
    case FileFailure::Missing:
        return Tr(QT_TRANSLATE_NOOP("RegularFile", "the file does not exist"));
    case FileFailure::AccessDenied:
        return Tr(QT_TRANSLATE_NOOP("RegularFile", "access is denied"));
    case FileFailure::Folder:
        return Tr(QT_TRANSLATE_NOOP("RegularFile", "it is a folder, not a file"));
    case FileFailure::NotRegular:
        return Tr(QT_TRANSLATE_NOOP("RegularFile", "it is not a regular file"));
    case FileFailure::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("RegularFile", "the file is too large"));
    case FileFailure::ReadFailed:
    case FileFailure::WriteFailed:
        break;
    }
    // Both cases that break end here, where the system's own text for the error number is the
    // reason.
    return QString::fromLocal8Bit(std::strerror(e.Errno()));
}

} // namespace

QByteArray ReadPlayerFile(const QString& path, qint64 maxBytes) {
    const std::string name = FileNameToBytes(path).toStdString();
    try {
        QByteArray bytes;
        // A negative limit becomes 0, since -1 cast to the unsigned type would be a huge limit.
        // The callback sizes bytes and returns its memory for the reader to fill.
        ReadRegularFile(name, maxBytes < 0 ? 0 : static_cast<std::uint64_t>(maxBytes),
                        [&bytes](std::size_t size) {
                            bytes.resize(static_cast<qsizetype>(size));
                            return bytes.data();
                        });
        return bytes;
    } catch (const FileError& e) {
        throw FileReadError(Cause(e));
    }
}

} // namespace quorvale
